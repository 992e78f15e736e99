/*
 * Collects the functions that static objects register and calls them in turn to fill one JSON
 * object.
 */
#include "playtest/state.h"

#include <nlohmann/json.hpp>

namespace velmorra::playtest {
namespace {

auto& Parts() {
  // Made on first use, so parts in other files can register before this file's own statics exist.
  static std::vector<StatePart::Body> parts;
  return parts;
}

const Command kState("state", [](Call& call) { call.reply.update(ReadState(call.driver)); });

}  // namespace

StatePart::StatePart(Body body) { Parts().push_back(body); }

Json ReadState(Driver& driver) {
  Json state = {{"scene", driver.engine().sceneName()}};
  for (const StatePart::Body part : Parts()) part(driver, state);
  state["links"] = driver.host().openedLinks;
  state["errors"] = driver.ErrorCount();
  return state;
}

}  // namespace velmorra::playtest
