/*
 * Holds the shared course of a line piece's bursts, while the row, column and cross pieces supply
 * the abilities through Fire, FireWithLine and FireWithButterfly.
 */
#include "specials/pieces/line_items.h"

#include "specials/abilities/ability_manager.h"

namespace velmorra {

void LineItem::Brust(Action complete) {
  Fire();
  complete();
}

bool LineItem::CheckCombine(ItemType combinetype) const {
  return IsLine(combinetype) || combinetype == ItemType::Butterfly;
}

void LineItem::CombineBrust(ItemType combinetype, Action complete) {
  Item::CombineBrust(combinetype, complete);
  // CheckCombine accepts the butterfly too, so it has to be tested first, or it would fire as a
  // line.
  if (combinetype == ItemType::Butterfly) {
    FireWithButterfly();
  } else if (CheckCombine(combinetype)) {
    FireWithLine();
    // This pair completes one frame later. The return keeps `complete` from being called a second
    // time below.
    return CompleteNextFrame(std::move(complete));
  }
  complete();
}

void LineItem::FireWithLine() { AbilityManager::Instance->Ability_LineLine(m_Color); }

void LineXItem::Fire() { AbilityManager::Instance->Ability_LineX(m_Board, m_Color); }
void LineXItem::FireWithButterfly() { AbilityManager::Instance->Ability_LineXButterfly(); }

void LineYItem::Fire() { AbilityManager::Instance->Ability_LineY(m_Board, m_Color); }
void LineYItem::FireWithButterfly() { AbilityManager::Instance->Ability_LineYButterfly(); }

bool LineCItem::CheckCombine(ItemType combinetype) const {
  // `Line_C` is accepted on top of the base's partners and takes the same FireWithLine branch.
  return combinetype == ItemType::Line_C || LineItem::CheckCombine(combinetype);
}

void LineCItem::Fire() { AbilityManager::Instance->Ability_Cross(m_Board, m_Color); }
void LineCItem::FireWithLine() { AbilityManager::Instance->Ability_CrossLine(m_Color); }
void LineCItem::FireWithButterfly() { AbilityManager::Instance->Ability_CrossButterfly(); }

}  // namespace velmorra
