/*
 * Builds the editor's board and shows a stage on it. Starting creates the cells and then loads the
 * stage, since ShowStage fills existing cells. CSD is the common state: each cell is filled from
 * the entries at its own index, and the heading and summary follow.
 */
#include "editor/editor_manager.h"

#include <fmt/core.h>

#include "editor/cells/eboard.h"
#include "editor/palette/comp_manager.h"
#include "editor/screen/status_bar.h"
#include "engine/data/json.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace velmorra {

void EditorManager::Describe(Fields& f) {
  f("EBoard_Template", EBoard_Template)("CellWidth", CellWidth)("CellHight", CellHight);
  f("m_Set", m_Set)("m_Stage", m_Stage);
}

void EditorManager::OnCreate() {
  Instance = this;
  TextInfo = &Child<Label>("TextInfo");
  EditorField = &Child("EditorField");
  status_ = &Child<StatusBar>("Status");
  FindToggles();
  OnClick(*this, "Save", [this] { SaveStage(); });
  OnClick(*this, "New", [this] { NewStage(); });
  OnClick(*this, "Play", [this] { PlayGame(); });
}

void EditorManager::OnStart() {
  CreateCells();
  LoadStage();
}

void EditorManager::CreateCells() {
  // The list is emptied before the old nodes go, so it never holds destroyed cells.
  for (EBoard* old : std::exchange(m_ListEBoard, {})) old->node().Destroy();
  for (int y = 0; y < MatchDefine::MaxY; ++y) {
    for (int x = 0; x < MatchDefine::MaxX; ++x) {
      Node& copy = EBoard_Template->Instantiate(EditorField);
      // Rows run downwards, hence the negative y: at the default size, cell (2, 3) stands at (160,
      // -240). Filling row by row makes the list position x + MaxX * y, which GetEBoard callers
      // rely on.
      copy.localPosition = {Vec2(x, -y) * Vec2(CellWidth, CellHight), 0};
      m_ListEBoard.emplace_back(&copy.Require<EBoard>())->Init(x, y);
    }
  }
}

EBoard* EditorManager::GetEBoard(int index) const {
  // This checks the index alone, so callers must test the column themselves.
  return index >= 0 && index < std::ssize(m_ListEBoard) ? m_ListEBoard[index] : nullptr;
}

void EditorManager::SetSelectComp(Comp* comp) {
  const bool arrows = comp && comp->m_CompType == CompType::Drop;
  for (EBoard* cell : m_ListEBoard) cell->Drop_EBoard->node().SetActive(arrows);
  m_SelectComp = comp;
}

bool EditorManager::isControl() { return Engine::Get().input().IsHeld(Key::Control); }

void EditorManager::ShowStage() {
  // ShowCell reads DropDirs at each cell's index, so the list must be filled first.
  if (CSD.DropDirs.empty()) CSD.CreateGravity();
  for (EBoard* cell : m_ListEBoard) ShowCell(*cell);
  ToggleBoxLoad();
  TextInfoUpdate();
  ShowHeading();
}

void EditorManager::ShowCell(EBoard& cell) {
  const int i = cell.INDEX;
  cell.Reset();
  cell.IninDropDir(CSD.DropDirs[i]);
  for (const PanelData& layer : CSD.panels[i].listinfo) {
    cell.SetPanel(CompManager::EntryFor(layer.paneltype, layer.defence, layer.value), false);
    if (layer.paneltype == PanelType::ConveyerBelt && layer.addData) {
      // SetPanel has just reset the belt's data, so the stored data goes in after it. Updating
      // with false neither closes a loop nor saves.
      cell.m_ConveyerBeltInfo = FromJson<ConveyerBeltInfo>(*layer.addData, "addData");
      cell.ConveyerBeltUpdate(false);
    }
  }
  // Laying plain ground puts in an ordinary item, so it is cleared before the stage's own item is
  // set.
  cell.ClearItem();
  cell.SetItem(CompManager::EntryFor(CSD.items[i], CSD.colors[i]), false);
  if (std::ranges::count(CSD.focus, i)) cell.SetEtc(CompManager::GetEtcComp(EtcType::Focus));
}

void EditorManager::ShowHeading() {
  // The set number is added to the letter A, so set 2 shows as C below.
  Child<Label>("StageName").SetText(fmt::format("Stage {}", m_Stage));
  Child<Label>("StageFacts")
      .SetText(fmt::format("Set {:c}   ·   moves {}   ·   goals {}", 'A' + m_Set, CSD.limit_Move,
                           CSD.missionInfo.size()));
}

void EditorManager::Destory_Scene() { CompManager::Destory_Comp(); }

}  // namespace velmorra
