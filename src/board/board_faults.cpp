/*
 * Inspects a resting board and turns each contradiction into a line of text. It goes from single
 * cells to loose pieces to the global counters, and all three steps append to one list. The cell
 * test follows the link from cell to piece and the stray test follows it back, so a link broken on
 * either side shows. Nothing on the board is changed.
 */
#include "board/board_faults.h"

#include <fmt/core.h>

#include "board/blockers/layered_panels.h"
#include "board/blockers/marker_panels.h"
#include "board/pieces/obstacle_items.h"
#include "board/turn/match_manager.h"
#include "engine/draw/sprite.h"

namespace velmorra {
namespace {

using Faults = std::vector<std::string>;

bool IsHidden(const Item& item) {
  // Well below the flattest squash of a landing.
  constexpr float kSmallest = 0.5f;

  const Vec3 scale = item.node().localScale;
  const Sprite& sprite = *item.m_SpriteRender;
  // A piece shrunk to 0.4 on one axis counts as hidden; the absolute value lets a mirrored one at
  // -1 pass.
  return !sprite.IsLive() || !sprite.picture || sprite.color.a < 1 ||
         std::min(std::abs(scale.x), std::abs(scale.y)) < kSmallest;
}

/// Empty when all is well.
std::string_view FindFlaw(const Board& bd) {
  constexpr float kTolerance = 0.01f;

  // Only the first flaw is told, and being busy is tested first because such a cell's piece may
  // still be moving.
  if (bd.IsBusy()) return "is busy";
  if (bd.m_NextItemType != ItemType::None) return "still has a piece queued";
  const Item* item = bd.m_Item;
  if (!item) return {};
  if (item->m_Board != &bd) return "holds a piece that another cell owns";
  if (IsHidden(*item)) return "holds a hidden piece";
  // Only x and y are compared; the depth may differ.
  if (glm::distance(Vec2(item->node().Position()), Vec2(bd.GetBoardPos())) > kTolerance) {
    return "holds a piece that stands elsewhere";
  }
  return {};
}

void CheckStrays(const MatchManager& match, Faults& faults) {
  for (const auto& child : match.GameField->Children()) {
    const Item* item = child->IsActive() ? child->Get<Item>() : nullptr;
    // If two pieces name one cell, the one that the cell does not hold is reported.
    if (item && (!item->m_Board || item->m_Board->m_Item != item)) {
      faults.push_back(fmt::format("a {} belongs to no cell", NameOf(item->m_ItemType)));
    }
  }
}

void CheckCounters(const MatchManager& match, Faults& faults) {
  const auto compare = [&](std::string_view name, size_t counted, auto isOnCell) {
    // Counts cells, not objects: two blockers of one kind in the same stack add 1.
    const size_t found = std::ranges::count_if(match.m_ListBoard, isOnCell);
    if (found != counted)
      faults.push_back(fmt::format("{}: {} counted, {} on the board", name, counted, found));
  };
  const auto pieces = [&](ItemType type, int counted) {
    compare(NameOf(type), counted, [type](const Board* bd) { return bd->Holds(type); });
  };
  const auto blockers = [&](PanelType type, size_t counted) {
    compare(NameOf(type), counted, [type](const Board* bd) { return bd->GetPanel(type) != nullptr; });
  };

  pieces(ItemType::Donut, DonutItem::m_Count);
  pieces(ItemType::Spiral, SpiralItem::m_Count);
  pieces(ItemType::JellyBear, JellyBearItem::m_Count);
  pieces(ItemType::TimeBomb, TimeBombItem::m_Count);
  pieces(ItemType::Mystery, MysteryItem::m_Count);
  pieces(ItemType::Chameleon, ChameleonItem::m_Count);
  pieces(ItemType::Key, KeyItem::m_Count);
  compare("Food", FoodItem::m_Count,
          [](const Board* bd) { return bd->m_Item && IsFood(bd->m_Item->m_ItemType); });
  blockers(PanelType::IceCream_Block, IceCreamPanel::m_Count);
  blockers(PanelType::IceCream_Creator, IceCreamCreatorPanel::m_Count);
  blockers(PanelType::Bottle_Cage, Board::m_ListBottlePanel.size());
  blockers(PanelType::Ring, Board::m_ListRingPanel.size());
}

}  // namespace

Faults FindBoardFaults() {
  Faults faults;
  const MatchManager* match = MatchManager::Instance;
  // In mid-cascade, busy cells and queued pieces are normal, so nothing is tested then.
  if (!match || !match->IsPlayersTurn()) return faults;

  for (const Board* bd : match->m_ListBoard) {
    const std::string_view flaw = FindFlaw(*bd);
    if (!flaw.empty()) faults.push_back(fmt::format("cell ({}, {}) {}", bd->X, bd->Y, flaw));
  }
  CheckStrays(*match, faults);
  CheckCounters(*match, faults);
  return faults;
}

}  // namespace velmorra
