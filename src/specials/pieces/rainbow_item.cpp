/*
 * Clears one colour from the board, alone or combined with a swapped partner, by handing the work
 * to AbilityManager. Brust is the lone route and CombineBrust the paired one. Both wrap the
 * caller's completion with WithAura, so the aura goes out just before the caller hears that the
 * piece is done. Init puts the aura back to its resting state, which WithAura and RiseAndSpin both
 * change.
 */
#include "specials/pieces/rainbow_item.h"

#include "board/cells/board.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "specials/abilities/ability_manager.h"

namespace velmorra {
namespace {

constexpr float kAuraSpin = Degrees(1.f / 9);
const Vec3 kAuraPlace{0, 0, 0.1f};
const Vec3 kLift{0, 0, -2.5f};

/// The partners whose colour is simply cleared.
constexpr ItemType kPlainPartners[] = {ItemType::Normal,   ItemType::Mystery,   ItemType::Chameleon,
                                       ItemType::JellyMon, ItemType::JellyBear, ItemType::TimeBomb,
                                       ItemType::Key};

bool IsPlain(ItemType partner) {
  return std::ranges::find(kPlainPartners, partner) != std::end(kPlainPartners);
}

}  // namespace

void RainbowItem::OnCreate() {
  Item::OnCreate();
  Aura_Light = &Child<ParticleSystem>("Aura");
}

// Showing, scaling and placing the aura again undoes what an earlier use left behind: WithAura
// hides it, and RiseAndSpin lifts it and grows it to 1.5.
void RainbowItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
  Item::Init(board, type, color, val, copy);
  Aura_Light->spin = kAuraSpin;
  Node& aura = Aura_Light->node();
  aura.Show();
  aura.SetScale(1);
  aura.localPosition = kAuraPlace;
}

// The cell is marked as in a drop animation until the ability completes. The order at the end is:
// aura hidden, caller's completion run, mark cleared. The cell is held in a local, so the release
// does not read m_Board again later.
void RainbowItem::Brust(Action complete) {
  Board* cell = m_Board;
  cell->m_DropAnim = true;
  const Action release = [cell, complete = std::move(complete)] {
    complete();
    cell->m_DropAnim = false;
  };
  AbilityManager::Instance->Ability_Rainbow(cell, WithAura(release));
}

bool RainbowItem::CheckCombine(ItemType combinetype) const {
  return IsPlain(combinetype) || (combinetype > ItemType::Normal && combinetype < ItemType::CondItem_Last);
}

void RainbowItem::CombineBrust(ItemType combinetype, Action complete) {
  // Passed on without a move, because the same completion is wrapped and used again below.
  Item::CombineBrust(combinetype, complete);
  AbilityManager& abilities = *AbilityManager::Instance;
  complete = WithAura(std::move(complete));
  // A partner that does not combine still gets its completion, at once, so the caller is not left
  // waiting.
  if (!CheckCombine(combinetype)) return complete();
  if (IsPlain(combinetype)) return abilities.Ability_RainbowNormal(m_Board, std::move(complete));
  if (combinetype == ItemType::Rainbow) return abilities.Ability_RainbowRainbow(m_Board, std::move(complete));

  // These abilities take no completion, unlike the ones above, so the piece completes by itself on
  // the next frame. An accepted type that matches none of the tests does only that.
  if (IsLine(combinetype)) abilities.Ability_RainbowLine(m_Board);
  if (combinetype == ItemType::Line_C) abilities.Ability_RainbowCross(m_Board);
  if (combinetype == ItemType::Bomb) abilities.Ability_RainbowBomb(m_Board);
  if (combinetype == ItemType::Butterfly) abilities.Ability_RainbowButterfly(m_Board);
  CompleteNextFrame(std::move(complete));
}

// The steps add up to 2 seconds: 0.1 delay, 0.2 to grow, five turns of 0.3 and 0.2 to shrink to
// nothing. The aura is a separate node with its own tween, which the last callback ends.
void RainbowItem::RiseAndSpin() {
  Node& aura = Aura_Light->node();
  m_SpriteRender->node().localPosition = kLift;
  aura.localPosition = kLift + kAuraPlace;
  tween::ScaleTo(aura, 1.5f, 1);

  // Starts from a zero angle with older tweens removed, so that the turns to 360 are whole and
  // nothing else pulls at the scale.
  node().localRotation = 0;
  tween::Kill(node());
  Sequence(node())
      .Append(tween::ScaleTo(node(), 2, 0.2f).SetDelay(0.1f))
      .Append(tween::RotateTo(node(), 360, 0.3f).SetEase(Ease::Linear).SetLoops(5, LoopType::Incremental))
      .Append(tween::ScaleTo(node(), 0, 0.2f))
      .AppendCallback([&aura] { tween::Kill(aura); });
}

Action RainbowItem::WithAura(Action complete) {
  return [this, complete = std::move(complete)] {
    Aura_Light->node().Hide();
    complete();
  };
}

}  // namespace velmorra
