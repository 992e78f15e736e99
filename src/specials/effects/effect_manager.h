/*
 * Gives the board and the abilities one place to ask for effects, as an implementation of
 * `BoardEffects` and through a per-scene instance. Most methods only pair a template with a
 * position and pass them to the private `Play`; the getters return an effect that does nothing
 * visible until the caller starts it. The templates are filled in through `Describe` and have to
 * be set before the matching method is called.
 */
#pragma once

#include "board/ports.h"
#include "engine/scene/template.h"

namespace velmorra {

// Names are enough here because the methods only pass references. Code that calls something on a
// returned effect has to include that effect's own header.
class GhostEffect;
class ItemEffect;
class LineEffect;
class ParticleManager;
class RainbowConvertEffect;
class RainbowEffect;
class RainbowMoveEffect;
class Sprite;
class TwinLineEffect;

/// Plays the board's effects: it takes one from the pool, hangs it under the play field, starts it and
/// forgets it. Each hands itself back. Positions are in the match camera's world.
class EffectManager final : public Component, public BoardEffects {
 public:
  // Bound to the slot that `PerScene` keeps for this pointer type, so the assignment in `OnCreate`
  // fills the slot itself. Code that runs before then does not find this manager here.
  static inline EffectManager*& Instance = PerScene<EffectManager*>();

  void Describe(Fields& f) override;

  /// How a piece's colour is shown. `None` is white.
  static Color GetColor(ColorType color);

  // These are handed out for the caller to start.

  ItemEffect& GetDefaultEffect();
  // Start the effect right after taking it. In `LineEffect` it is the starting methods that set
  // the time of the return, so one that is taken and left alone has no return scheduled by them.
  LineEffect& GetLineEffect();
  TwinLineEffect& GetTwinLineEffect();
  GhostEffect& GetGhostEffect();
  RainbowConvertEffect& GetRainbowConvertEffect();
  RainbowEffect& GetRainbowEffect();
  RainbowMoveEffect& GetRainbowMoveEffect();

  // Pieces

  void SwitchEffect(Node& target) override;
  // Goes through the `ItemEffect` that also shows swaps, not through `Play`.
  void DefaultBrustEffect(Vec3 pos, ColorType color) override;
  void PieceEffect(Vec3 pos, ColorType color) override;
  // Without an index `Play` uses 0, the first bundle of the template's sheet.
  void DonutEffect(Vec3 pos) override { Play(PF_DonutEffect, pos); }
  void SpiralEffect(Vec3 pos) override { Play(PF_SpiralEffect, pos); }
  // `index` chooses the bundle of frames; `ParticleManager` treats a negative one as 0.
  void TimeBombEffect(Vec3 pos, int index) override { Play(PF_TimeBombEffect, pos, index); }
  void ItemChangeEffect(Vec3 pos) override { Play(PF_ItemChangeEffect, pos); }
  void BonusItemChangeEffect(Vec3 pos) override { Play(PF_BonusItemChangeEffect, pos); }

  // Abilities

  /// Looks the same in every colour.
  void BombEffect(Vec3 pos, ColorType color) override;
  void BombBigEffect(Vec3 pos) { Play(PF_BombBigEffect, pos); }
  void BigShotEffect(Vec3 pos) { Play(PF_BigShotEffect, pos); }
  void BigBrustEffect(Vec3 pos) override { Play(PF_BigBrustEffect, pos); }
  void RainbowBurstEffect(Vec3 pos) { Play(PF_RainbowBurstEffect, pos); }
  void RainbowBigBrustEffect(Vec3 pos) { Play(PF_RainbowBigBrustEffect, pos); }
  void CashItemEffect(Vec3 pos) { Play(PF_CashItemEffect, pos); }
  void SmokeEffect(Vec3 pos) { Play(PF_SmokeEffect, pos); }
  /// A trail that follows `parent`.
  void ButterflyEffect(Node& parent, ColorType color);
  /// Makes a sprite blink for `time` seconds.
  void SignEffect(Sprite& spr, float time);

  // Blockers

  void WaferEffect(Vec3 pos, int index) override { Play(PF_WaferEffect, pos, index); }
  // For the blockers the valid indices follow from the template's frame counts: a sheet of 6
  // frames in bundles of 2 has the indices 0 to 2, and index 2 shows frames 4 and 5.
  void BreadEffect(Vec3 pos, int index) override { Play(PF_BreadEffect, pos, index); }
  void LollyCageEffect(Vec3 pos, int index) override { Play(PF_LollyCageEffect, pos, index); }
  void IceCageEffect(Vec3 pos, int index) override { Play(PF_IceCageEffect, pos, index); }
  void IceCreamEffect(Vec3 pos, int index) override { Play(PF_IceCreamEffect, pos, index); }
  void CakeEffect(Vec3 pos, int index) override { Play(PF_CakeEffect, pos, index); }
  void CrackerEffect(Vec3 pos, int index) override { Play(PF_CrackerEffect, pos, index); }
  // Takes two effects from the pool for each call, one for `index` and one for the debris.
  void BottleEffect(Vec3 pos, int index) override;
  // Never null, as it is the address of a live node. The node still belongs to the pool and goes
  // back when its particles are over, so a caller that keeps the pointer may later be looking at
  // another use of it.
  Node* BottleShine(Vec3 pos) override { return &Play(PF_BottleShine, pos); }
  void JamEffect(Vec3 pos) override { Play(PF_JamEffect, pos); }
  void MagicColorEffect(Vec3 pos) override { Play(PF_MagicColorEffect, pos); }
  void S_TreeEffect(Vec3 pos) override { Play(PF_S_TreeEffect, pos); }
  void JewelTreeEffect(Vec3 pos) override { Play(PF_JewelTreeEffect, pos); }

 private:
  // If a scene held two managers, the one created last would be the one in use.
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  // Only for templates with a `ParticleManager`. Those behind the getters and `SignEffect` carry
  // other classes and are taken by type instead.
  Node& Play(const Template* source, Vec3 pos, int index = 0);

  // This and the templates below are borrowed: the manager reads them and never frees them.
  const Template* PF_DefaultEffect = nullptr;
  const Template* PF_DefaultPiece = nullptr;
  const Template* PF_BombEffect = nullptr;
  const Template* PF_BombBigEffect = nullptr;
  const Template* PF_SpiralEffect = nullptr;
  const Template* PF_DonutEffect = nullptr;
  const Template* PF_TimeBombEffect = nullptr;
  const Template* PF_CashItemEffect = nullptr;
  const Template* PF_RainbowEffect = nullptr;
  const Template* PF_RainbowMoveEffect = nullptr;
  const Template* PF_RainbowConvertEffect = nullptr;
  const Template* PF_GhostEffect = nullptr;
  const Template* PF_SmokeEffect = nullptr;
  // Played by colour, which switches the sheets off, so its frame counts have no effect.
  const Template* PF_ButterflyEffect = nullptr;
  const Template* PF_WaferEffect = nullptr;
  const Template* PF_BreadEffect = nullptr;
  const Template* PF_LollyCageEffect = nullptr;
  const Template* PF_IceCageEffect = nullptr;
  const Template* PF_IceCreamEffect = nullptr;
  const Template* PF_CakeEffect = nullptr;
  const Template* PF_JamEffect = nullptr;
  const Template* PF_CrackerEffect = nullptr;
  // Its sheet needs the bundles 0 to 3, since `BottleEffect` asks for 2 and 3 by itself.
  const Template* PF_BottleEffect = nullptr;
  const Template* PF_BottleShine = nullptr;
  const Template* PF_MagicColorEffect = nullptr;
  const Template* PF_S_TreeEffect = nullptr;
  const Template* PF_JewelTreeEffect = nullptr;
  const Template* PF_LineEffect = nullptr;
  const Template* PF_TwinLineEffect = nullptr;
  const Template* PF_BigShotEffect = nullptr;
  const Template* PF_ItemChangeEffect = nullptr;
  const Template* PF_BonusItemChangeEffect = nullptr;
  const Template* PF_SignEffect = nullptr;
  const Template* PF_BigBrustEffect = nullptr;
  const Template* PF_RainbowBigBrustEffect = nullptr;
  const Template* PF_RainbowBurstEffect = nullptr;
};

}  // namespace velmorra
