/*
 * Turns a burst mystery piece into whatever was drawn for it: another piece, a blocker, or a piece
 * under a blocker. The drawn MysteryItemType is used directly as an index into the outcome table.
 */
#include "board/cells/board.h"
#include "board/pieces/item_manager.h"

namespace velmorra {
namespace {

/// What a mystery piece leaves in its cell.
struct Outcome {
  ItemType piece = ItemType::None;
  // Empty when the outcome lays no blocker; hitPoints then goes unused.
  std::optional<PanelType> blocker;
  int hitPoints = 1;
};

/// Stands for a row or a column clearer, drawn when it is placed.
constexpr ItemType kEitherLine = ItemType::CondItem_Last;

// In the order of `MysteryItemType`.
constexpr Outcome kOutcomes[] = {
    {ItemType::Normal},
    {kEitherLine},
    {ItemType::Bomb},
    {ItemType::Line_X},
    {ItemType::Rainbow},
    {ItemType::Normal, PanelType::Ice_Cage},
    {kEitherLine, PanelType::Ice_Cage},
    {ItemType::Bomb, PanelType::Ice_Cage},
    {ItemType::Line_X, PanelType::Ice_Cage},
    {ItemType::Rainbow, PanelType::Ice_Cage},
    {ItemType::None, PanelType::Bread_Block, 1},
    {ItemType::None, PanelType::Bread_Block, 2},
    {ItemType::None, PanelType::Bread_Block, 3},
    {ItemType::None, PanelType::Bread_Block, 4},
    {ItemType::None, PanelType::Bread_Block, 5},
    {ItemType::None, PanelType::IceCream_Block},
    {ItemType::JellyBear},
    {ItemType::Spiral},
    {ItemType::TimeBomb},
    {ItemType::Normal, PanelType::Lolly_Cage},
    {ItemType::Chameleon},
};
// Catches a missing or surplus row, but not two rows in the wrong order.
static_assert(std::size(kOutcomes) == static_cast<size_t>(MysteryItemType::Last));

}  // namespace

void Board::MysteryChange(ColorType color) {
  // A belt carries no blockers.
  const MysteryItemType drawn =
      ItemManager::Instance->m_MysteryData.Draw(m_CSD->Mystery_SettingType, m_IsConveyerBeltBoard);
  const Outcome& outcome = kOutcomes[static_cast<size_t>(drawn)];

  const ItemType piece = outcome.piece == kEitherLine ? RandomLineType() : outcome.piece;
  // GenItem ignores None and would leave the mystery piece in place, so the cell is cleared here.
  // Row 11, for example, removes the piece and then lays a Bread_Block with 2 hit points.
  if (piece == ItemType::None) {
    ItemDestroy();
  } else {
    // A colored successor keeps the color of the mystery piece.
    GenItem(piece, HasColor(piece) ? color : ColorType::None);
  }
  if (outcome.blocker) GenPanel(*outcome.blocker, outcome.hitPoints);
}

}  // namespace velmorra
