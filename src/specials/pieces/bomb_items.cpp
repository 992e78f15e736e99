/*
 * Turns the bursts and pairings of the bomb pieces into calls on the ability manager. An ability
 * that takes `complete` decides when the burst is over; after one that does not, the piece calls
 * it itself, at once or after a beat.
 */
#include "specials/pieces/bomb_items.h"

#include "specials/abilities/blast.h"

namespace velmorra {
namespace {

constexpr int kRange = 1;
constexpr int kPairRange = 3;

}  // namespace

void BombItem::Brust(Action complete) {
  AbilityManager::Instance->Ability_Bomb(m_Board, this, kRange, std::move(complete));
}

bool BombItem::CheckCombine(ItemType combinetype) const {
  return IsLine(combinetype) || combinetype == ItemType::Line_C || combinetype == ItemType::Bomb ||
         combinetype == ItemType::Butterfly;
}

void BombItem::CombineBrust(ItemType combinetype, Action complete) {
  // `complete` is copied here, not moved, because the switch below still needs it.
  Item::CombineBrust(combinetype, complete);
  AbilityManager& abilities = *AbilityManager::Instance;
  switch (combinetype) {
    case ItemType::Line_X:
    case ItemType::Line_Y:
      return abilities.Ability_BombLine(m_Color, std::move(complete));
    case ItemType::Line_C:
      return abilities.Ability_BombCross(m_Color, std::move(complete));
    case ItemType::Bomb:
      // Two bombs reach 3 cells, where a single one reaches 1.
      return abilities.Ability_BombBomb(m_Board, kPairRange, std::move(complete));
    case ItemType::Butterfly:
      abilities.Ability_BombButterfly(m_Board);
      return complete();
    default:
      return complete();
  }
}

Routine BonusBombItem::CoroutineBrust(Action complete) {
  AbilityManager::Instance->Ability_BonusBomb(m_Board, kRange);
  // The ability reports no end, so the piece waits one beat before it completes.
  co_await Seconds(kBlastBeat);
  complete();
}

void BonusCrossItem::Brust(Action complete) {
  AbilityManager::Instance->Ability_BonusCross(m_Board);
  complete();
}

}  // namespace velmorra
