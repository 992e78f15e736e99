/*
 * Turns the live board into plain values that can be changed and queried without touching the
 * game. OfBoard reads the managers, and the SketchOf overloads nest: a cell's copy is built from
 * the copies of its item and its panels. AddLayer and RemoveLayer keep a square's combined flags
 * in step with its layers, and the line queries rest on those flags through LineColor. The goal
 * lookups translate blockers and pieces into the kinds that Wants can be asked about.
 */
#include "playtest/bot/sketch.h"

#include <span>

#include "board/blockers/colored_panels.h"
#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "specials/pieces/jelly_mon.h"

namespace velmorra::playtest {
namespace {

Sketch::Piece SketchOf(const Item& item) {
  // The downcast below holds only for a jelly monster; every other item's count comes from
  // m_Value.
  const bool monster = item.m_ItemType == ItemType::JellyMon;
  return {.type = item.m_ItemType,
          .color = HasColor(item.m_ItemType) ? item.m_Color : ColorType::None,
          .count = monster ? static_cast<const JellyMon&>(item).m_EatCnt : item.m_Value,
          .matches = item.Match,
          .swaps = item.Switch,
          .bursts = item.m_Brust,
          .burstsBeside = item.ArountBrust};
}

Sketch::Layer SketchOf(const Panel& panel) {
  const PanelType type = panel.m_PanelType;
  // These two take one hit whatever their Defence, and they alone carry a colour into the sketch.
  if (type == PanelType::Cracker || type == PanelType::Ring) {
    return {type, static_cast<const ColoredPanel&>(panel).m_Color, 1, panel};
  }
  // A panel that does not wear down gets 0 hits, so it adds nothing to sums over hitsLeft.
  const bool wears = panel.PanelBrust || type == PanelType::Bottle_Cage;
  return {type, ColorType::None, wears ? std::max(0, panel.Defence) : 0, panel};
}

Sketch::Square SketchOf(const Board& cell) {
  Sketch::Square square;
  if (cell.m_Item) square.piece = SketchOf(*cell.m_Item);
  for (const Panel* panel : cell.m_ListPanel) {
    // The jam becomes a flag on the square, so it uses up none of the limited layer slots.
    if (panel->m_PanelType != PanelType::Jam) square.AddLayer(SketchOf(*panel));
  }
  if (const Board* source = cell.GetDropBoard()) square.source = source->Index();
  square.jam = cell.m_IsJamBoard;
  square.refusesJam = cell.IsPanelFixed() || cell.IsPanelNeverMission();
  return square;
}

}  // namespace

bool Sketch::Square::Has(PanelType type) const {
  return std::ranges::count(std::span(layers).first(layerCount), type, &Layer::type) > 0;
}

// Layers past kMaxLayers are dropped, and their flags with them. A layer can only take permissions
// away: once one forbids swapping, no later layer restores it.
void Sketch::Square::AddLayer(const Layer& layer) {
  if (layerCount == kMaxLayers) return;
  layers[layerCount++] = layer;
  for (bool PanelFlags::*flag : {&PanelFlags::ItemExist, &PanelFlags::ItemDrop, &PanelFlags::ItemMatch,
                                 &PanelFlags::ItemSwitch, &PanelFlags::ItemBrust}) {
    allows.*flag &= layer.flags.*flag;
  }
}

// Flags that were ANDed together cannot be undone singly, so the square is rebuilt from the
// remaining layers. This works in place because the write position never passes i.
void Sketch::Square::RemoveLayer(int index) {
  const int count = std::exchange(layerCount, 0);
  allows = {};
  for (int i = 0; i < count; ++i) {
    if (i != index) AddLayer(layers[i]);
  }
}

Sketch Sketch::OfBoard() {
  const MatchManager& match = *MatchManager::Instance;
  Sketch sketch;
  for (const Board* cell : match.m_ListBoard) sketch.squares[cell->Index()] = SketchOf(*cell);
  // Has to follow the loop above, since assigning a whole square would reset foodExit.
  for (const Panel* exit : Board::m_ListFoodArvPanel) sketch.squares[exit->m_Board->Index()].foodExit = true;

  const std::vector<MissionInfo>& goals = MissionManager::Instance->List_MsInfo_PC;
  for (size_t i = 0; i < std::min(goals.size(), sketch.goals.size()); ++i) {
    // Clamped because IsWon tests for exactly 0. Unused slots keep their 0 and so count as met.
    sketch.goals[i] = {goals[i].kind, std::max(0, goals[i].count)};
  }
  sketch.movesLeft = match.m_CSD.limit_Move;
  return sketch;
}

bool Sketch::Wants(MissionKind kind) const {
  return std::ranges::any_of(goals, [kind](const Goal& goal) { return goal.kind == kind && goal.left > 0; });
}

bool Sketch::IsWon() const {
  return std::ranges::all_of(goals, [](const Goal& goal) { return goal.left == 0; });
}

// The cell itself is not counted. Without the early return for `None`, neighbouring empty cells
// would match each other.
int Sketch::Run(int cell, Point step) const {
  const ColorType color = squares[cell].LineColor();
  if (color == ColorType::None) return 0;
  int run = 0;
  while ((cell = Beside(cell, step)) != kNowhere && squares[cell].LineColor() == color) ++run;
  return run;
}

// Two neighbours on one axis and the cell make three: the middle of a row of three has 1 + 1, its
// end 0 + 2. One to the left and one above are not enough.
bool Sketch::IsInLine(int cell) const {
  return Run(cell, kLeft) + Run(cell, kRight) >= 2 || Run(cell, kUp) + Run(cell, kDown) >= 2;
}

MissionKind GoalOfBlocker(PanelType type) {
  constexpr std::pair<PanelType, MissionKind> kGoals[] = {
      {PanelType::Wafer_floor, MissionKind::Wafer},    {PanelType::Bread_Block, MissionKind::Bread},
      {PanelType::Lolly_Cage, MissionKind::LollyCage}, {PanelType::Ice_Cage, MissionKind::IceCage},
      {PanelType::Cracker, MissionKind::Cracker},      {PanelType::Bottle_Cage, MissionKind::Bottle},
      {PanelType::S_Tree, MissionKind::S_Tree},        {PanelType::IceCream_Block, MissionKind::IceCream},
  };
  for (const auto& [blocker, goal] : kGoals) {
    if (blocker == type) return goal;
  }
  return MissionKind::None;
}

MissionKind GoalOfPiece(const Sketch::Piece& piece) {
  constexpr std::pair<ItemType, MissionKind> kGoals[] = {
      {ItemType::Line_X, MissionKind::Line},     {ItemType::Line_Y, MissionKind::Line},
      {ItemType::Line_C, MissionKind::Cross},    {ItemType::Bomb, MissionKind::Bomb},
      {ItemType::Rainbow, MissionKind::Rainbow}, {ItemType::Donut, MissionKind::Donut},
      {ItemType::Spiral, MissionKind::Spiral},   {ItemType::TimeBomb, MissionKind::TimeBomb},
      {ItemType::JellyBear, MissionKind::Bear},
  };
  // The cast relies on both enums giving the colours the same numbers.
  if (piece.type == ItemType::Normal) return static_cast<MissionKind>(piece.color);
  for (const auto& [type, goal] : kGoals) {
    if (type == piece.type) return goal;
  }
  return MissionKind::None;
}

}  // namespace velmorra::playtest
