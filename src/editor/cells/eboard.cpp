/*
 * Holds the contents of one board cell as pointers to palette entries, with a sprite for each, and
 * copies them into the stage at the cell's index. Setters and deleters change the entry and its
 * picture together, then save where asked; the `Clear` methods only change the cell. The focus
 * mark is the exception, as it goes straight into the stage's list. `Init` supplies the index and
 * `Reset` the stage, so both come before any save.
 */
#include "editor/cells/eboard.h"

#include "editor/editor_manager.h"
#include "editor/palette/comp_manager.h"
#include "engine/data/json.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

// The layer merely points to its entry, so clearing it frees nothing.
template <class Entry>
void Clear(const Entry*& layer, Sprite* image) {
  layer = nullptr;
  image->node().Hide();
}

/// A file may put an empty creator on a tile. The cell has one layer for the two, and keeps the tile for as
/// long as it keeps the creator.
bool IsCreatorOnTile(const std::vector<PanelData>& stored, const PanelComp* ground) {
  return ground && ground->m_PanelType == PanelType::Creator_Empty && stored.size() > 1 &&
         stored[0].paneltype == PanelType::Default_Full && stored[1].paneltype == PanelType::Creator_Empty;
}

}  // namespace

void EBoard::Describe(Fields& f) {
  f("D_Panel1", D_Panel1)("D_Panel2", D_Panel2);
  f("ConveyerBelt1", ConveyerBelt1)("ConveyerBelt2", ConveyerBelt2)("ConveyerBelt3", ConveyerBelt3);
}

void EBoard::OnCreate() {
  DPanel_Img = &Child<Sprite>("DPanel");
  MPanel_Img = &Child<Sprite>("MPanel");
  BPanel_Img = &Child<Sprite>("BPanel");
  BPanel_Img_Sub = &Child<Sprite>("BPanel_Sub");
  Item_Img = &Child<Sprite>("Item");
  FPanel_Img = &Child<Sprite>("FPanel");
  WPanel_Img = &Child<Sprite>("WPanel");
  WPanel_Text = &Child<Label>("WPanel_Text");
  Etc_Img = &Child<Sprite>("Etc");
  Drop_EBoard = &Child<DropEBoard>("Drop");
}

void EBoard::Init(int x, int y) {
  X = x;
  Y = y;
  // Cells are numbered row by row: if a row held 9 cells, x 2 and y 3 would give 2 + 9 * 3 = 29.
  INDEX = x + MatchDefine::MaxX * y;
}

void EBoard::Reset() {
  // Nothing is saved here, so the stage keeps its records for this cell. The arrows stay as they
  // are until `IninDropDir` or another arrow method changes them.
  CCS = &EditorManager::Instance->CSD;
  ClearAllPanels();
  Etc_Img->node().Hide();
}

std::vector<const PanelComp*> EBoard::Layers() const {
  std::vector<const PanelComp*> layers{m_DpanelComp, m_MPanelComp, m_BPanelComp, m_FPanelComp, m_WPanelComp};
  std::erase(layers, nullptr);
  return layers;
}

void EBoard::SaveCopyData() {
  CCS->DropDirs[INDEX] = Drop_EBoard->DropComps();

  std::vector<PanelData>& listinfo = CCS->panels[INDEX].listinfo;
  // The test must read the old records before they are dropped. For a stored tile and empty
  // creator with that creator still in the ground layer, the tile's record stays and the loop
  // appends the creator again, giving the same two records.
  listinfo.resize(IsCreatorOnTile(listinfo, m_DpanelComp) ? 1 : 0);
  for (const PanelComp* layer : Layers()) {
    PanelData& data = listinfo.emplace_back();
    data.paneltype = layer->m_PanelType;
    data.defence = layer->Defence;
    // The warp number and belt record may be left over from an earlier panel, so each is written
    // only with the layer it belongs to.
    if (layer == m_WPanelComp) data.value = m_WPanelValue;
    if (layer->m_PanelType == PanelType::ConveyerBelt) data.addData = ToJson(m_ConveyerBeltInfo);
  }

  CCS->items[INDEX] = m_ItemComp ? m_ItemComp->m_ItemType : ItemType::None;
  CCS->colors[INDEX] = m_ItemComp ? m_ItemComp->m_ColorType : ColorType::None;
  EditorManager::Instance->TextInfoUpdate();
}

void EBoard::SetItem(const ItemComp* icomp, bool save) {
  // A refused piece leaves the present one in place, and nothing is saved even when `save` is set.
  if (!icomp || !CheckPossbleItem()) return;
  m_ItemComp = icomp;
  ShowEntry(*Item_Img, *icomp);
  if (save) SaveCopyData();
}

void EBoard::SetOrdinaryItem(bool save) {
  SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), save);
}

void EBoard::DeleteItem() {
  if (!m_ItemComp) return;
  ClearItem();
  // Passing false avoids saving twice, as the line below saves whichever result is left.
  if (!EditorManager::isControl()) SetOrdinaryItem(false);
  SaveCopyData();
}

void EBoard::IninDropDir(const std::vector<DROP_DIR>& dropDirs) {
  // `SetDropImage` only adds arrows, so the old ones have to go first. With an empty list the
  // faint arrow stays, which `DropComps` reports as `DROP_DIR::U`.
  Drop_EBoard->DeleteDropImage();
  for (const DROP_DIR dir : dropDirs) SetDropDir(CompManager::GetDropComp(dir), false);
}

void EBoard::SetDropDir(const DropComp* dcomp, bool save) {
  if (dcomp) Drop_EBoard->SetDropImage(*dcomp);
  if (save) SaveCopyData();
}

void EBoard::DeleteDropDir() {
  Drop_EBoard->DeleteDropImage();
  SaveCopyData();
}

void EBoard::SetEtc(const EtcComp* ecomp) {
  if (!ecomp || ecomp->m_EtcType != EtcType::Focus) return;
  ShowEntry(*Etc_Img, *ecomp);
  // Placing the mark again must not list the cell twice.
  if (!std::ranges::count(CCS->focus, INDEX)) CCS->focus.push_back(INDEX);
}

void EBoard::DeleteEtc(const EtcComp& ecomp) {
  if (ecomp.m_EtcType != EtcType::Focus) return;
  Etc_Img->node().Hide();
  std::erase(CCS->focus, INDEX);
}

void EBoard::ClearAllPanels() {
  ClearDefaultPanel();
  ClearMissionPanel();
  ClearAboveFloor();
}

void EBoard::ClearAboveFloor() {
  ClearBackPanel();
  ClearItem();
  ClearFrontPanel();
  ClearWarpPanel();
}

void EBoard::ClearDefaultPanel() { Clear(m_DpanelComp, DPanel_Img); }

void EBoard::ClearMissionPanel() { Clear(m_MPanelComp, MPanel_Img); }

void EBoard::ClearBackPanel() {
  Clear(m_BPanelComp, BPanel_Img);
  BPanel_Img_Sub->node().Hide();
}

void EBoard::ClearItem() { Clear(m_ItemComp, Item_Img); }

void EBoard::ClearFrontPanel() { Clear(m_FPanelComp, FPanel_Img); }

// `m_WPanelValue` keeps its number, which is not saved while the layer is empty.
void EBoard::ClearWarpPanel() {
  Clear(m_WPanelComp, WPanel_Img);
  WPanel_Text->node().Hide();
}

}  // namespace velmorra
