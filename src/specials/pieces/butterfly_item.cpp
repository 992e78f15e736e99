/*
 * Picks a butterfly's frames by its colour and hands its flights to the ability manager. Both
 * kinds of burst complete at once, without waiting for the ability to report back.
 */
#include "specials/pieces/butterfly_item.h"

#include "core/base/debug.h"
#include "engine/draw/sprite.h"
#include "specials/abilities/ability_manager.h"

namespace velmorra {

void ButterFlyItem::Describe(Fields& f) {
  Item::Describe(f);
  f("List_IdleFrameInfo", List_IdleFrameInfo)("List_FlyFrameInfo", List_FlyFrameInfo);
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
  Item::Init(board, type, color, val, false);
  Animation_Stop();
  // No frames belong to `None`, so it returns before the lookup. The old animation has already
  // been stopped by then.
  if (m_Color == ColorType::None) return Debug::LogError("ButterFlySprite Color is NONE");
  StartIdling(List_IdleFrameInfo[FrameOf(m_Color)]);
}

void ButterFlyItem::SetSprite(int index) {
  Item::SetSprite(index);
  // Only the frames are swapped, so an idle routine that is running goes on in the new colour.
  // Higher indices have no frames here.
  if (index < MatchDefine::MaxColor) SpriteAnim->frames = List_IdleFrameInfo[index];
}

void ButterFlyItem::Animation_Fly() {
  if (m_Color != ColorType::None) Animate(List_FlyFrameInfo[FrameOf(m_Color)], true);
}

void ButterFlyItem::Brust(Action complete) {
  AbilityManager::Instance->Ability_Butterfly(m_Board, m_Color, ItemType::None);
  complete();
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Action complete) {
  Item::CombineBrust(combinetype, complete);
  if (CheckCombine(combinetype)) AbilityManager::Instance->Ability_ButterflyButterfly(m_Board, m_Color);
  complete();
}

}  // namespace velmorra
