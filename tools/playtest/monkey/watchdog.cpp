/*
 * Waits for a board to come to rest, and checks that no balance is negative and that the screen
 * still answers. Check reduces the state to a text and counts how often it repeats. When the count
 * reaches the limit, RequireWayOut tries one input after another until the text changes or the
 * game quits.
 */
#include "playtest/monkey/watchdog.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "board/turn/match_manager.h"
#include "playtest/screen.h"
#include "playtest/stage_play.h"
#include "playtest/state.h"

namespace velmorra::playtest {
namespace {

constexpr double kPatienceSeconds = 300;
/// The actions without a change after which a screen is suspect.
constexpr int kSuspicion = 40;
/// Longer than a video or a logo lasts.
constexpr double kLongestShow = 60;
constexpr double kAnswerSeconds = 2;

/// What input can change. It leaves out the texts, some of which follow the clock.
std::string SituationOf(const Json& state) {
  const Json board = state.value("board", Json());
  return Json{state["scene"], state["screen"], state["popups"], state["buttons"],
              board.is_null() ? board : Json{board["state"], board["moves"], board["score"]}}
      .dump();
}

void RequireSolvency(const Json& state) {
  const auto isNegative = [](const Json& number) { return number < 0; };
  if (state["gold"] < 0 || state["stars"] < 0 || std::ranges::any_of(state["boosters"], isNegative) ||
      state.value("air", "").starts_with('-')) {
    throw Failure(fmt::format("a balance is negative: gold {}, stars {}, boosters {}, air {}",
                              state["gold"].dump(), state["stars"].dump(), state["boosters"].dump(),
                              state.value("air", "")));
  }
}

}  // namespace

void AwaitBoard(Driver& driver) {
  constexpr int kFramesBetweenLooks = 15;

  const auto waits = [&] {
    // Leaving the stage or quitting also ends the wait, so callers cannot take a board for granted
    // afterwards.
    if (!driver.IsRunning() || !IsInStage() || MatchManager::Instance->IsWaitingForPlayer()) return true;
    // Finding popups walks the tree of shown nodes, so it is done on one frame in fifteen.
    return Time::Frame() % kFramesBetweenLooks == 0 && !Popups().empty();
  };
  if (!driver.RunUntil(waits, kPatienceSeconds)) {
    const MatchManager& match = *MatchManager::Instance;
    throw Failure(fmt::format("the board does not settle ({}, {})", NameOf(match.m_MatchState),
                              NameOf(match.m_StepType)));
  }
  if (driver.IsRunning() && IsInStage()) RequireSoundBoard(driver);
}

void Watchdog::Check() {
  const Json state = ReadState(driver_);
  RequireSolvency(state);
  const std::string situation = SituationOf(state);
  // Counts the checks in a row that found the same situation as the one before, and stores the new
  // one in the same step.
  unchanged_ = situation == std::exchange(situation_, situation) ? unchanged_ + 1 : 0;
  // Tested for equality, so the slow search runs once, at the 40th repeat, and not again until the
  // situation has changed.
  if (unchanged_ == kSuspicion) RequireWayOut();
}

void Watchdog::RequireWayOut() {
  constexpr int kTapsAcross = 12;

  const auto changesWithin = [this](double seconds) {
    driver_.Wait(seconds);
    // Compares with what Check stored, not with the last try, so a late effect of an earlier input
    // counts as well.
    return !driver_.IsRunning() || SituationOf(ReadState(driver_)) != situation_;
  };
  const auto answersTap = [&](Vec2 point) {
    driver_.Tap(point);
    return changesWithin(kAnswerSeconds);
  };

  // Waiting comes first, because a video or logo ends by itself. The buttons are listed after that
  // wait and tried in turn.
  if (changesWithin(kLongestShow) || std::ranges::any_of(Buttons(), answersTap, &NamedButton::point)) return;
  driver_.Back();
  if (changesWithin(kAnswerSeconds)) return;
  for (int i = 0; i < kTapsAcross * kTapsAcross; ++i) {
    // Aims at the middle of each square of a 12 by 12 grid: i = 13 is column 1, row 1, so 1.5 / 12
    // = 0.125 of the width and of the height.
    const Vec2 share = (Vec2(i % kTapsAcross, i / kTapsAcross) + 0.5f) / static_cast<float>(kTapsAcross);
    if (answersTap(driver_.engine().screenSize * share)) return;
  }
  throw Failure("no input has any effect on " + situation_);
}

}  // namespace velmorra::playtest
