/*
 * Supplies new pieces to an empty cell, from the spawn line, from a creator upstream or through a
 * warp. Both spawn paths try special kinds in a fixed order, fall back to a random ordinary piece,
 * and then start the fall. A warp passes a piece on by building a twin at the exit while the
 * original slides out of sight at the entrance.
 */
#include "board/cells/board.h"
#include "board/goals/mission_manager.h"
#include "board/pieces/item_manager.h"

namespace velmorra {
namespace {

/// Stands for whichever food is due.
constexpr ItemType kFood = ItemType::Misson_Food1;

// Each list is tried in order; an ordinary piece comes when no kind is due.

constexpr ItemType kTopKinds[] = {kFood,
                                  ItemType::Spiral,
                                  ItemType::Donut,
                                  ItemType::TimeBomb,
                                  ItemType::Mystery,
                                  ItemType::Chameleon,
                                  ItemType::Key};

struct Creator {
  PanelType type;
  ItemType first;
  ItemType second = ItemType::None;
};

// A type that can end up in m_Creator needs a row here, since CreatorSpawnItem uses the result of
// the lookup directly.
constexpr Creator kCreators[] = {
    {PanelType::Creator_Food, kFood},
    {PanelType::Creator_Sprial, ItemType::Spiral},
    {PanelType::Creator_TimeBomb, ItemType::TimeBomb},
    {PanelType::Creator_Food_Sprial, kFood, ItemType::Spiral},
    {PanelType::Creator_Food_TimeBomb, kFood, ItemType::TimeBomb},
    {PanelType::Creator_Sprial_TimeBomb, ItemType::Spiral, ItemType::TimeBomb},
    {PanelType::Creator_Key, ItemType::Key},
    {PanelType::Creator_Key_Food, ItemType::Key, kFood},
    {PanelType::Creator_Key_TimeBomb, ItemType::Key, ItemType::TimeBomb},
};

/// The depth at which a piece comes out of a warp: the exit's mask hides only that one.
constexpr float kWarpExitDepth = 0.01f;

}  // namespace

/// Makes a falling piece of that kind if its gate allows one.
bool Board::SpawnKind(ItemType type, bool istop) {
  if (type == kFood) return MissionManager::Instance->CreatFoodItem(this, istop);
  if (!ItemManager::Instance->IsCreate(type, this, istop)) return false;
  GenItem(type, HasColor(type) ? ColorType::Rnd : ColorType::None, 0, true);
  return true;
}

bool Board::TopSpawnItem() {
  if (!IsOnSpawnLine(m_CSD->defaultSpawnLine, m_CSD->defaultSpawnLineY)) return false;

  // Seeds are used up from the front, ahead of all random choice. With two seeds, the first call
  // leaves one and the second empties the list and switches the mode off.
  if (isTutorialSeed && !List_Seed.empty()) {
    GenItem(ItemType::Normal, List_Seed.front(), 0, true);
    List_Seed.erase(List_Seed.begin());
    // The search creates as it tests and stops at the first kind that was made, so no more than
    // one piece appears and earlier kinds have priority.
    isTutorialSeed = !List_Seed.empty();
  } else if (std::ranges::none_of(kTopKinds, [this](ItemType type) { return SpawnKind(type, true); })) {
    GenItem(ItemType::Normal, ColorType::Rnd, 0, true);
  }
  ItemDropAnim(true, false);
  return true;
}

// False means that nothing was placed, and the caller then tries to take the source's own piece.
bool Board::CreatorSpawnItem(Board* top) {
  if (m_IsWarpOutBoard) {
    if (!top->IsNowItemDrop()) return false;
    WarpOutItemCreate(top);
    // Has to follow the copy, because it takes the original out of the source cell.
    WarpInItemDestroy(top);
    return true;
  }
  if (top->m_IsCreatorEmpty) return TopSpawnItem();
  if (!top->m_Creator) return false;

  const Creator& creator = *std::ranges::find(kCreators, *top->m_Creator, &Creator::type);
  // The second kind is asked for only when the first was refused.
  if (!SpawnKind(creator.first, false) && !SpawnKind(creator.second, false)) {
    GenItem(ItemType::Normal, ColorType::Rnd, 0, true);
  }
  top->GetPanel(creator.type)->AddAction();
  ItemDropAnim(true, false);
  return true;
}

bool Board::CreatorSpawnItem_Side(const Board* side) {
  return side && side->m_IsCreatorEmpty && TopSpawnItem();
}

void Board::WarpOutItemCreate(Board* top) {
  const Item& leaving = *top->m_Item;
  Item* twin = GenCopyOf(leaving);
  // Carries the state of the fall over to the twin.
  twin->m_ItemDrop.Copy(leaving.m_ItemDrop);
  twin->m_WarpPassCount = leaving.m_WarpPassCount + 1;

  const Vec3 des = node().localPosition + Vec3(0, 0, kWarpExitDepth);
  twin->node().localPosition = des + kCellPitch * GetDropVector();
  m_DropAnim = true;
  const auto land = [this, twin] {
    m_MatchingCheck = true;
    m_DropAnim = false;
    // Brings the twin back from the exit's depth to the cell's own: it falls at 0.01 and rests at
    // 0.
    twin->node().localPosition = node().localPosition;
  };
  twin->DropAnim(des, false, false, this, land, Drop_Dir());
}

void Board::WarpInItemDestroy(Board* top) {
  // The entrance is free from this point on. The piece belongs to no cell while it slides, and its
  // callback destroys it.
  Item* leaving = std::exchange(top->m_Item, nullptr);
  const Vec3 des = top->node().localPosition + top->GetWarpDropVector();
  leaving->node().localPosition = {Vec2(top->node().localPosition), des.z};
  const auto vanish = [leaving] { leaving->Destroy(); };
  leaving->DropAnim(des, false, false, nullptr, vanish, top->Drop_Dir());
}

}  // namespace velmorra
