/*
 * Turns requests for an effect into pooled objects under the play field. Plain particle effects go
 * through `Play`, which takes a `ParticleManager`, starts it and leaves the return to it. Effects
 * with a class of their own are taken by the getters, and a few methods here start those directly.
 * Colours become either a tint from the table or a frame of the effect's sheet.
 */
#include "specials/effects/effect_manager.h"

#include "board/turn/match_manager.h"
#include "core/base/debug.h"
#include "specials/effects/item_effect.h"
#include "specials/effects/line_effect.h"
#include "specials/effects/particle_manager.h"
#include "specials/effects/spark_effects.h"
#include "specials/effects/travel_effects.h"
#include "specials/effects/twin_line_effect.h"

namespace velmorra {
namespace {

/// Particles play this far in front of what they belong to.
constexpr float kParticleDepth = -2;
constexpr int kReadyDefaultEffects = 50;

/// In the order of `ColorType`, from `None`.
constexpr Color kPieceColors[] = {kWhite,
                                  Color::Hex(0xFF3737),
                                  Color::Hex(0xFFD939),
                                  Color::Hex(0x6DFF37),
                                  Color::Hex(0x1EBEFF),
                                  Color::Hex(0xBD37FF),
                                  Color::Hex(0xFF9F26)};

// Guards the lookup in `kPieceColors`: a value outside `None` to `ORANGE` is logged and answered
// with false, and the caller decides how to go on.
bool CheckColor(ColorType color) {
  const bool known = color >= ColorType::None && color <= ColorType::ORANGE;
  if (!known) Debug::LogError("여기를 타는건 문제 있음!!");
  return known;
}

// The template must carry a `T`. The object pool and the match manager must both exist by the time
// of the call, since their instances are used unchecked.
template <class T>
T& Take(const Template* source) {
  return ObjectPool::Instance->GetObject<T>(source, MatchManager::Instance->GameField);
}

}  // namespace

void EffectManager::Describe(Fields& f) {
  // The template pointers start as null and nothing else in this class assigns them, so a new
  // effect needs a line here as well as its field.
  f("PF_DefaultEffect", PF_DefaultEffect);
  f("PF_DefaultPiece", PF_DefaultPiece);
  f("PF_BombEffect", PF_BombEffect);
  f("PF_BombBigEffect", PF_BombBigEffect);
  f("PF_SpiralEffect", PF_SpiralEffect);
  f("PF_DonutEffect", PF_DonutEffect);
  f("PF_TimeBombEffect", PF_TimeBombEffect);
  f("PF_CashItemEffect", PF_CashItemEffect);
  f("PF_RainbowEffect", PF_RainbowEffect);
  f("PF_RainbowMoveEffect", PF_RainbowMoveEffect);
  f("PF_RainbowConvertEffect", PF_RainbowConvertEffect);
  f("PF_GhostEffect", PF_GhostEffect);
  f("PF_SmokeEffect", PF_SmokeEffect);
  f("PF_ButterflyEffect", PF_ButterflyEffect);
  f("PF_WaferEffect", PF_WaferEffect);
  f("PF_BreadEffect", PF_BreadEffect);
  f("PF_LollyCageEffect", PF_LollyCageEffect);
  f("PF_IceCageEffect", PF_IceCageEffect);
  f("PF_IceCreamEffect", PF_IceCreamEffect);
  f("PF_CakeEffect", PF_CakeEffect);
  f("PF_JamEffect", PF_JamEffect);
  f("PF_CrackerEffect", PF_CrackerEffect);
  f("PF_BottleEffect", PF_BottleEffect);
  f("PF_BottleShine", PF_BottleShine);
  f("PF_MagicColorEffect", PF_MagicColorEffect);
  f("PF_S_TreeEffect", PF_S_TreeEffect);
  f("PF_JewelTreeEffect", PF_JewelTreeEffect);
  f("PF_LineEffect", PF_LineEffect);
  f("PF_TwinLineEffect", PF_TwinLineEffect);
  f("PF_BigShotEffect", PF_BigShotEffect);
  f("PF_ItemChangeEffect", PF_ItemChangeEffect);
  f("PF_BonusItemChangeEffect", PF_BonusItemChangeEffect);
  f("PF_SignEffect", PF_SignEffect);
  f("PF_BigBrustEffect", PF_BigBrustEffect);
  f("PF_RainbowBigBrustEffect", PF_RainbowBigBrustEffect);
  f("PF_RainbowBurstEffect", PF_RainbowBurstEffect);
}

// The default effect serves both swaps and bursts, so fifty are asked for ahead of play. No other
// pool is prepared here.
void EffectManager::OnStart() { ObjectPool::Instance->CreatePool(PF_DefaultEffect, kReadyDefaultEffects); }

// The enum value is the index into the table: `None` is 0 and gives white, the next colour is 1
// and gives 0xFF3737. An unknown value also gives white, after the log entry.
Color EffectManager::GetColor(ColorType color) {
  return CheckColor(color) ? kPieceColors[static_cast<size_t>(color)] : kWhite;
}

// The depth is added to the z of `pos`, so a point at z = 0 plays at -2. The effect has already
// set its own return when the node is handed out.
Node& EffectManager::Play(const Template* source, Vec3 pos, int index) {
  auto& effect = Take<ParticleManager>(source);
  effect.Play(pos, index, kParticleDepth);
  return effect.node();
}

ItemEffect& EffectManager::GetDefaultEffect() { return Take<ItemEffect>(PF_DefaultEffect); }
LineEffect& EffectManager::GetLineEffect() { return Take<LineEffect>(PF_LineEffect); }
TwinLineEffect& EffectManager::GetTwinLineEffect() { return Take<TwinLineEffect>(PF_TwinLineEffect); }
GhostEffect& EffectManager::GetGhostEffect() { return Take<GhostEffect>(PF_GhostEffect); }
RainbowConvertEffect& EffectManager::GetRainbowConvertEffect() {
  return Take<RainbowConvertEffect>(PF_RainbowConvertEffect);
}
RainbowEffect& EffectManager::GetRainbowEffect() { return Take<RainbowEffect>(PF_RainbowEffect); }
RainbowMoveEffect& EffectManager::GetRainbowMoveEffect() {
  return Take<RainbowMoveEffect>(PF_RainbowMoveEffect);
}

void EffectManager::SwitchEffect(Node& target) { GetDefaultEffect().SwitchEffect(target); }

void EffectManager::DefaultBrustEffect(Vec3 pos, ColorType color) {
  GetDefaultEffect().DefaultBrustEffect(pos, color);
}

// The colour chooses a frame of the sheet here; nothing is tinted.
void EffectManager::PieceEffect(Vec3 pos, ColorType color) { Play(PF_DefaultPiece, pos, FrameOf(color)); }

void EffectManager::BombEffect(Vec3 pos, ColorType color) {
  // Only the log entry matters. The result is dropped, so the effect plays even for an unknown
  // colour.
  CheckColor(color);
  Play(PF_BombEffect, pos);
}

void EffectManager::ButterflyEffect(Node& parent, ColorType color) {
  auto& trail = Take<ParticleManager>(PF_ButterflyEffect);
  // The position and depth given here do not last. Once the trail hangs under `parent`, its local
  // position is set to zero, which puts it exactly on the parent. That has to follow `SetParent`,
  // because a local position counts from the current parent.
  trail.Play(Vec3(0), GetColor(color), kParticleDepth);
  trail.node().SetParent(&parent);
  trail.node().localPosition = Vec3(0);
}

void EffectManager::SignEffect(Sprite& spr, float time) {
  // The namespace is spelled out because inside this class the plain name finds the method and not
  // the effect's type.
  Take<velmorra::SignEffect>(PF_SignEffect).Play(spr, time);
}

void EffectManager::BottleEffect(Vec3 pos, int index) {
  // The sheet ends with the bottle's last splinters and the chips of an earlier hit.
  constexpr int kShatter = 2, kChips = 3;
  // Each hit plays two effects at the same point: bundle `index` and a second one. Index 0 shows
  // bundles 0 and 2, index 1 shows 1 and 3.
  Play(PF_BottleEffect, pos, index);
  Play(PF_BottleEffect, pos, index != 0 ? kChips : kShatter);
}

}  // namespace velmorra
