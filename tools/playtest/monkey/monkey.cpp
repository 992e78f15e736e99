/*
 * Plays the game at random: Act picks one habit by weight, carries it out, lets a random number of
 * frames pass and then looks for faults. The weights depend on whether a stage is open to play
 * with no popup over it. The choices are drawn from one seeded stream, so adding, removing or
 * reordering a draw changes the rest of the run for a given seed. An action may end the game, and
 * the next Act then launches it again.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>

#include "board/turn/match_manager.h"
#include "core/save/security_prefs.h"
#include "core/settings.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "garden/screen/garden_keys.h"
#include "playtest/bot/choice.h"
#include "playtest/stage_play.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra::playtest {
namespace {

/// The third network's adapter logs a broken video as an error, rightly so when the settings break them all.
bool WasAskedFor(std::string_view error) {
  const auto& modes = Settings::Current().services.standIns;
  const auto mode = modes.find(StandIn::ThirdVideo);
  return mode != modes.end() && mode->second == StandInMode::Fails &&
         error.ends_with("Video failed to show.");
}

bool IsOnBoard() { return IsInStage() && Popups().empty(); }

/// The save of a player who has cleared that many stages, and may be rich or poor.
void StoreCareer(int cleared, Random& random) {
  constexpr int kPurses[] = {0, 150, 3000, 100'000};
  constexpr const char* kAirs[] = {"0", "5000", "1000000000000"};

  int stars = 0;
  // Each cleared stage gets at least one star, and the stored total has to stay the sum of the
  // records.
  for (int stage = 1; stage <= cleared; ++stage) {
    const SSD record{.BestStartCnt = random.Range(1, GameData::kMaxStars + 1)};
    GameData().SSD_Save(stage, record);
    stars += record.BestStartCnt;
  }
  GameData::Store(&GameData::GamePlayFirst, false);
  GameData::Store(&GameData::CurrentStage, cleared);
  GameData::Store(&GameData::MyStar, stars);
  GameData::Store(&GameData::MyGold, random.Pick(kPurses));
  for (int booster = 0; booster < GameData::kBoosterCount; ++booster) GameData().SetItemCover(booster, false);
  SecurityPrefs::SetBool("IsGardenTutorialDone", true);
  SecurityPrefs::SetString(GARDEN_MY_AIR_KEY, random.Pick(kAirs));
}

}  // namespace

// The numbers are the weights on the board and elsewhere, relative to the sum of their column. On
// the board "good move" has 400 of 987, about two picks in five. A weight of 0 rules a habit out,
// which keeps the last four to the board.
const Monkey::Habit Monkey::kHabits[] = {
    {"button", &Monkey::PressButton, 100, 600},   {"two buttons", &Monkey::PressTwoButtons, 15, 60},
    {"tap", &Monkey::TapAnywhere, 40, 90},        {"drag", &Monkey::DragAnywhere, 40, 70},
    {"hold", &Monkey::HoldAndLeave, 30, 30},      {"back", &Monkey::PressBack, 15, 50},
    {"pause", &Monkey::GoAway, 20, 20},           {"clock", &Monkey::MoveClock, 10, 20},
    {"relaunch", &Monkey::Relaunch, 2, 2},        {"idle", &Monkey::Idle, 30, 30},
    {"good move", &Monkey::MakeGoodMove, 400, 0}, {"play on", &Monkey::PlayOn, 25, 0},
    {"swap", &Monkey::SwapAnyCells, 130, 0},      {"tap cell", &Monkey::TapAnyCell, 130, 0},
};

// Its stream is not the game's, which has the same seed.
Monkey::Monkey(Driver& driver, uint64_t seed, int cleared) : driver_(driver), random_(~seed) {
  // The career is written during the launch, since the store is open by then and the first frame
  // has yet to run. With nothing cleared the save stays as it is.
  driver_.Launch([&] {
    if (cleared > 0) StoreCareer(cleared, random_);
  });
}

void Monkey::Act() {
  if (!driver_.IsRunning()) Relaunch();
  const Habit& habit = PickHabit();
  Tell(habit.name);
  (this->*habit.act)();
  Dawdle();

  if (driver_.IsRunning()) {
    // The result is dropped: drawing is done here so that errors logged on the way are caught.
    DrawScene();
    for (const std::string& popup : Popups()) popups_seen_.insert(popup);
    watchdog_.Check();
  }
  // This is outside the check above, so errors logged while the game was quitting count too.
  for (const std::string& error : errors_.Take()) {
    if (!WasAskedFor(error)) throw Failure(error);
  }
}

const Monkey::Habit& Monkey::PickHabit() {
  // A pointer to one of the two weight columns, so the sum and the search below cannot use
  // different ones.
  const auto weight = IsOnBoard() ? &Habit::onBoard : &Habit::elsewhere;
  int total = 0;
  for (const Habit& habit : kHabits) total += habit.*weight;
  int draw = random_.Range(0, total);
  // Takes each weight off the draw until it falls below zero. On the board a draw of 110 leaves 10
  // after "button" (100) and -5 after "two buttons" (15), which is picked. A weight of 0 cannot
  // turn the draw negative, so such a habit is passed over.
  return *std::ranges::find_if(kHabits, [&](const Habit& habit) { return (draw -= habit.*weight) < 0; });
}

/// The next action comes at once, in the middle of an animation, or after it.
void Monkey::Dawdle() {
  constexpr int kLongestFrames[] = {1, 4, 20, 45, 90};
  // The upper end is drawn first and is itself excluded, so short pauses are the more common ones,
  // and an upper end of 1 means no pause at all.
  for (int frames = random_.Range(0, random_.Pick(kLongestFrames)); frames > 0; --frames) driver_.Step();
}

Vec2 Monkey::AnyPoint() { return driver_.engine().screenSize * Vec2{random_.Value(), random_.Value()}; }

Point Monkey::AnyCell() { return Sketch::PlaceOf(random_.Range(0, Sketch::kCells)); }

void Monkey::Tell(const std::string& what) const {
  if (onAction) onAction(what);
}

void Monkey::PressButton() {
  std::vector<NamedButton> buttons = Buttons();
  if (buttons.empty()) return;
  random_.Shuffle(buttons);
  const auto pressesOf = [this](const NamedButton& button) { return presses_[button.name]; };
  // Half of the time the least pressed name wins. A name not seen before counts as 0, and among
  // equals the first is taken, so the shuffle above decides ties.
  const NamedButton& button = OneIn(2) ? buttons.front() : *std::ranges::min_element(buttons, {}, pressesOf);
  ++presses_[button.name];
  Tell("  " + button.name);
  driver_.Tap(button.point);
}

/// Two of the same moment, or one twice, before the screen can answer the first.
void Monkey::PressTwoButtons() {
  // The list is read once, so the second press aims at where a button was before the first took
  // effect.
  const std::vector<NamedButton> buttons = Buttons();
  // The first press may quit the game, after which `input` would throw.
  for (int press = 0; press < 2 && !buttons.empty() && driver_.IsRunning(); ++press) {
    const NamedButton& button = random_.Pick(buttons);
    Tell("  " + button.name);
    driver_.input().PointerDown(button.point);
    driver_.input().PointerUp(button.point);
    if (OneIn(2)) driver_.Step();
  }
  driver_.Step();
}

void Monkey::DragAnywhere() {
  const Vec2 from = AnyPoint();
  driver_.Drag(from, AnyPoint());
}

/// Keeps the pointer down while something else happens.
void Monkey::HoldAndLeave() {
  const std::vector<NamedButton> buttons = Buttons();
  // With no buttons on screen, any point will do.
  const Vec2 point = buttons.empty() || OneIn(2) ? AnyPoint() : random_.Pick(buttons).point;
  driver_.input().PointerDown(point);
  Dawdle();
  if (driver_.IsRunning() && OneIn(2)) driver_.Back();
  Dawdle();
  // Half of the time the pointer comes up somewhere else than it went down. If the game has quit
  // meanwhile there is nothing left to release.
  if (driver_.IsRunning()) driver_.input().PointerUp(OneIn(2) ? point : AnyPoint());
  driver_.Step();
}

void Monkey::GoAway() {
  driver_.Pause();
  // The clock may jump while the game is away, so that it comes back to another time.
  if (OneIn(2)) MoveClock();
  driver_.Resume();
}

void Monkey::MoveClock() {
  constexpr float kLongestSeconds[] = {60, 3600, 86'400, 3 * 86'400, 400 * 86'400};
  // The scale is picked before the time within it. One draw up to 400 days would almost never give
  // a jump of minutes or hours.
  const float seconds = random_.Range(0.f, random_.Pick(kLongestSeconds));
  driver_.MoveClock(OneIn(4) ? -seconds : seconds);
}

void Monkey::Relaunch() {
  // After a Kill the game no longer runs, so Restart goes straight to the launch; otherwise it
  // quits in the ordinary way first.
  if (driver_.IsRunning() && OneIn(2)) driver_.Kill();
  driver_.Restart();
}

void Monkey::Idle() {
  constexpr float kLongestSeconds = 20;
  driver_.Wait(random_.Range(0.f, kLongestSeconds));
  // Whatever the idle time set going on the board has to come to rest without input.
  AwaitBoard(driver_);
}

void Monkey::MakeGoodMove() {
  // PlayOn waits for the board before it calls this, and the stage may be gone by the end of that
  // wait.
  if (!IsInStage()) return;
  const std::vector<Vec2> shown = TutorialManager::Instance->TouchPoints();
  // The tutorial's points come before any move of the bot's own: one point is tapped, and of
  // several the first two make a swipe.
  if (shown.size() == 1) return driver_.Tap(shown[0]);
  if (shown.size() > 1) return Swipe(driver_, shown[0], shown[1]);

  const std::optional<Move> move = ChooseMove(Sketch::OfBoard());
  if (!move) return;
  const Vec2 from = CellPoint(Sketch::PlaceOf(move->from));
  const Vec2 to = CellPoint(Sketch::PlaceOf(move->to));
  // A jump is made with two taps, first on the piece and then on its target; any other move is a
  // swipe.
  if (!move->jump) return Swipe(driver_, from, to);
  driver_.Tap(from);
  // Now and then the monster is left waiting for its target.
  if (!OneIn(3)) driver_.Tap(to);
}

/// Without this few stages would be played to their end.
void Monkey::PlayOn() {
  constexpr int kMostMoves = 50;
  // Plays 1 to 49 moves, and stops early when a popup opens or the stage is left.
  for (int moves = random_.Range(1, kMostMoves); moves > 0 && IsOnBoard(); --moves) {
    AwaitBoard(driver_);
    MakeGoodMove();
  }
}

void Monkey::SwapAnyCells() {
  const Point from = AnyCell();
  const Point step = random_.Pick(kStraights);
  const Point to{from.x + step.x, from.y + step.y};
  // A step from a cell at the edge can lead off the board, and then nothing is done.
  if (MatchManager::Instance->GetBoard(to.x, to.y)) SwapCells(driver_, from, to);
}

void Monkey::TapAnyCell() { driver_.Tap(CellPoint(AnyCell())); }

}  // namespace velmorra::playtest
