/*
 * Shows one of several looks with a single set of child particle systems. Each look first goes
 * through `Reset`, which moves the object and silences the earlier look, then sets up and plays
 * the systems it needs and schedules the return to the pool. Colours come from `EffectManager`.
 */
#include "specials/effects/item_effect.h"

#include "board/pieces/item.h"
#include "engine/draw/particles.h"
#include "specials/effects/effect_manager.h"
#include "specials/effects/particle_manager.h"

namespace velmorra {
namespace {

constexpr float kDepth = -1;
constexpr float kShineTime = 1;
constexpr float kBurstTime = 1.5f;
constexpr float kRingSize = 1.2f;
constexpr float kWideRingSize = 1.5f;

}  // namespace

void ItemEffect::OnCreate() {
  // The systems are found by name, so the template's children must keep exactly these names.
  touch = &Child<ParticleSystem>("touch");
  Switching_Shine = &Child<ParticleSystem>("Switching_Shine");
  brustRing = &Child<ParticleSystem>("brustRing");
  Powder = &Child<ParticleSystem>("Powder");
  Symbol = &Child<ParticleSystem>("Symbol");
  Flash = &Child<ParticleSystem>("Flash");
}

void ItemEffect::Reset(Vec3 pos) {
  node().SetPosition(pos);
  for (ParticleSystem* system : {touch, Switching_Shine, brustRing, Powder, Flash}) system->Stop();
}

void ItemEffect::SetColor(ParticleSystem& system, Color targetColor) { Tint(system, targetColor); }

void ItemEffect::PlayTinted(ParticleSystem& system, Color color) {
  // The tint has to come before `Play`, as it only reaches particles that are still to be born.
  SetColor(system, color);
  system.Play();
}

void ItemEffect::Shine(ParticleSystem& system, const Node& target) {
  // The depth is added to the target's own: a piece at z = 0.5 shines at -0.5. `Burst` replaces z
  // instead and always plays at -1.
  Reset(target.Position() + Vec3(0, 0, kDepth));
  system.Play();
  SetRestoreTime(kShineTime);
}

void ItemEffect::Burst(Vec3 pos, Color color, float ringSize) {
  Reset({pos.x, pos.y, kDepth});
  // Both kinds of burst share the ring, so each has to set the size again or it would inherit the
  // last one.
  brustRing->startSize = ringSize;
  PlayTinted(*brustRing, color);
  PlayTinted(*Flash, color);
  SetRestoreTime(kBurstTime);
}

void ItemEffect::DefaultBrustEffect(Vec3 pos, ColorType color) {
  const Color tint = EffectManager::GetColor(color);
  // Must come before the powder, because the `Reset` inside it stops `Powder`.
  Burst(pos, tint, kRingSize);
  PlayTinted(*Powder, tint);
}

void ItemEffect::RainbowBrustEffect(Vec3 pos, ColorType color) {
  Burst(pos, EffectManager::GetColor(color), kWideRingSize);
  // The start frame is a fraction of the sheet; with 6 colours, frame 3 gives 3 / 6 = 0.5. Without
  // the cast the integer division would drop the fraction.
  Symbol->startFrame = static_cast<float>(FrameOf(color)) / MatchDefine::MaxColor;
  Symbol->Play();
}

}  // namespace velmorra
