/*
 * Plays a stage through the pointer alone, while reading the game's managers to learn when to act
 * and what happened. A run alternates between waiting for a turn and one action: following the
 * tutorial page that is shown, or else making a move chosen from a sketch of the board. Each wait
 * has a time limit, and running out of it throws `Failure`. Results gather in one `Play`, partly
 * during the waits themselves.
 */
#include "playtest/bot/bot.h"

#include <fmt/core.h>

#include "board/board_faults.h"
#include "board/turn/match_manager.h"
#include "engine/input/hit_map.h"
#include "playtest/bot/choice.h"
#include "playtest/screen.h"
#include "playtest/stage_play.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra::playtest {
namespace {

/// For one turn, bonus time included.
constexpr double kPatienceSeconds = 300;
/// For what passes by itself: a piece that is still growing, a box that flies across the board.
constexpr double kMomentSeconds = 15;
/// From the release of a swap to the move that it uses.
constexpr double kSwapSeconds = 1;
constexpr int kMaxTurns = 2000;

MatchManager& Match() { return *MatchManager::Instance; }

bool HasEnded() {
  return Match().m_MatchState == MatchState::GameClear || Match().m_MatchState == MatchState::GameFail;
}

// In a tutorial the board can be waiting while no page is shown yet; that is not a turn.
bool IsMyTurn() {
  const TutorialManager& tutorial = *TutorialManager::Instance;
  return Match().IsWaitingForPlayer() && (!tutorial.IsTutorial() || tutorial.ShownPage());
}

class Bot {
 public:
  explicit Bot(Driver& driver) : driver_(driver) {}

  Play Run() {
    for (int turn = 0; AwaitTurn(); ++turn) {
      // Reached after 2000 turns that did not end the stage, so a run cannot go on forever.
      if (turn == kMaxTurns) throw Failure("the stage does not end");
      RequireSoundBoard(driver_);
      // Read on either side of the action: 20 before and 19 after adds 1, and an action that uses
      // no move adds nothing.
      const int movesBefore = Match().m_CSD.limit_Move;
      if (TutorialManager::Instance->ShownPage()) {
        FollowPage();
      } else {
        MakeMove();
      }
      play_.movesUsed += movesBefore - Match().m_CSD.limit_Move;
    }
    const Stage& stage = Match().m_CSD;
    play_.won = Match().m_MatchState == MatchState::GameClear;
    play_.score = Match().GameScore;
    // A score that reaches `scoreStar2` but not `scoreStar3` gives 1 + 1 + 0 = 2 stars. A loss
    // keeps 0.
    if (play_.won) play_.stars = 1 + (play_.score >= stage.scoreStar2) + (play_.score >= stage.scoreStar3);
    return play_;
  }

  void RunTutorial(const std::function<void()>& onPage) {
    while (AwaitTurn() && TutorialManager::Instance->ShownPage()) {
      onPage();
      FollowPage();
    }
  }

 private:
  /// False when the stage ends instead.
  bool AwaitTurn() {
    // Also takes samples each time it is checked. The score is copied only in the Playing state,
    // so the copy stops changing when the bonus begins. The combo is kept as a maximum, since its
    // peak may be over by the time the board rests.
    const auto isReady = [this] {
      if (Match().m_MatchState == MatchState::Playing) play_.scoreBeforeBonus = Match().GameScore;
      play_.bestCombo = std::max(play_.bestCombo, Match().ComboCnt);
      return HasEnded() || IsMyTurn();
    };
    if (!driver_.RunUntil(isReady, kPatienceSeconds)) {
      throw Failure(fmt::format("the board does not settle ({}, {})", NameOf(Match().m_MatchState),
                                NameOf(Match().m_StepType)));
    }
    return !HasEnded();
  }

  // Needs a shown page, which both callers check first. The number of touch points picks the
  // gesture: none for the button, one for a tap, more for a swipe from the first to the second.
  void FollowPage() {
    const TutorialManager& tutorial = *TutorialManager::Instance;
    const TutorialInfo* page = tutorial.ShownPage();
    const std::vector<Vec2> points = tutorial.TouchPoints();
    if (points.empty()) {
      driver_.Tap(AwaitButton("TutorialNext"));
    } else if (points.size() == 1) {
      driver_.Tap(points[0]);
    } else {
      Swipe(driver_, points[0], points[1]);
    }
    if (!driver_.RunUntil([&] { return tutorial.ShownPage() != page; }, kSwapSeconds)) {
      throw Failure(fmt::format("tutorial page {} does not end when it is followed", page->m_Page));
    }
    ++play_.pages;
  }

  Vec2 AwaitButton(std::string_view object) {
    std::optional<Vec2> point;
    const auto isThere = [&] {
      for (const NamedButton& button : Buttons()) {
        // Compares only the end of the name, so the path before it does not matter. If several
        // buttons match, the last one wins.
        if (button.name.ends_with(object)) point = button.point;
      }
      return point.has_value();
    };
    if (!driver_.RunUntil(isThere, kMomentSeconds))
      throw Failure(fmt::format("{} cannot be pressed", object));
    return *point;
  }

  void MakeMove() {
    const std::optional<Move> move = ChooseMove(Sketch::OfBoard());
    if (!move) throw Failure("the board waits, but offers no move");
    const Point from = Sketch::PlaceOf(move->from);
    const Point to = Sketch::PlaceOf(move->to);
    const int movesBefore = Match().m_CSD.limit_Move;

    // A tutorial may have left a booster or a monster to be aimed.
    if (Match().m_TouchState != TouchState::Switching) {
      // Here the press only aims, so the move's `from` is not used.
      driver_.Tap(AwaitClearSight({to}));
    } else if (move->jump) {
      driver_.Tap(AwaitClearSight({from}));
      driver_.Tap(AwaitClearSight({to}));
    } else {
      // `from` comes last in the list because the point of the last cell is returned, and the
      // swipe starts there.
      Swipe(driver_, AwaitClearSight({to, from}), CellPoint(to));
    }
    // A jump costs no move, so a board that has stopped waiting also counts as taken, though not
    // while `isSwitching` is still set.
    const auto isTaken = [&] {
      return Match().m_CSD.limit_Move < movesBefore ||
             (!Match().isSwitching && !Match().IsWaitingForPlayer());
    };
    if (!driver_.RunUntil(isTaken, kSwapSeconds)) {
      throw Failure(
          fmt::format("the move from ({}, {}) to ({}, {}) has no effect", from.x, from.y, to.x, to.y));
    }
  }

  /// Waits until a press on each of the cells would reach its piece. Returns the last one's point.
  Vec2 AwaitClearSight(std::initializer_list<Point> cells) {
    const auto isClear = [&] {
      // Built anew for each check, because what lies over a cell changes while things move.
      const HitMap hits;
      return std::ranges::all_of(cells, [&](Point cell) {
        const Collider* hit = hits.At(CellPoint(cell));
        return hit && hit->node().Get<Item>();
      });
    };
    const Point last = *std::rbegin(cells);
    if (!driver_.RunUntil(isClear, kMomentSeconds)) {
      throw Failure(fmt::format("something lies over cell ({}, {}) or its neighbour", last.x, last.y));
    }
    return CellPoint(last);
  }

  Driver& driver_;
  Play play_;
};

}  // namespace

Play PlayStage(Driver& driver) {
  // Comes first because the lines after it use the match, which `Match()` dereferences without a
  // check.
  if (!IsInStage()) throw Failure("no stage is on screen");
  driver.Resume();
  if (Match().m_MatchState == MatchState::PrepareGame) CloseGoalPopup(driver);
  return Bot(driver).Run();
}

void FollowTutorial(Driver& driver, const std::function<void()>& onPage) { Bot(driver).RunTutorial(onPage); }

}  // namespace velmorra::playtest
