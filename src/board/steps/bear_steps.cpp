/*
 * Moves the jelly bears after a move, then puts out a new one when it is due. A jump swaps the
 * pieces of two cells at once and animates only their nodes, so the cells already hold the result
 * while the show runs. BeginShow keeps each step current until its shows end; the jump step then
 * leads to the spawn step, and that one to Mission. Once the bear goal is met, bears become
 * ordinary pieces and no new one comes.
 */
#include "board/steps/bear_steps.h"

#include "board/goals/mission_manager.h"
#include "board/pieces/obstacle_items.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"

namespace velmorra {
namespace {

bool IsBearGoalMet() {
  return MatchManager::Instance->m_CSD.isBearMission &&
         MissionManager::Instance->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
}

void Escape(Board& cell) {
  cell.GenItem(ItemType::Normal, cell.m_Item->m_Color);
  SoundManager::Instance->PlayEffect("bear_goal");
}

/// The bear crouches, stretches in the air and lands.
void AddJumpShape(Sequence& jump, Node& bear) {
  // The parts fill the same 0.5 s as the flight in Jump: crouch until 0.1, stretch until 0.4, back
  // to full size at 0.5.
  jump.Insert(0, tween::ScaleY(bear, 0.8f, 0.1f).SetEase(Ease::InQuart))
      .Insert(0.1f, tween::ScaleY(bear, 1.1f, 0.3f).SetEase(Ease::OutQuart))
      .Insert(0.4f, tween::ScaleY(bear, 1, 0.1f).SetEase(Ease::InQuart))
      .Insert(0.1f, tween::ScaleX(bear, 0.9f, 0.1f).SetEase(Ease::OutQuart))
      .Insert(0.4f, tween::ScaleX(bear, 1, 0.1f).SetEase(Ease::OutQuart));
}

}  // namespace

void BearJumpStep::Step_Play() {
  // This starts no show, so the count stays 0 and the next Step_Process finishes the step.
  if (IsBearGoalMet()) return ReplaceBear();

  // Those that have jumped.
  std::vector<const Item*> Bears;
  for (Board* bd : MatchMgr->m_ListBoard) {
    if (!bd->Holds(ItemType::JellyBear) || !bd->IsPanelItemDrop()) continue;
    // Against the order of the cells, the walk meets a bear again where it has landed.
    if (std::ranges::count(Bears, bd->m_Item) > 0) continue;

    // At the top or at a warp exit the bear escapes, unless its cell is on a conveyer belt, where
    // it stays.
    Board* upstream = bd->GetDropBoard();
    if (!upstream || bd->m_IsWarpOutBoard) {
      if (!bd->m_IsConveyerBeltBoard) Escape(*bd);
    } else if (upstream->m_Item && !upstream->Holds(ItemType::JellyBear) && upstream->IsPanelItemDrop()) {
      // Noted before the jump, because afterwards this cell holds the piece that the bear changed
      // places with.
      Bears.push_back(bd->m_Item);
      Jump(*bd, *upstream);
    }
  }
}

void BearJumpStep::Jump(Board& from, Board& to) {
  constexpr float kSeconds = 0.5f;
  constexpr Vec3 kLift{0, 0, -0.3f};

  SoundManager::Instance->PlayEffect("bear_jump");
  // From here on `from` holds the displaced piece and `to` holds the bear; both back pointers must
  // follow the swap.
  std::swap(from.m_Item, to.m_Item);
  from.m_Item->m_Board = &from;
  to.m_Item->m_Board = &to;

  // A piece that two bears pass goes straight to where the second leaves it.
  Node& other = from.m_Item->node();
  tween::Kill(other);
  other.SetScale(1);
  tween::LocalMoveTo(other, from.node().localPosition, kSeconds).SetEase(Ease::OutQuart);

  Node& bear = to.m_Item->node();
  // The lift is on both ends of the flight, so the bear keeps its depth in the air until the
  // callback sets it down.
  bear.localPosition += kLift;
  Sequence jump(from.node());
  jump.Insert(0,
              tween::LocalMoveTo(bear, to.node().localPosition + kLift, kSeconds).SetEase(Ease::InOutBack));
  AddJumpShape(jump, bear);
  jump.AppendCallback([&bear, &from, &to] {
        bear.localPosition = to.node().localPosition;
        from.m_MatchingCheck = to.m_MatchingCheck = true;
      })
      .OnComplete(BeginShow());
}

void BearJumpStep::ReplaceBear() {
  for (Board* bd : MatchManager::Instance->m_ListBoard) {
    if (bd->Holds(ItemType::JellyBear)) Escape(*bd);
  }
}

void BearJumpStep::Finish() { MatchMgr->SetStep(StepType::BearSpawn); }

void BearSpawnStep::Step_Init() {
  AnimatedStep::Step_Init();
  Bear_Interval = 0;
}

void BearSpawnStep::Step_Play() {
  constexpr float kGrowSeconds = 0.5f;

  Board* cell = IsBearDue() ? PickCell() : nullptr;
  if (!cell) return Finish();

  Node& bear = cell->GenItem(ItemType::JellyBear, ColorType::Rnd)->node();
  SoundManager::Instance->PlayEffect("bear_jump");
  bear.SetScale(0);
  Sequence(cell->node())
      .Append(tween::ScaleTo(bear, 1, kGrowSeconds).SetEase(Ease::OutBack))
      .AppendCallback([cell] { cell->m_MatchingCheck = true; })
      .OnComplete(BeginShow());
}

bool BearSpawnStep::IsBearDue() {
  const Stage& stage = MatchMgr->m_CSD;
  if (Board::m_ListBearStartPanel.empty() || IsBearGoalMet()) return false;
  // The counter stands still while enough bears exist. With an interval of 3, the first two calls
  // that count return false and the third is due.
  if (JellyBearItem::m_Count >= stage.Bear_MaxExist || ++Bear_Interval < stage.Bear_Interval) return false;
  Bear_Interval = 0;
  return true;
}

Board* BearSpawnStep::PickCell() {
  // A copy, so that shuffling leaves the shared list in its order. A special piece is replaced
  // only on the last marker tried, when no earlier one offered a cell.
  std::vector<Panel*> markers = Board::m_ListBearStartPanel;
  PlayRandom().Shuffle(markers);
  for (const Panel* marker : markers) {
    Board* cell = marker->m_Board;
    if (!cell->m_Item || cell->Holds(ItemType::JellyBear)) continue;
    const ItemType type = cell->m_Item->m_ItemType;
    const bool special = type >= ItemType::Line_X && type <= ItemType::Rainbow;
    if (!special || marker == markers.back()) return cell;
  }
  return nullptr;
}

}  // namespace velmorra
