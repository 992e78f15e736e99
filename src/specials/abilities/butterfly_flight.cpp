/*
 * Flies a butterfly from its cell to a target and strikes there. Ability_Butterfly picks and locks
 * the target, creates the flying piece and starts the tween, whose completion calls Land. Land
 * unlocks and bursts the cell, then fires a carried line or cross; a carried bomb instead comes
 * first and gets the strike as its completion.
 */
#include <cmath>

#include "specials/abilities/blast.h"
#include "specials/pieces/butterfly_item.h"

namespace velmorra {
namespace {

constexpr float kFlightTime = 1;
/// The flight runs this far in front of the board.
const Vec3 kLift{0, 0, -1};

/// A locked cell is busy: nothing matches, falls or bursts there, and no other butterfly picks it.
void Lock(Board* cell, bool locked) {
  cell->m_ItemBrusting = cell->m_PanelBrusting = cell->m_DropAnim = locked;
}

/// How far beside the straight way the flight is at `t`: out to one side, over to the other, and back.
float Swing(float t) {
  const auto leg = [t](float from, float to) {
    return Eased(Ease::OutQuad, std::clamp((t - from) / (to - from), 0.f, 1.f));
  };
  // The legs add up to 0 at the start, 0.5 at a quarter, -0.5 at three quarters and 0 at the end,
  // so the flight leaves and arrives on the straight line.
  return leg(0, 0.25f) / 2 - leg(0.25f, 0.75f) + leg(0.75f, 1) / 2;
}

Sequence Flight(Node& butterfly, Vec3 from, Vec3 to) {
  const Vec3 direction = Normalized(to - from);
  const Vec3 sideways{-direction.y, direction.x, 0};
  const auto size = [look = direction.x < 0 ? 1.f : -1.f](float s) { return Vec3(look * s, s, s); };
  const auto place = [=, &butterfly](float t) {
    butterfly.SetPosition(Lerp(from, to, t) + sideways * Swing(t));
  };

  // Places it before the tween's first update, so it is not seen elsewhere for a frame.
  place(0);
  // Flying straight up, atan2 gives 90 and the rotation is 0, which suits a picture that faces up.
  butterfly.localRotation = Degrees(std::atan2(direction.y, direction.x)) - 90;
  butterfly.localScale = size(2);
  return Sequence(butterfly)
      .Append(tween::ScaleTo(butterfly, size(1.5f), kFlightTime / 2).SetEase(Ease::OutCubic))
      .Append(tween::ScaleTo(butterfly, size(1), kFlightTime / 2).SetEase(Ease::InCubic))
      .Insert(0, tween::Value(butterfly, 0, 1, kFlightTime, place).SetEase(Ease::Linear));
}

}  // namespace

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
  const bool isJam = bd->m_IsJamBoard;
  Board* target = GetFlyTargetBoard(isJam);
  // Without a target no piece is created, and what it would have carried does not fire.
  if (!target) return;

  auto* butterfly = static_cast<ButterFlyItem*>(bd->CreateItem(ItemType::Butterfly, color));
  // Drops leases that have lapsed, so the list does not grow with each flight.
  std::erase_if(fliers_, [](const Lease<Item>& flier) { return !flier; });
  fliers_.emplace_back(butterfly);
  butterfly->Animation_Fly();
  Effects().ButterflyEffect(butterfly->node(), color);
  PlaySound("butterfly_ready");

  Lock(target, true);
  Flight(butterfly->node(), bd->GetBoardPos() + kLift, target->GetBoardPos() + kLift).OnComplete([=, this] {
    if (isJam) target->JamPanelCreate(0);
    Land(butterfly, target, combine);
  });
}

void AbilityManager::Land(Item* butterfly, Board* target, ItemType combine) {
  // Read now, because the strike destroys the butterfly before the lines below need its colour.
  const ColorType color = butterfly->m_Color;
  const auto strike = [=] {
    // The lock marks the cell as busy, so it has to go before the burst or the burst would be
    // ignored.
    Lock(target, false);
    BurstInCombo(target);
    butterfly->Destroy();
  };
  // The target stays locked and the butterfly alive while it blinks, until the bomb calls the
  // strike.
  if (combine == ItemType::Bomb) return Ability_Bomb(target, butterfly, 1, strike);

  strike();
  if (combine == ItemType::Line_X) Ability_LineX(target, color);
  if (combine == ItemType::Line_Y) Ability_LineY(target, color);
  if (combine == ItemType::Line_C) Ability_Cross(target, color);
}

}  // namespace velmorra
