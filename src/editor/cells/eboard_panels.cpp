/*
 * Lays and removes the panel layers of one cell. SetPanel first clears the item or mission layer
 * that the new kind does not tolerate, puts plain ground under it where needed, and then hands it
 * to the method for its slot. The Lay methods count on that preparation, so they are not meant to
 * be entered directly. Layers are held as pointers to the entries passed in, so those entries must
 * outlive their use by the cell.
 */
#include "board/blockers/panel_manager.h"
#include "editor/cells/eboard.h"
#include "editor/editor_manager.h"
#include "editor/palette/comp_manager.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

using enum PanelType;

enum class Slot { Ground, Floor, Block, Front, Marker };

constexpr int kNoDefence = -1;
constexpr Vec3 kUpperEdge{40, -10, 0};
constexpr Vec3 kLowerEdge{40, -70, 0};

// The kinds are numbered in families.
Slot SlotOf(PanelType type) {
  // The tests climb through the enum and the first match wins, so a new kind gets its slot from
  // its position: whatever follows Jam is ground.
  if (type <= Warp_In) return Slot::Marker;
  if (type <= Lolly_Cage) return Slot::Front;
  if (type <= JewelTree_D) return Slot::Block;
  return type <= Jam ? Slot::Floor : Slot::Ground;
}

bool IsCake(PanelType type) { return type >= Cake_A && type <= Cake_D; }
bool IsJewelTree(PanelType type) { return type >= JewelTree_A && type <= JewelTree_D; }
bool IsCreator(PanelType type) { return type >= Creator_Key_TimeBomb && type <= Creator_Food; }

const PanelComp* GroundEntry(PanelType type) { return CompManager::GetPanelComp(type, kNoDefence, 0); }

/// A kind without a template raises no objection.
bool Allows(const PanelComp* comp, bool Panel::*flag) {
  const Panel* info = comp ? PanelManager::Instance->GetPanelInfo(comp->m_PanelType) : nullptr;
  return !info || info->*flag;
}

bool AllAllow(const std::vector<const PanelComp*>& layers, bool Panel::*flag) {
  // all_of is true for an empty list, so a cell without layers has to be refused separately.
  return !layers.empty() && std::ranges::all_of(layers, [flag](auto* layer) { return Allows(layer, flag); });
}

}  // namespace

bool EBoard::CheckPossbleItem(const PanelComp* comp) { return Allows(comp, &Panel::ItemExist); }

bool EBoard::CheckPossbleTogetherMission(const PanelComp* comp) {
  return Allows(comp, &Panel::TogetherMission);
}

bool EBoard::CheckPossbleItem() const { return AllAllow(Layers(), &Panel::ItemExist); }

bool EBoard::CheckBoardMission() const { return AllAllow(Layers(), &Panel::TogetherMission); }

void EBoard::SetPanel_Click(const PanelComp& pcomp) {
  SetPanel(&pcomp, true);
  if (pcomp.m_PanelType != Cake_A && pcomp.m_PanelType != JewelTree_A) return;

  for (int quarter = 1; quarter < 4; ++quarter) {
    // Quarter 1 lies to the right, 2 below and 3 diagonally, at x + 1 and y + 1. The kind is the
    // first one plus the quarter, so A to D must stay consecutive in the enum.
    const int x = X + quarter % 2;
    const int y = Y + quarter / 2;
    // Without the column test, a quarter past the right edge would get the index of a cell in the
    // next row.
    if (x >= MatchDefine::MaxX || y >= MatchDefine::MaxY) continue;
    const auto type = static_cast<PanelType>(static_cast<int>(pcomp.m_PanelType) + quarter);
    EBoard* cell = EditorManager::Instance->GetEBoard(x + MatchDefine::MaxX * y);
    cell->SetPanel(CompManager::GetPanelComp(type, pcomp.Defence, 0), true);
  }
}

void EBoard::SetPanel(const PanelComp* pcomp, bool save) {
  if (!pcomp) return;
  if (!CheckPossbleItem(pcomp)) ClearItem();
  if (!CheckPossbleTogetherMission(pcomp)) ClearMissionPanel();

  const Slot slot = SlotOf(pcomp->m_PanelType);
  const bool onPlainCell = m_DpanelComp && m_DpanelComp->m_PanelType == Default_Full;
  // LayTile rather than LayGround: it replaces the ground alone and leaves the item and the other
  // layers as they are.
  if (slot != Slot::Ground && !onPlainCell) LayTile(GroundEntry(Default_Full));

  switch (slot) {
    case Slot::Ground:
      LayGround(*pcomp);
      break;
    case Slot::Floor:
      LayFloor(*pcomp);
      break;
    case Slot::Block:
      LayBlock(*pcomp);
      break;
    case Slot::Front:
      LayFront(*pcomp);
      break;
    case Slot::Marker:
      LayMarker(*pcomp);
      break;
  }
  if (save) SaveCopyData();
}

void EBoard::LayGround(const PanelComp& pcomp) {
  const PanelType type = pcomp.m_PanelType;
  if (type != Default_Full) ClearAllPanels();
  // LayTile makes the tile visible again, so hiding it for Default_Empty and drawing Creator_Empty
  // on it must come afterwards.
  LayTile(&pcomp);
  if (type == Default_Full) SetOrdinaryItem(false);
  if (type == Default_Empty) DPanel_Img->node().Hide();
  if (type == Creator_Empty) ShowEntry(*DPanel_Img, pcomp);
}

void EBoard::LayTile(const PanelComp* pcomp) {
  if (!pcomp) return;
  m_DpanelComp = pcomp;
  // Alternating by index gives a checkerboard as long as the rows have an odd number of cells.
  DPanel_Img->picture = INDEX % 2 == 0 ? D_Panel1 : D_Panel2;
  DPanel_Img->color = kWhite;
  DPanel_Img->node().Show();
}

void EBoard::LayFloor(const PanelComp& pcomp) {
  // A single layer that bars missions is enough to leave the floor out.
  if (!CheckBoardMission()) return;
  m_MPanelComp = &pcomp;
  ShowEntry(*MPanel_Img, pcomp);
}

void EBoard::LayBlock(const PanelComp& pcomp) {
  const PanelType type = pcomp.m_PanelType;
  if (type == MagicColor || IsJewelTree(type)) ClearMissionPanel();
  if (IsCake(type) || IsJewelTree(type)) ClearAboveFloor();
  // Sides from an earlier belt must not linger; the end of the stroke or the stage file supplies
  // the new ones.
  if (type == ConveyerBelt) m_ConveyerBeltInfo = {};

  ClearBackPanel();
  m_BPanelComp = &pcomp;
  ShowEntry(*BPanel_Img, pcomp);
  // DrawBelt turns and flips this same picture, so a block that replaces a belt has to undo both.
  BPanel_Img->node().localRotation = 0;
  BPanel_Img->flipY = false;
}

void EBoard::LayFront(const PanelComp& pcomp) {
  if (IsCreator(pcomp.m_PanelType)) {
    ClearMissionPanel();
    ClearAboveFloor();
  }
  m_FPanelComp = &pcomp;
  ShowEntry(*FPanel_Img, pcomp);
}

void EBoard::LayMarker(const PanelComp& pcomp) {
  m_WPanelComp = &pcomp;
  // The cell keeps its own number, so ChangeWarpNumber can alter it without touching the palette
  // entry.
  m_WPanelValue = pcomp.Value;
  ShowEntry(*WPanel_Img, pcomp);
  WPanel_Img->node().localPosition = pcomp.m_PanelType == Warp_Out ? kUpperEdge : kLowerEdge;
  WPanel_Text->SetNumber(m_WPanelValue);
  WPanel_Text->node().SetActive(pcomp.IsWarp());
}

void EBoard::DeletePanel(const PanelComp& pcomp) {
  const PanelType type = pcomp.m_PanelType;
  const Slot slot = SlotOf(type);
  // Removal goes by slot and not by exact kind, so one block entry also clears a different block.
  if (slot == Slot::Floor) ClearMissionPanel();
  if (slot == Slot::Block) ClearBackPanel();
  if (slot == Slot::Front) ClearFrontPanel();
  if (slot == Slot::Marker) ClearWarpPanel();
  // The ground is swapped without saving, because the cell is saved once at the end.
  if (type == Creator_Empty || type == Default_Empty) SetPanel(GroundEntry(Default_Full), false);
  if (type == Default_Full) {
    Drop_EBoard->DeleteDropImage();
    SetPanel(GroundEntry(Default_Empty), false);
  }

  // A kind that bars items had its cell's item cleared when it was laid, so an ordinary one is put
  // back.
  if (!CheckPossbleItem(&pcomp)) SetOrdinaryItem(false);
  SaveCopyData();
}

}  // namespace velmorra
