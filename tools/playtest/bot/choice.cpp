#include "playtest/bot/choice.h"

#include "playtest/bot/judge.h"

namespace velmorra::playtest {
namespace {

// A player trusts what follows a move less than the move itself: the pieces that fall in may spoil it.
constexpr float kCascadeTrust = 0.5f;
constexpr float kNextMoveTrust = 0.5f;
/// How many of the best moves are thought through when none of them helps a goal.
constexpr size_t kSecondThoughts = 5;

struct Option {
  Move move;
  float worth = 0;
  bool helpsGoal = false;
};

Option Weigh(const Sketch& now, Move move, const Judge& judge) {
  Forecast forecast(now, move);
  Option option{move, judge.WorthOf(forecast.sketch)};
  option.helpsGoal =
      !std::ranges::equal(now.goals, forecast.sketch.goals, {}, &Sketch::Goal::left, &Sketch::Goal::left);
  if (forecast.Cascade()) option.worth = Lerp(option.worth, judge.WorthOf(forecast.sketch), kCascadeTrust);
  return option;
}

/// What the best move gains that `move` sets up.
float GainOfNextMove(const Sketch& now, Move move, const Judge& judge) {
  Forecast forecast(now, move);
  forecast.Cascade();
  const Sketch& then = forecast.sketch;
  if (then.movesLeft <= 0 || then.IsWon()) return 0;

  const float worth = judge.WorthOf(then);
  float gain = 0;
  for (const Move next : FindSwaps(then))
    gain = std::max(gain, judge.WorthOf(Forecast(then, next).sketch) - worth);
  return gain;
}

}  // namespace

std::optional<Move> ChooseMove(const Sketch& now) {
  // A jump costs no move.
  std::vector<Move> moves = FindJumps(now);
  if (moves.empty()) moves = FindSwaps(now);
  if (moves.empty()) return std::nullopt;

  const Judge judge(now);
  std::vector<Option> options;
  for (const Move move : moves) options.push_back(Weigh(now, move, judge));
  std::ranges::stable_sort(options, std::greater(), &Option::worth);

  // Unless the goals call for plans, a player looks ahead only when stuck.
  if (!judge.NeedsPlans())
    options.resize(std::min(options.size(), options.front().helpsGoal ? 1 : kSecondThoughts));
  if (options.size() > 1) {
    for (Option& option : options) option.worth += kNextMoveTrust * GainOfNextMove(now, option.move, judge);
  }
  return std::ranges::max_element(options, {}, &Option::worth)->move;
}

}  // namespace velmorra::playtest
