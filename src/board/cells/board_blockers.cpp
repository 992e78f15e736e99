/*
 * Builds, replaces and removes the panels of a cell and keeps a summary of their combined effect.
 * LayPanel sends a stage layer down one of three paths: markers go to lists of their own, the
 * default panel to a single slot, and the rest onto m_ListPanel, whose last entry lies on top.
 * GenPanel and both PanelDestroy overloads follow a change of that stack with SummarizeStack,
 * because the flags are computed from the whole stack and not adjusted panel by panel. Jam also
 * enters through GenPanel, after an optional delay and a second check.
 */
#include "board/blockers/bottle_cage_panel.h"
#include "board/blockers/colored_panels.h"
#include "board/blockers/conveyer_belt_panel.h"
#include "board/blockers/panel_manager.h"
#include "board/cells/board.h"
#include "board/turn/match_manager.h"
#include "core/base/debug.h"

namespace velmorra {
namespace {

/// A quarter of a cake or a jewel tree that hangs on the top left one.
struct Quarter {
  PanelType type;
  PanelType anchor;
  // Leads from the quarter's own cell to the top left one: Cake_B lies to the right of Cake_A, so
  // it looks LEFT.
  SQR_DIR towardsAnchor;
};

constexpr Quarter kQuarters[] = {
    {PanelType::Cake_B, PanelType::Cake_A, SQR_DIR::LEFT},
    {PanelType::Cake_C, PanelType::Cake_A, SQR_DIR::TOP},
    {PanelType::Cake_D, PanelType::Cake_A, SQR_DIR::TOPLEFT},
    {PanelType::JewelTree_B, PanelType::JewelTree_A, SQR_DIR::LEFT},
    {PanelType::JewelTree_C, PanelType::JewelTree_A, SQR_DIR::TOP},
    {PanelType::JewelTree_D, PanelType::JewelTree_A, SQR_DIR::TOPLEFT},
};

// Gives null for Cake_A and JewelTree_A too, since the table holds only the dependent quarters.
// GenPanel relies on this to tell which types need an anchor.
const Quarter* QuarterOf(PanelType type) {
  const auto* found = std::ranges::find(kQuarters, type, &Quarter::type);
  return found == std::end(kQuarters) ? nullptr : found;
}

// This test and the two below compare enum positions, so a PanelType value inserted inside a range
// joins that group.
bool IsCake(PanelType type) { return type >= PanelType::Cake_A && type <= PanelType::Cake_D; }
bool IsCreator(PanelType type) {
  return type >= PanelType::Creator_Key_TimeBomb && type <= PanelType::Creator_Food;
}
bool IsMarker(PanelType type) {
  return type == PanelType::ConveyerBelt || (type >= PanelType::JellyBearStart && type <= PanelType::Warp_In);
}

template <class T>
void RestoreAll(std::vector<T*>& panels) {
  // The member list is emptied before the first object goes back to the pool, so it holds no
  // restored panel at any moment.
  for (T* panel : std::exchange(panels, {})) ObjectPool::Instance->Restore(panel->node());
}

}  // namespace

// Drops pointers only. The bottle and ring panels also stand in m_ListPanel, and PanelDestroy
// returns them to the pool from there.
void Board::AddMgrVarClear() {
  m_ListMagicColorBoard.clear();
  m_ListBottlePanel.clear();
  m_ListRingPanel.clear();
}

// Markers are not in m_ListPanel, so PanelDestroy does not reach them and they are restored here.
void Board::SpecialPanelDestory() {
  m_WarpCount = 0;
  RestoreAll(m_ListWarpPanel);
  RestoreAll(m_ListFoodArvPanel);
  RestoreAll(m_ListBearStartPanel);
  RestoreAll(m_ListConveyerBeltPanel);
}

void Board::LayPanel(const PanelData& layer) {
  const PanelType type = layer.paneltype;
  const std::string addInfo = layer.addData.value_or("");
  if (IsMarker(type)) {
    GenSpecialPanel(type, layer.defence, layer.value, addInfo);
  } else if (type == PanelType::Default_Full || type == PanelType::Default_Default) {
    DefaultPanel(type, layer.defence, layer.value, addInfo);
  } else {
    GenPanel(type, layer.defence, layer.value, addInfo);
  }
}

Panel* Board::MakePanel(PanelType type, int def, int val, std::string_view addInfo) {
  Panel* panel = PanelManager::Instance->CreatePanel(type, node());
  if (!panel) return nullptr;
  panel->node().localPosition = {0, 0, Panel::DepthOf(type)};
  panel->Init(this, type, def, val, addInfo);
  return panel;
}

void Board::DefaultPanel(PanelType type, int def, int val, std::string_view addInfo) {
  // The slot holds one panel, so the old one goes back first. The new one stays out of m_ListPanel
  // and has no part in the stack's flags.
  if (m_DefaultPanel) ObjectPool::Instance->Restore(m_DefaultPanel->node());
  m_DefaultPanel = MakePanel(type, def, val, addInfo);
}

Panel* Board::GenPanel(PanelType type, int def, int val, std::string_view addInfo) {
  Panel* anchor = FindAnchor(type);
  // The top left quarter has to be laid before the other three, because they look for it on the
  // neighboring cell at this moment.
  if (QuarterOf(type) && !anchor) {
    Debug::LogError("The {} on cell ({}, {}) has no top left quarter, and is left out", NameOf(type), X, Y);
    return nullptr;
  }
  // The four cells of a jewel tree share one object.
  Panel* panel = anchor && !IsCake(type) ? anchor : MakePanel(type, def, val, addInfo);
  if (!panel) return nullptr;
  // A jewel tree's object is listed by each of its cells, so its flags count in all of their
  // summaries, while its m_Board remains the top left cell.
  m_ListPanel.push_back(panel);
  SummarizeStack();
  Register(*panel);
  return panel;
}

void Board::Register(Panel& panel) {
  if (panel.m_PanelType == PanelType::Bottle_Cage) {
    m_ListBottlePanel.push_back(&panel.node().Require<BottleCagePanel>());
  } else if (panel.m_PanelType == PanelType::MagicColor) {
    m_ListMagicColorBoard.push_back(this);
  } else if (panel.m_PanelType == PanelType::Ring) {
    // SummarizeStack does not recompute this flag. It stays set when the ring goes, until Init
    // clears it.
    m_IsRingBoard = true;
    m_ListRingPanel.push_back(&panel.node().Require<RingPanel>());
  }
}

void Board::GenSpecialPanel(PanelType type, int def, int val, std::string_view addInfo) {
  constexpr float kBearStartDrop = 0.3f;

  if (!IsMarker(type)) return Debug::LogError("특수한 패널 추가 ..");
  Panel* marker = MakePanel(type, def, val, addInfo);
  if (!marker) return;
  Node& object = marker->node();

  if (type == PanelType::ConveyerBelt) {
    m_IsConveyerBeltBoard = true;
    return m_ListConveyerBeltPanel.push_back(&object.Require<ConveyerBeltPanel>());
  }
  if (type == PanelType::JellyBearStart) {
    object.localPosition.y = -kBearStartDrop;
    return m_ListBearStartPanel.push_back(marker);
  }

  // Replaces the whole position, including the depth that MakePanel chose.
  object.localPosition = GetDropPanelPostion(type);
  SetDropRotation(object);
  if (type == PanelType::FoodArrive) return m_ListFoodArvPanel.push_back(marker);

  m_ListWarpPanel.push_back(marker);
  if (type == PanelType::Warp_In) {
    m_IsWarpInBoard = true;
    // The partner is looked up in the stage data and not among finished markers, so either end of
    // a warp may be built first. A Warp_In with val 3 gets the first cell that lists a Warp_Out
    // with value 3, or null.
    m_WarpOutBoard = FindWarpPartner(PanelType::Warp_Out, val);
    // Only the entrance adds to the count, so a pair counts once.
    ++m_WarpCount;
  } else {
    // The exit takes the mirrored spot in its cell: an offset of (0, 0.4) becomes (0, -0.4), and
    // the depth is kept.
    object.localPosition *= Vec3(-1, -1, 1);
    m_IsWarpOutBoard = true;
    m_WarpInBoard = FindWarpPartner(PanelType::Warp_In, val);
  }
}

Board* Board::FindWarpPartner(PanelType type, int val) const {
  for (Board* bd : MatchManager::Instance->m_ListBoard) {
    for (const PanelData& layer : m_CSD->panels[bd->Index()].listinfo) {
      if (layer.paneltype == type && layer.value == val) return bd;
    }
  }
  return nullptr;
}

Panel* Board::GetPanel(PanelType type) const {
  const auto found = std::ranges::find(m_ListPanel, type, &Panel::m_PanelType);
  return found == m_ListPanel.end() ? nullptr : *found;
}

Panel* Board::FindAnchor(PanelType quarter) const {
  const Quarter* shape = QuarterOf(quarter);
  const Board* bd = shape ? Neighbor(shape->towardsAnchor) : nullptr;
  Panel* anchor = bd ? bd->GetPanel(shape->anchor) : nullptr;
  // A neighbor may hold the shared object of a jewel tree that belongs to another cell. It is then
  // not the top left cell itself, and is refused as an anchor.
  return anchor && anchor->m_Board == bd ? anchor : nullptr;
}

ConveyerBeltPanel* Board::GetConveyerBeltPanel() const {
  const auto found = std::ranges::find(m_ListConveyerBeltPanel, this, &Panel::m_Board);
  return found == m_ListConveyerBeltPanel.end() ? nullptr : *found;
}

void Board::PanelDestroy() {
  if (m_DefaultPanel) ObjectPool::Instance->Restore(std::exchange(m_DefaultPanel, nullptr)->node());
  RestoreAll(m_ListPanel);
  SummarizeStack();
}

void Board::PanelDestroy(Panel* panel) {
  if (!panel) return;
  // The panel leaves the stack and the flags before its object returns to the pool, so the summary
  // does not read a restored panel.
  std::erase(m_ListPanel, panel);
  SummarizeStack();
  ObjectPool::Instance->Restore(panel->node());
}

void Board::SummarizeStack() {
  // With no panels left, the cell keeps the starting values of stack_.
  stack_ = {};
  m_Creator.reset();
  m_IsCreatorEmpty = m_IsCakeBoard = m_IsJamBoard = false;

  PanelFlags& flags = stack_.flags;
  for (const Panel* panel : m_ListPanel) {
    // Permissions are joined with AND, so one panel that forbids dropping is enough to stop it.
    // The two flags joined with OR need just one panel that grants them.
    flags.ItemExist &= panel->ItemExist;
    flags.ItemDrop &= panel->ItemDrop;
    flags.ItemMatch &= panel->ItemMatch;
    flags.ItemSwitch &= panel->ItemSwitch;
    flags.ItemBrust &= panel->ItemBrust;
    flags.PanelBrust &= panel->PanelBrust;
    flags.PanelDestroy &= panel->PanelDestroy;
    flags.ArountBrust |= panel->ArountBrust;
    flags.TogetherMission |= panel->TogetherMission;
    // These three judge each panel by itself, not the joined flags: a panel that lets a piece
    // exist but not drop makes a cage, whatever lies above or below it.
    stack_.cage |= panel->ItemExist && !panel->ItemDrop;
    stack_.fixed |= !panel->ItemExist && !panel->PanelDestroy;
    stack_.neverMission |= !panel->TogetherMission && !panel->PanelDestroy;

    const PanelType type = panel->m_PanelType;
    stack_.hole |= type == PanelType::Default_Empty;
    m_IsCreatorEmpty |= type == PanelType::Creator_Empty;
    m_IsCakeBoard |= IsCake(type);
    m_IsJamBoard |= type == PanelType::Jam;
    // Of two creators, the one that is declared first counts.
    if (IsCreator(type)) m_Creator = std::max(type, m_Creator.value_or(type));
  }
}

// Jam

bool Board::IsJamPanelPossible() const {
  return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
  if (!m_IsJamBoard) StartRoutine(Co_JamPanelCreate(delay));
}

Routine Board::Co_JamPanelCreate(float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Asked again after the wait, since another routine may have laid jam or changed the stack in
  // the meantime.
  if (m_IsJamBoard || !IsJamPanelPossible()) co_return;
  if (Panel* jam = GenPanel(PanelType::Jam, -1)) jam->Create();
}

// A cell that can take jam answers true even when it already has some, as JamPanelCreate then does
// nothing. One that cannot answers true only if its stack is marked neverMission.
bool Board::JamPanelCreateCountinue(bool jam) {
  if (!jam) return false;
  if (!IsJamPanelPossible()) return IsPanelNeverMission();
  JamPanelCreate(0);
  return true;
}

}  // namespace velmorra
