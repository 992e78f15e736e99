/*
 * Switches a ghost between its waiting and bursting looks and passes its bursts to one ability,
 * whose last argument tells a combination from a plain burst.
 */
#include "specials/pieces/ghost_item.h"

#include "engine/draw/sprite.h"
#include "specials/abilities/ability_manager.h"

namespace velmorra {

void GhostItem::Describe(Fields& f) {
  Item::Describe(f);
  f("List_IdleAnimSprite", List_IdleAnimSprite)("List_PlayAnimSprite", List_PlayAnimSprite);
}

void GhostItem::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
  Item::Init(board, type, color, val, false);
  InitSprite();
}

void GhostItem::InitSprite() {
  Item::SetSprite(kWaiting);
  StartIdling(List_IdleAnimSprite);
}

void GhostItem::Brust(Action complete) {
  AbilityManager::Instance->Ability_Ghost(m_Board, std::move(complete), false);
}

void GhostItem::CombineBrust(ItemType combinetype, Action complete) {
  Item::CombineBrust(combinetype, complete);
  AbilityManager::Instance->Ability_Ghost(m_Board, std::move(complete), true);
}

void GhostItem::SetBrustSprite() {
  // The idle routine would play its frames over the bursting picture, so it is stopped before the
  // picture changes.
  Animation_Stop();
  Item::SetSprite(kBursting);
  tween::Kill(m_SpriteRender->node());
}

}  // namespace velmorra
