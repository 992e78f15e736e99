#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"
#include "engine/motion/curve.h"

namespace velmorra {

/// A number drawn anew each time. In JSON: [min, max], or one constant.
struct Span {
  float min = 0;
  float max = 0;

  Span(float value = 0) : min(value), max(value) {}
  Span(float from, float to) : min(from), max(to) {}
  float Draw() const;
};
void Transfer(Fields& f, Span& span);

/// Emits and draws small pictures. Lengths are in the object's local units, angles in degrees. Particles are
/// pure decoration: each one's whole life follows from its birth, so they cost nothing until they are drawn.
class ParticleSystem : public Graphic {
 public:
  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;

  /// Starts emitting from the beginning; particles in the air live on.
  void Play();
  /// Stops emitting.
  void Stop();
  /// Removes the particles in the air.
  void Clear();
  /// Whether it emits, or particles may still be in the air.
  bool IsPlaying() const;

  // Emission
  bool playOnShow = false;
  bool loop = false;
  float delay = 0;
  float duration = 0.1f;
  /// Particles at the start of each play.
  int burst = 0;
  /// Particles a second for the length of the play.
  float rate = 0;
  /// Particles are born this far from the origin, in their direction of flight.
  Span radius;
  /// And anywhere in a box of this size.
  Vec2 box{0};
  /// They stay where they were born when the object moves on.
  bool trail = false;

  // One particle
  Span startLifetime = 0.5f;
  Span startSize = 1;
  /// Height over width, on top of the picture's own.
  float aspect = 1;
  Color startColor;
  /// If any are given, one of these at random tints each particle too.
  std::vector<Color> palette;
  /// 0 is to the right, 90 upwards.
  Span direction{0, 360};
  Span speed;
  Vec2 gravity{0};
  /// Its speed falls by a factor of e every 1 / `drag` seconds.
  float drag = 0;
  Span rotation;
  Span spin;
  /// Points its right-hand side along its flight.
  bool alignToFlight = false;
  /// Factors over the life, from 0 to 1; without keys, 1.
  Curve sizeOverLife;
  Curve alphaOverLife;

  // The sheet
  std::vector<const Picture*> frames;
  /// Off, every particle shows the first frame.
  bool sheetEnabled = true;
  /// These two add up to the frame shown, as a fraction of the sheet.
  Span startFrame;
  Span frameOverTime;
  /// How many times a particle runs through the sheet in its life.
  float frameCycles = 0;

 private:
  struct Particle {
    double born;
    float lifetime, size, rotation, spin, frame;
    Vec2 position, velocity;
    Color color;
    /// Where the emitter stood, in the world.
    Vec2 anchor;
  };

  void OnShown() override;
  void OnHidden() override;
  void EmitUpToNow();
  void EmitPlay(double start, double from, double to, Vec2 anchor);
  void Emit(double born, Vec2 anchor, float degrees);
  void DrawParticle(Painter& painter, const Particle& particle, Vec2 shift) const;

  std::vector<Particle> particles_;
  /// The stretch of game time in which it emits, and how much of that has been worked out.
  double emits_from_ = 0;
  double emits_until_ = -1e9;
  double emitted_to_ = 0;
  std::optional<Vec2> last_anchor_;
};

}  // namespace velmorra
