#pragma once

#include <array>
#include <bitset>

#include "board/blockers/panel.h"

namespace velmorra {
class Item;
}

namespace velmorra::playtest {

/// The board as a player sees it, small enough to be copied for every move that is thought about. It knows
/// nothing of the pieces that will fall in.
struct Sketch {
  static constexpr int kSide = MatchDefine::MaxX;
  static constexpr int kCells = MatchDefine::MaxCell;
  /// Stands for a cell beyond the edge.
  static constexpr int kNowhere = -1;
  static constexpr size_t kMaxLayers = 4;

  struct Piece {
    ItemType type = ItemType::None;
    ColorType color = ColorType::None;
    /// A time bomb's turns, or what a jelly monster has eaten.
    int count = 0;
    bool matches = false;
    bool swaps = false;
    bool bursts = false;
    bool burstsBeside = false;
  };

  struct Layer {
    PanelType type = PanelType::Default_Full;
    /// A cracker's or a ring's.
    ColorType color = ColorType::None;
    int hitsLeft = 0;
    PanelFlags flags;
  };

  struct Square {
    Piece piece;
    /// Bottom first, without the jam.
    std::array<Layer, kMaxLayers> layers;
    int layerCount = 0;
    /// What all the layers together allow.
    PanelFlags allows;
    /// The cell that feeds this one.
    int source = kNowhere;
    bool jam = false;
    bool refusesJam = false;
    bool foodExit = false;

    bool HasPiece() const { return piece.type != ItemType::None; }
    bool Swaps() const { return piece.swaps && allows.ItemSwitch; }
    /// `None` unless the piece can stand in a line.
    ColorType LineColor() const { return piece.matches && allows.ItemMatch ? piece.color : ColorType::None; }
    bool TakesJam() const { return !refusesJam && allows.ItemExist && allows.ItemBrust; }
    bool Has(PanelType type) const;
    void AddLayer(const Layer& layer);
    void RemoveLayer(int index);
  };

  struct Goal {
    MissionKind kind = MissionKind::None;
    int left = 0;
  };

  /// The stage on screen.
  static Sketch OfBoard();

  static constexpr Point PlaceOf(int cell) { return {cell % kSide, cell / kSide}; }
  static constexpr int Beside(int cell, Point step) {
    const int x = cell % kSide + step.x;
    const int y = cell / kSide + step.y;
    return x >= 0 && x < kSide && y >= 0 && y < kSide ? x + kSide * y : kNowhere;
  }
  static int StepsBetween(int a, int b) {
    return std::abs(a % kSide - b % kSide) + std::abs(a / kSide - b / kSide);
  }

  bool Wants(MissionKind kind) const;
  bool IsWon() const;
  /// How many pieces of the cell's colour follow it in that direction.
  int Run(int cell, Point step) const;
  bool IsInLine(int cell) const;

  std::array<Square, kCells> squares;
  std::array<Goal, Stage::kMaxGoals> goals;
  int movesLeft = 0;
  /// The cells that were struck since the board was looked at.
  std::bitset<kCells> struck;
  /// Blasts since then whose place cannot be foreseen: a butterfly's, a ghost's.
  int blindBlasts = 0;
};

constexpr Point kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};
constexpr Point kStraights[] = {kLeft, kRight, kUp, kDown};
constexpr Point kDiagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

/// One of the pieces that a match earns, or a butterfly.
constexpr bool IsSpecial(ItemType type) { return type > ItemType::Normal && type < ItemType::CondItem_Last; }

/// The goal that a hit on such a blocker counts for, or `None`.
MissionKind GoalOfBlocker(PanelType type);
/// The goal that the burst of such a piece counts for, or `None`.
MissionKind GoalOfPiece(const Sketch::Piece& piece);

/// The goal for swapping two special pieces. `Line_X` stands for rows and columns.
struct PairGoal {
  MissionKind goal;
  ItemType first, second;
};
constexpr PairGoal kPairGoals[] = {
    {MissionKind::Line_Line, ItemType::Line_X, ItemType::Line_X},
    {MissionKind::Cross_Line, ItemType::Line_C, ItemType::Line_X},
    {MissionKind::Cross_Cross, ItemType::Line_C, ItemType::Line_C},
    {MissionKind::Bomb_Line, ItemType::Bomb, ItemType::Line_X},
    {MissionKind::Bomb_Cross, ItemType::Bomb, ItemType::Line_C},
    {MissionKind::Bomb_Bomb, ItemType::Bomb, ItemType::Bomb},
    {MissionKind::Rainbow_Line, ItemType::Rainbow, ItemType::Line_X},
    {MissionKind::Rainbow_Cross, ItemType::Rainbow, ItemType::Line_C},
    {MissionKind::Rainbow_Bomb, ItemType::Rainbow, ItemType::Bomb},
    {MissionKind::Rainbow_Rainbow, ItemType::Rainbow, ItemType::Rainbow},
};
constexpr ItemType FamilyOf(ItemType type) { return type == ItemType::Line_Y ? ItemType::Line_X : type; }

}  // namespace velmorra::playtest
