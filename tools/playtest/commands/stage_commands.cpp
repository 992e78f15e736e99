/*
 * Defines the commands that start a stage, let it settle, and tap or swap its cells.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/base/parse.h"
#include "core/data/data_manager.h"
#include "playtest/command.h"
#include "playtest/stage_play.h"

namespace velmorra::playtest {
namespace {

// Braces evaluate left to right, so the first integer is x; parentheses would leave the order
// open.
Point ReadCell(Call& call) { return {call.Integer(), call.Integer()}; }

const Command kStart("start", [](Call& call) {
  const std::string which = call.Rest();
  // A text that parses as a number is a stage number, and any other text names a stage file.
  if (const std::optional<int> number = ParseNumber<int>(which)) return StartStage(call.driver, *number);
  std::optional<Stage> stage = DataManager::LoadStageFile(which);
  if (!stage) throw Failure(fmt::format("the stage file \"{}\" cannot be played", which));
  StartStage(call.driver, std::move(*stage));
});

const Command kSettle("settle", [](Call& call) { Settle(call.driver); });

const Command kTapCell("tap-cell", [](Call& call) { call.driver.Tap(CellPoint(ReadCell(call))); });

const Command kSwap("swap", [](Call& call) {
  const Point from = ReadCell(call);
  const Point to = ReadCell(call);
  // The points go into the reply before the swap is played.
  for (const Vec2 point : {CellPoint(from), CellPoint(to)})
    call.reply["points"].push_back({point.x, point.y});
  SwapCells(call.driver, from, to);
});

}  // namespace
}  // namespace velmorra::playtest
