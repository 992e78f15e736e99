/*
 * Makes pieces from their templates and decides when an obstacle may spawn. Each obstacle kind has
 * a SpawnGate, which weighs the stage's limits against the number in play and its own counts of
 * moves and spawns. The IsCreate methods test the place and the state of the match first and ask
 * the gate last. A used move reaches the gate through IntervalApply, and a piece made by another
 * way through ItemCreateApply.
 */
#include "board/pieces/item_manager.h"

#include "board/pieces/obstacle_items.h"
#include "board/turn/match_manager.h"
#include "core/data/data_manager.h"

namespace velmorra {
namespace {

bool IsBonusTime() { return MatchManager::Instance->m_MatchState == MatchState::BonusTime; }

}  // namespace

bool SpawnGate::Admit(const Limits& limits, int inPlay) {
  // The ceiling and the interval bind in every case, while spawnCnt binds once minExist pieces are
  // in play. With minExist 2, maxExist 5, interval 3 and spawnCnt 1, after three counted moves a
  // lone piece gets company even if one has spawned already; with two in play that spawn blocks
  // the next, and with five nothing comes.
  if (inPlay >= limits.maxExist || interval_ < limits.interval) return false;
  if (inPlay >= limits.minExist && spawn_cnt_ >= limits.spawnCnt) return false;
  ItemCreateApply();
  return true;
}

void SpawnGate::ItemCreateApply() {
  created_ = true;
  ++spawn_cnt_;
}

void SpawnGate::IntervalApply() {
  // The restart waits for the next move, so several pieces can spawn within one move, up to
  // spawnCnt. That move then counts as the first: with an interval of 3, the gate opens again on
  // the third move after the spawn.
  if (std::exchange(created_, false)) RestartCounters();
  ++interval_;
}

void ItemManager::Init() {
  // The other three gates go on from where the last stage left them.
  for (SpawnGate* gate : {&spiral_, &donut_, &time_bomb_}) gate->RestartCounters();
  // The flag is set before loading, so a table that is missing is not looked for again at the next
  // stage.
  if (!std::exchange(weights_loaded_, true)) LoadWeights();
}

/// Without its table, every outcome is an ordinary piece.
void ItemManager::LoadWeights() {
  m_MysteryData = DataManager::LoadMysteryData().value_or(MysteryData());
  m_MysteryData.InitTotal();
  m_S_TreeData = DataManager::LoadSTreeData().value_or(S_TreeData());
  m_S_TreeData.InitTotal();
}

const Template* ItemManager::TemplateOf(ItemType type) const {
  // The first row of a kind wins if the list holds two.
  const auto row = std::ranges::find(List_Item, type, &ItemObj::m_ItemType);
  return row == List_Item.end() ? nullptr : row->m_ItemObj;
}

Item* ItemManager::CreateItem(ItemType type) {
  if (const Template* source = TemplateOf(type)) {
    return &ObjectPool::Instance->GetObject<Item>(source, MatchManager::Instance->GameField);
  }
  if (type != ItemType::None) Debug::LogError("No template for the piece {}", NameOf(type));
  return nullptr;
}

void ItemManager::Init_ObjectPool_Item() { ObjectPool::Instance->Restore_Obj(TemplateOf(ItemType::Normal)); }

// Admit has to stay the last condition, here and in the methods below, because its yes already
// counts the spawn. A test after it could refuse a piece that the gate has booked.
bool ItemManager::IsCreateSpiral(const Board* bd, bool istop) {
  const Stage& s = *bd->m_CSD;
  return (!istop || bd->IsOnSpawnLine(s.SpiralSpawnLine, s.SpiralSpawnLineY)) &&
         spiral_.Admit({s.Spiral_MinExist, s.Spiral_MaxExist, s.Spiral_Interval, s.Spiral_SpawnCnt},
                       SpiralItem::m_Count);
}

bool ItemManager::IsCreateDonut(const Board* bd) {
  const Stage& s = *bd->m_CSD;
  return bd->IsOnSpawnLine(s.DonutSpawnLine, s.DonutSpawnLineY) &&
         donut_.Admit({s.Donut_MinExist, s.Donut_MaxExist, s.Donut_Interval, s.Donut_SpawnCnt},
                      DonutItem::m_Count);
}

bool ItemManager::IsCreateTimeBomb(const Board* bd, bool istop) {
  const Stage& s = *bd->m_CSD;
  return (!istop || bd->IsOnSpawnLine(s.TimeBombSpawnLine, s.TimeBombSpawnLineY)) && !IsBonusTime() &&
         time_bomb_.Admit(
             {s.TimeBomb_MinExist, s.TimeBomb_MaxExist, s.TimeBomb_Interval, s.TimeBomb_SpawnCnt},
             TimeBombItem::m_Count);
}

bool ItemManager::IsCreateMystery(const Board* bd) {
  const Stage& s = *bd->m_CSD;
  return bd->IsOnSpawnLine(s.MysterySpawnLine, s.MysterySpawnLineY) && !IsBonusTime() &&
         mystery_.Admit({s.Mystery_MinExist, s.Mystery_MaxExist, s.Mystery_Interval, s.Mystery_SpawnCnt},
                        MysteryItem::m_Count);
}

bool ItemManager::IsCreateChameleon(const Board* bd) {
  const Stage& s = *bd->m_CSD;
  return bd->IsOnSpawnLine(s.ChameleonSpawnLine, s.ChameleonSpawnLineY) && !IsBonusTime() &&
         chameleon_.Admit(
             {s.Chameleon_MinExist, s.Chameleon_MaxExist, s.Chameleon_Interval, s.Chameleon_SpawnCnt},
             ChameleonItem::m_Count);
}

bool ItemManager::IsCreateKey(const Board* bd, bool istop) {
  const Stage& s = *bd->m_CSD;
  return (!istop || bd->IsOnSpawnLine(s.KeySpawnLine, s.KeySpawnLineY)) && !IsBonusTime() &&
         !Board::m_ListBottlePanel.empty() &&
         key_.Admit({s.Key_MinExist, s.Key_MaxExist, s.Key_Interval, s.Key_SpawnCnt}, KeyItem::m_Count);
}

bool ItemManager::IsCreate(ItemType type, const Board* bd, bool istop) {
  switch (type) {
    case ItemType::Spiral:
      return IsCreateSpiral(bd, istop);
    case ItemType::Donut:
      return IsCreateDonut(bd);
    case ItemType::TimeBomb:
      return IsCreateTimeBomb(bd, istop);
    case ItemType::Mystery:
      return IsCreateMystery(bd);
    case ItemType::Chameleon:
      return IsCreateChameleon(bd);
    case ItemType::Key:
      return IsCreateKey(bd, istop);
    default:
      return false;
  }
}

}  // namespace velmorra
