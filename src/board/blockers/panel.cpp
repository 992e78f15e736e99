/*
 * Holds what blockers share: set-up, picture, visibility, presses and goal reports. The sprite
 * child made on creation must exist before Init, which stores the cell and then draws through that
 * child. Subclasses change the look by overriding SetSprite, which Init calls last.
 */
#include "board/blockers/panel.h"

#include "board/goals/mission_manager.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "engine/draw/sprite.h"

namespace velmorra {

void Panel::Describe(Fields& f) {
  f("List_Sprite", List_Sprite)("DestoryScore", DestoryScore);
  f("ItemExist", ItemExist)("ItemDrop", ItemDrop)("ItemMatch", ItemMatch)("ItemSwitch", ItemSwitch);
  f("ItemBrust", ItemBrust)("PanelBrust", PanelBrust)("PanelDestroy", PanelDestroy);
  f("ArountBrust", ArountBrust)("TogetherMission", TogetherMission);
}

void Panel::OnCreate() { m_SpriteRender = &Child<Sprite>("Sprite"); }

void Panel::OnHidden() { tween::KillBelow(node()); }

void Panel::Init(Board* board, PanelType type, int def, int val, std::string_view /*addInfo*/) {
  // Stored before SetSprite runs, because DefaultPanel's override reads the board's index.
  m_Board = board;
  m_PanelType = type;
  Defence = def;
  Value = val;
  node().SetScale(1);
  SetVisible(true);
  // One that is stronger than any picture shows the strongest, not whatever its last use left.
  SetSprite(std::clamp(def, 1, std::max(1, static_cast<int>(List_Sprite.size()))));
}

void Panel::SetSprite(int def) {
  // Entry 0 serves 1 hit point; a number outside the list leaves the picture as it was.
  if (def > 0 && def <= std::ssize(List_Sprite)) m_SpriteRender->picture = List_Sprite[def - 1];
}

// Switches only the sprite's child node, so the panel's own node stays as it is.
void Panel::SetVisible(bool visible) { m_SpriteRender->node().SetActive(visible); }

void Panel::OnPress(const PointerEvent& /*event*/) {
  const MatchManager& match = *MatchManager::Instance;
  if (match.m_TouchState == TouchState::CashItemUse && match.IsWaitingForPlayer()) {
    boardPorts.view->CashItemUse(m_Board);
  }
}

void Panel::Report(MissionType type, MissionKind kind) {
  MissionManager::Instance->MissionApply(node(), type, kind);
}

}  // namespace velmorra
