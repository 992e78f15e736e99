/*
 * Turns pointer and wheel input on a cell into edits with the selected palette entry. A press
 * applies the entry, and entering further cells with the button down continues the stroke: left
 * places, right removes. Releasing connects the belt cells of the stroke and then forgets them, so
 * the button state and List_EBoard have to be common to the cells.
 */
#include "editor/cells/eboard.h"
#include "editor/editor_manager.h"
#include "engine/ui/label.h"

namespace velmorra {

void EBoard::EventPointerDown(const PointerEvent& event) {
  isDown = true;
  isLeftDown = event.button == PointerButton::Left;
  UseSelection();
}

// A press that began off the board paints nothing.
void EBoard::EventPointerEnter() {
  if (isDown) UseSelection();
}

void EBoard::EventPointerUp() {
  isDown = false;
  // The belt is built from the list, so this must precede the clearing. A right-button stroke adds
  // no cells, and the setting then returns early.
  ConveyerBeltSetting();
  ListEboard_Clear();
}

void EBoard::UseSelection() {
  const Comp* entry = EditorManager::Instance->SelectComp();
  if (!entry) return;
  if (isLeftDown) {
    ListEboard_Add();
    Place(*entry);
  } else {
    Remove(*entry);
  }
}

void EBoard::ListEboard_Add() {
  // A cell entered twice keeps its first place: A, B, C, B gives A, B, C.
  if (!std::ranges::count(List_EBoard, this)) List_EBoard.push_back(this);
}

void EBoard::Place(const Comp& entry) {
  // The casts are unchecked, so m_CompType must match the entry's real class.
  switch (entry.m_CompType) {
    case CompType::Item:
      return SetItem(static_cast<const ItemComp*>(&entry), true);
    case CompType::Panel:
      return SetPanel_Click(static_cast<const PanelComp&>(entry));
    case CompType::Drop:
      return SetDropDir(static_cast<const DropComp*>(&entry), true);
    case CompType::Etc:
      return SetEtc(static_cast<const EtcComp*>(&entry));
  }
}

void EBoard::Remove(const Comp& entry) {
  switch (entry.m_CompType) {
    case CompType::Item:
      return DeleteItem();
    case CompType::Panel:
      return DeletePanel(static_cast<const PanelComp&>(entry));
    case CompType::Drop:
      return DeleteDropDir();
    case CompType::Etc:
      return DeleteEtc(static_cast<const EtcComp&>(entry));
  }
}

bool EBoard::OnWheel(const PointerEvent& event) {
  if (event.wheel == 0) return false;
  if (EditorManager::isControl()) {
    ChangeWarpNumber(event.wheel > 0);
  } else {
    TurnOpenSide(event.wheel < 0);
  }
  return true;
}

void EBoard::ChangeWarpNumber(bool up) {
  if (!m_WPanelComp || !m_WPanelComp->IsWarp()) return;
  // Stopping at the largest int avoids signed overflow, which is undefined behaviour.
  if (up && m_WPanelValue < std::numeric_limits<int>::max()) ++m_WPanelValue;
  if (!up && m_WPanelValue > 0) --m_WPanelValue;
  WPanel_Text->SetNumber(m_WPanelValue);
  SaveCopyData();
}

}  // namespace velmorra
