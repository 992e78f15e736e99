/*
 * Holds the small steps around the cascade, which MatchManager drives: Step_Init runs for each
 * stage, Step_Play whenever SetStep makes the step current, Step_Process on each update while it
 * stays current. WaitStep counts idle seconds, MissionStep chooses what follows a turn, and the
 * shuffle, clear and fail steps hand over to a match state.
 */
#include "board/steps/turn_steps.h"

#include "board/display/gravity_displayer.h"
#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"

namespace velmorra {
namespace {

constexpr float kHintSeconds = 5;
constexpr float kArrowSeconds = 8;

}  // namespace

void WaitStep::Step_Init() {
  focuscheck = true;
  hinttime = GravityShowTime = 0;
}

// SetStep returns here after a switch to Shuffling, so the rest still runs and the first wait's
// focus is used up even then.
void WaitStep::Step_Play() {
  if (MatchMgr->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);
  if (std::exchange(focuscheck, false)) {
    MatchMgr->FocusShow();
    MatchMgr->ShowGravity();
  }
  hinttime = GravityShowTime = 0;
}

void WaitStep::Step_Process() {
  if (!MatchMgr->m_IsFocus && !MatchMgr->isSwitching) hinttime += Time::Delta();
  if (hinttime > kHintSeconds) {
    hinttime = 0;
    MatchMgr->HintOffer();
  }
  GravityShowTime += Time::Delta();
  if (GravityShowTime > kArrowSeconds && !GravityDisplayer::useDefaultGravity) {
    GravityShowTime = 0;
    MatchMgr->ShowGravity();
  }
}

void MissionStep::Step_Play() {
  isItemStep = false;
  // Order matters: cells still to be tested come first, and a clear is judged before a failure, so
  // a last move that meets the goals wins.
  if (std::ranges::any_of(MatchMgr->m_ListBoard, &Board::m_MatchingCheck)) {
    MatchMgr->SetStep(StepType::Matching);
  } else if (MissionMgr->CheckMissionClear()) {
    MatchMgr->SetStep(StepType::Clear);
  } else if (MissionMgr->CheckMissionFail()) {
    MissionMgr->MissionFailAnimation([this] { MatchMgr->SetStep(StepType::Fail); });
  } else {
    MatchMgr->SetStep(StepType::Wait);
  }
}

void ShufflingStep::Step_Play() { MatchMgr->SetMatchState(MatchState::Shuffling); }

// In bonus time this changes no state, but Co_AllBrustSpecialPiece waits for the step type to
// become Clear.
void ClearStep::Step_Play() {
  // The cascades of bonus time end here too.
  if (MatchMgr->m_MatchState == MatchState::Playing) MatchMgr->SetMatchState(MatchState::BonusTime);
}

void FailStep::Step_Play() { MatchMgr->SetMatchState(MatchState::GameFail); }

void DropStep::Step_Process() {
  for (int x = 0; x < MatchDefine::MaxX; ++x) {
    MatchMgr->GetBoard(x, MatchDefine::MaxY - 1)->GravityDropItemRow(nullptr);
  }
  MatchMgr->SetStep(StepType::Matching);
}

}  // namespace velmorra
