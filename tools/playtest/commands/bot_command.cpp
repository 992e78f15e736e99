/*
 * Adds the bot command, which plays a stage through PlayStage, lets the screen settle, and reports
 * the outcome in the reply.
 */
#include <nlohmann/json.hpp>

#include "playtest/bot/bot.h"
#include "playtest/command.h"
#include "playtest/stage_play.h"

namespace velmorra::playtest {
namespace {

const Command kBot("bot", [](Call& call) {
  const Play play = PlayStage(call.driver);
  Settle(call.driver);
  call.reply["won"] = play.won;
  call.reply["moves_used"] = play.movesUsed;
  call.reply["score"] = play.score;
});

}  // namespace
}  // namespace velmorra::playtest
