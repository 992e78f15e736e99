/*
 * Emits particles lazily and draws them as turned quads. Play, Stop and Clear only move the time
 * marks that bound emission; Draw then works out the births since the last draw, discards the dead
 * and places the rest. A particle stores just its birth values, and its position, turn, size and
 * colour are computed from its age each frame. No update between draws is needed, and a long
 * unseen stretch costs no more than the longest lifetime.
 */
#include "engine/draw/particles.h"

#include <cmath>
#include <limits>

#include "engine/base/random.h"
#include "engine/draw/painter.h"

namespace velmorra {
namespace {

// Stands for a time before all births.
constexpr double kNever = -1e9;

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float Factor(const Curve& curve, float life) {
  // Negative curve values are held at 0, so a size can't turn the picture over.
  return curve.Keys().empty() ? 1 : std::max(curve.Evaluate(life), 0.f);
}

}  // namespace

// A constant takes nothing from the random sequence.
float Span::Draw() const { return min == max ? min : DecorRandom().Range(min, max); }

void Transfer(Fields& f, Span& span) {
  Vec2 ends(span.min, span.max);
  Transfer(f, ends);
  span = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& f) {
  Graphic::Describe(f);
  f("playOnShow", playOnShow)("loop", loop)("delay", delay)("duration", duration)("burst", burst)("rate",
                                                                                                  rate);
  f("radius", radius)("box", box)("trail", trail);
  f("startLifetime", startLifetime)("startSize", startSize)("aspect", aspect)("startColor", startColor);
  f("palette", palette)("direction", direction)("speed", speed)("gravity", gravity)("drag", drag);
  f("rotation", rotation)("spin", spin)("alignToFlight", alignToFlight);
  f("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife);
  f("frames", frames)("sheetEnabled", sheetEnabled)("startFrame", startFrame)("frameOverTime", frameOverTime);
  f("frameCycles", frameCycles);
  // EmitUpToNow divides by the duration to find the current play of a loop.
  if (loop && duration <= 0) f.Fail("a loop needs a duration");
}

void ParticleSystem::OnShown() {
  if (playOnShow) Play();
}

void ParticleSystem::OnHidden() {
  // Stop must come first: it moves the end of emission before now, which lets Clear reset it. The
  // other way round, IsPlaying would stay true for another longest lifetime.
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  emits_from_ = Time::Now() + delay;
  emits_until_ = loop ? std::numeric_limits<double>::infinity() : emits_from_ + duration;
  // A burst needs its start to lie strictly after this mark. Left at the time of the last draw, it
  // could swallow the burst of a play that begins at that same moment.
  emitted_to_ = kNever;
  last_anchor_.reset();
}

// An end already past is kept. Births due since the last draw still appear at the next one, unless
// Clear follows.
void ParticleSystem::Stop() { emits_until_ = std::min(emits_until_, Time::Now() - Time::kTolerance); }

void ParticleSystem::Clear() {
  particles_.clear();
  // Keeps births from before now from being worked out later.
  emitted_to_ = Time::Now();
  if (emits_until_ < Time::Now()) emits_until_ = kNever;
}

// Assumes that the last birth gets the longest lifetime, so it may stay true a little after the
// air is empty.
bool ParticleSystem::IsPlaying() const { return Time::Now() < emits_until_ + startLifetime.max; }

// Births are worked out only when they are to be seen, and only those recent enough to be alive.
void ParticleSystem::EmitUpToNow() {
  const double now = Time::Now();
  // With a longest lifetime of 0.5, a system last drawn at 3 and seen again at 10 looks back only
  // to 9.5.
  const double from = std::max(emitted_to_, now - startLifetime.max);
  const double to = std::min(now, emits_until_);
  const Vec2 anchor(node().Position());
  if (from < to) {
    const auto play_at = [&](double time) {
      return loop ? static_cast<int64_t>(std::max(time - emits_from_, 0.0) / duration) : 0;
    };
    // The stretch may span several plays: with duration 2 from time 1, the stretch 4.5 to 5.2
    // touches plays 1 and 2, which start at 3 and 5.
    for (int64_t play = play_at(from); play <= play_at(to); ++play) {
      EmitPlay(emits_from_ + static_cast<double>(play) * duration, from, to, anchor);
    }
  }
  emitted_to_ = now;
  last_anchor_ = anchor;
}

/// Emits what the play that begins at `start` brings forth after `from` and up to `to`.
void ParticleSystem::EmitPlay(double start, double from, double to, Vec2 anchor) {
  // Open at `from` and closed at `to`, so successive draws emit each burst once.
  if (start > from && start <= to) {
    // Each takes its own slice of the directions: drawn freely, a small burst often flies all to one side.
    for (int i = 0; i < burst; ++i) {
      // In a burst of 4 over 0 to 360 degrees, the third lands between 180 and 270.
      const float share = (static_cast<float>(i) + DecorRandom().Value()) / static_cast<float>(burst);
      Emit(start, anchor, Lerp(direction.min, direction.max, share));
    }
  }
  if (rate <= 0) return;
  const double end = std::min(to, start + duration);
  // The index of the first birth strictly after `from`: at rate 10 from start 0, `from` 0.25 gives
  // 3, born at 0.3. It is held at 0 when the play starts later than `from`.
  for (auto i = static_cast<int64_t>(std::max(std::floor((from - start) * rate) + 1, 0.0));; ++i) {
    const double born = start + static_cast<double>(i) / rate;
    if (born > end) break;
    // Spreads births along the way the object has moved since the last draw instead of bunching
    // them at its present place.
    Emit(born, Lerp(last_anchor_.value_or(anchor), anchor, static_cast<float>((born - from) / (to - from))),
         direction.Draw());
  }
}

void ParticleSystem::Emit(double born, Vec2 anchor, float degrees) {
  Random& random = DecorRandom();
  const Vec2 heading = Heading(degrees);
  const Vec2 scatter = box * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
  particles_.push_back({.born = born,
                        .lifetime = startLifetime.Draw(),
                        .size = startSize.Draw(),
                        .rotation = rotation.Draw(),
                        .spin = spin.Draw(),
                        .frame = startFrame.Draw() + frameOverTime.Draw(),
                        .position = heading * radius.Draw() + scatter,
                        .velocity = heading * speed.Draw(),
                        .color = palette.empty() ? startColor : startColor * random.Pick(palette),
                        .anchor = anchor});
}

void ParticleSystem::Draw(Painter& painter) {
  EmitUpToNow();
  // Must precede drawing: births reach back by the longest lifetime, so a short-lived one may
  // arrive already dead. It also removes lifetimes of 0, by which DrawParticle would divide.
  std::erase_if(particles_, [](const Particle& p) { return Time::Now() - p.born >= p.lifetime; });
  if (particles_.empty()) return;
  const Affine toLocal = node().WorldMatrix().Inverse();
  for (const Particle& particle : particles_) {
    // The anchor is a world point, so it is brought back to local space each frame to cancel the
    // object's movement.
    DrawParticle(painter, particle, trail ? toLocal(particle.anchor) : Vec2(0));
  }
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle, Vec2 shift) const {
  const auto age = static_cast<float>(Time::Now() - particle.born);
  const float life = age / particle.lifetime;
  const float slowed = std::exp(-drag * age);
  // The distance covered at a decaying speed: drag 2 at age 0.5 gives (1 - 1/e) / 2, about 0.32
  // instead of 0.5. Without drag the formula would divide by 0. Gravity is not slowed.
  const float travelled = drag > 0 ? (1 - slowed) / drag : age;
  const Vec2 centre = shift + particle.position + particle.velocity * travelled + gravity * (age * age / 2);

  float turn = particle.rotation + particle.spin * age;
  if (alignToFlight) {
    // The rate of change of `centre`, so the picture follows the curve it really flies.
    const Vec2 flight = particle.velocity * slowed + gravity * age;
    turn += Degrees(std::atan2(flight.y, flight.x));
  }

  // The nudge keeps a fraction such as 5 / 6 from rounding down to the frame before.
  const float place = sheetEnabled ? glm::fract(particle.frame + frameCycles * life + 1e-4f) : 0;
  // With six frames, 5 / 6 gives index 5. An empty list makes `size() - 1` wrap round and the
  // index 0, which the next line doesn't use.
  const auto index =
      std::min(static_cast<size_t>(place * static_cast<float>(frames.size())), frames.size() - 1);
  const Picture& picture = frames.empty() || !frames[index] ? Picture::Blank() : *frames[index];

  // Half the width; `up` is this turned a quarter left and scaled to the height. Size 2 with a 100
  // by 50 picture and aspect 1 draws 2 by 1.
  const Vec2 right = Heading(turn) * (particle.size * Factor(sizeOverLife, life) / 2);
  const Vec2 up = Vec2(-right.y, right.x) * (aspect * picture.size.y / picture.size.x);
  const Color tint = particle.color.WithAlpha(particle.color.a * Factor(alphaOverLife, life));
  const Rect& uv = picture.uv;
  painter.Quad(*picture.texture, {{{centre - right + up, uv.min, tint},
                                   {centre + right + up, {uv.max.x, uv.min.y}, tint},
                                   {centre + right - up, uv.max, tint},
                                   {centre - right - up, {uv.min.x, uv.max.y}, tint}}});
}

}  // namespace velmorra
