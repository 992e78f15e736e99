#pragma once

#include "specials/effects/beam_effect.h"

namespace velmorra {

class ParticleSystem;

/// The beam of a row, a column or both diagonals. It stretches while it swells and narrows, two edges slide
/// apart across it, and shots fly outwards with pale trails. Colour `None` shows as a colour at random.
class TwinLineEffect final : public BeamEffect {
 public:
  void Describe(Fields& f) override;

  void LineXEffect(Vec3 pos, ColorType color) { Play(pos, color, {LineX}, LineType::LineX, false); }
  void LineYEffect(Vec3 pos, ColorType color) { Play(pos, color, {LineY}, LineType::LineY, false); }
  void LineCEffect(Vec3 pos, ColorType color, bool bonus);
  void LineShotEffect(ColorType color, LineType line, bool bonus);

  /// A paler colour of the same hue. White counts as red.
  static Color ParticleColorConvert(Color color);
  /// The trail still fades as its template says.
  static void ParticleColorSet(ParticleSystem& system, Color color);

  // The parts of a grander combination, which no ability uses.

  void CombineBrust_Sprite(Vec3 pos, ColorType color, bool cross);
  void CombineBrust_Sprite1(Vec3 pos, ColorType color, bool cross);
  void CombineBrust_Sprite2(Vec3 pos, ColorType color, bool cross);
  void LineShotBigEffect(Vec3 pos, ColorType color, LineType line);

  Color InitializedColor;
  /// The beam is this wide after `scale_up_time`.
  float scale_x = 1.5f;
  float scale_up_time = 0.45f;
  /// How far the edges slide.
  float move_amount = 0.3f;
  float shotBig_gap = 0.5f;

 private:
  void OnCreate() override;
  void Play(Vec3 pos, ColorType color, std::initializer_list<Sprite*> beams, LineType line, bool bonus);
  /// These two set a beam together with its edges.
  void SetSprite(Sprite* beam, const Picture* picture);
  void SetColor(Sprite* beam, Color color);
  void Sweep(Sprite* beam, float length, float time, float slide);
  void GrowBar(Sprite& bar, Vec3 pos, ColorType color, float turn, float delay);

  Sheet m_ListLineBigSpr{};
  /// For each beam: itself and its two edges.
  std::map<const Sprite*, std::vector<Sprite*>> SameSpritesDict;
  std::vector<ParticleSystem*> LineFollows;
};

}  // namespace velmorra
