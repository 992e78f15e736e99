/*
 * Keeps the goal counts and the move limit of the running stage and decides whether it is cleared
 * or failed. A goal has the same slot in two lists: List_MsInfo_PC changes as soon as something is
 * collected and settles the verdict, while List_MsInfo_UI follows when the icon's animation
 * reports back. Moves and family flags are read from the stage behind CSD, so MissionSetting has
 * to run first. A failed stage can go on through ContinueBonus, which grants moves and bomb turns
 * and has the match state set back to playing.
 */
#include "board/goals/mission_manager.h"

#include "board/pieces/obstacle_items.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"

namespace velmorra {
namespace {

/// Icons of one wave leave ever more slowly; after this many the order starts again.
constexpr int kIconOrders = 6;
constexpr int kWarningMoves = 5;
/// The moves, and a time bomb's turns, that a continue grants.
constexpr int kContinueGrant = 5;

std::vector<TimeBombItem*> TimeBombs() {
  std::vector<TimeBombItem*> bombs;
  for (const Board* bd : MatchManager::Instance->m_ListBoard) {
    // The cast gives null for a cell without an item as well as for other items, so both are
    // passed over.
    if (auto* bomb = dynamic_cast<TimeBombItem*>(bd->m_Item)) bombs.push_back(bomb);
  }
  return bombs;
}

}  // namespace

// Goals

bool MissionManager::UsesFamily(MissionType type) const {
  // In the order of `MissionType`.
  constexpr bool Stage::*kFlags[] = {
      &Stage::isOrderNMission, &Stage::isOrderSMission,   &Stage::isWaferMission, &Stage::isFoodMission,
      &Stage::isBearMission,   &Stage::isIceCreamMission, &Stage::isJamMission};
  // The enum value is the index, so a new MissionType needs its flag at the matching place.
  return CSD->*kFlags[static_cast<size_t>(type)];
}

void MissionManager::MissionApply(Node& target, MissionType type, MissionKind kind) {
  if (!UsesFamily(type)) return;
  const auto goal = std::ranges::find_if(
      List_MsInfo_PC, [kind](const MissionInfo& info) { return info.kind == kind && info.count > 0; });
  if (goal == List_MsInfo_PC.end()) return;

  --goal->count;
  const size_t slot = goal - List_MsInfo_PC.begin();
  if (type == MissionType::Jam) return ShowGoalChange(slot, -1);
  StartRoutine(boardPorts.view->GetMissionItemAnim(&target, static_cast<int>(slot), kind, oder_speed[slot],
                                                   type == MissionType::Food,
                                                   [this, slot] { ShowGoalChange(slot, -1); }));
  oder_speed[slot] = (oder_speed[slot] + 1) % kIconOrders;
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
  // Unlike MissionApply, this also finds a goal that stands at 0, so a finished goal can open
  // again.
  const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
  if (!UsesFamily(type) || goal == List_MsInfo_PC.end()) return;
  goal->count += cnt;
  ShowGoalChange(goal - List_MsInfo_PC.begin(), cnt);
}

void MissionManager::ShowGoalChange(size_t slot, int change) {
  List_MsInfo_UI[slot].count += change;
  boardPorts.view->MissionUpdate(static_cast<int>(slot), List_MsInfo_UI[slot]);
}

int MissionManager::GetMissionLeftCnt(MissionType /*type*/, MissionKind kind) const {
  const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
  return goal == List_MsInfo_PC.end() ? 0 : goal->count;
}

// The verdict

bool MissionManager::CheckMissionClear() const {
  // A stage without goals counts as clear from the start.
  return std::ranges::all_of(List_MsInfo_PC, [](const MissionInfo& goal) { return goal.count <= 0; });
}

bool MissionManager::CheckMissionFail() {
  // Remaining moves save the stage only while no bomb has gone off; when both causes apply, the
  // bomb is the one recorded.
  if (!IsTimeBombOver && CSD->limit_Move > 0) return false;
  m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
  return true;
}

void MissionManager::MissionFailAnimation(Action complete) {
  StartRoutine(Co_MissionFailAnimation(std::move(complete)));
}

Routine MissionManager::Co_MissionFailAnimation(Action complete) {
  constexpr float kFuse = 0.3f;
  constexpr float kAftermath = 1;

  // The explosion is shown only if moves were left and the bomb is still at hand, and delays
  // complete by 1.3 seconds; otherwise complete runs at once.
  if (CSD->limit_Move > 0 && IsTimeBombOver && TimeBombOver) {
    const Vec3 pos = TimeBombOver->node().Position();
    boardPorts.effects->BombEffect(pos, ColorType::None);
    co_await Seconds(kFuse);
    boardPorts.effects->BigBrustEffect(pos);
    SoundManager::Instance->PlayEffect("timebomb_explode");
    co_await Seconds(kAftermath);
  }
  complete();
}

void MissionManager::ContinueBonus(int continueType) {
  const Action resume = [] { MatchManager::Instance->SetMatchState(MatchState::Playing); };

  if (continueType >= 0 && continueType <= kLastMoveContinue) {
    MoveAddCnt(MoveAddType::Continue, kContinueGrant);
    for (TimeBombItem* bomb : TimeBombs()) {
      // Raises short counts only: 3 becomes 5, 8 stays.
      if (bomb->m_TimeBombCnt() < kContinueGrant) bomb->SetTimeBombCnt(kContinueGrant);
    }
    MatchManager::Instance->Continue_BonusItem(continueType, resume);
  } else if (continueType == kTimeBombContinue || continueType == kTimeBombAndMovesContinue) {
    // Tops the moves up to 5: with 2 left it adds 3, with 7 left nothing. The type with moves on
    // top adds the full 5 instead.
    const int lacking = std::max(0, kContinueGrant - CSD->limit_Move);
    MoveAddCnt(MoveAddType::Continue, continueType == kTimeBombContinue ? lacking : kContinueGrant);
    // Left set, it would make CheckMissionFail report the same failure again.
    IsTimeBombOver = false;
    for (TimeBombItem* bomb : TimeBombs()) bomb->SetTimeBombCnt(bomb->m_TimeBombCnt() + kContinueGrant);
    resume();
  }
}

// Moves

void MissionManager::MoveLimitInit() { boardPorts.view->MoveLimitSetting(CSD->limit_Move); }

void MissionManager::MoveLimitApply() {
  if (CSD->limit_Move <= 0) return;
  boardPorts.view->MoveLimitSetting(--CSD->limit_Move);
  // Compared after the decrement, so the warning comes on the move from 6 to 5 and not on those
  // that follow.
  if (CSD->limit_Move == kWarningMoves) boardPorts.view->MoveWarning();
}

void MissionManager::MoveAddCnt(MoveAddType /*type*/, int add) {
  CSD->limit_Move += add;
  boardPorts.view->MoveLimitSetting(CSD->limit_Move);
}

void MissionManager::ApplyOfBonusTime(int remainmove) { boardPorts.view->MoveLimitSetting(remainmove); }

}  // namespace velmorra
