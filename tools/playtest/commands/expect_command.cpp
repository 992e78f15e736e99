// `expect PATH TEST VALUE` checks a member of the state:
//
//     expect gold == 120
//     expect popups has PausePopup
//     expect board/goals/0/count < 3
//
// VALUE is JSON, or else a plain text.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "playtest/state.h"

namespace velmorra::playtest {
namespace {

/// Lets `expect labels has 7` find the text "7".
bool Same(const Json& actual, const Json& wanted) {
  // A wanted text is dumped with its quotes around it, so the second test serves values such as 7
  // or true.
  return actual == wanted || (actual.is_string() && actual == wanted.dump());
}

bool Has(const Json& list, const Json& wanted) {
  // A member that is not a list fails "lacks" as well as "has", so a wrong path cannot pass as an
  // absence.
  if (!list.is_array()) throw Failure(list.dump() + " is not a list");
  return std::any_of(list.begin(), list.end(), [&](const Json& element) { return Same(element, wanted); });
}

bool Holds(const Json& actual, const std::string& test, const Json& wanted) {
  if (test == "==") return Same(actual, wanted);
  if (test == "!=") return !Same(actual, wanted);
  if (test == "has") return Has(actual, wanted);
  if (test == "lacks") return !Has(actual, wanted);
  // Text on either side makes get throw, which fails the line.
  if (test == "<") return actual.get<double>() < wanted.get<double>();
  if (test == "<=") return actual.get<double>() <= wanted.get<double>();
  if (test == ">") return actual.get<double>() > wanted.get<double>();
  if (test == ">=") return actual.get<double>() >= wanted.get<double>();
  throw Failure(fmt::format("there is no test \"{}\"; use == != < <= > >= has lacks", test));
}

const Command kExpect("expect", [](Call& call) {
  const std::string path = call.Word();
  const std::string test = call.Word();
  const std::string value = call.Rest();
  // 120 is taken as a number, while PausePopup is not valid JSON and stays a text. Quotes force a
  // text: "120" does not equal the number 120.
  const Json wanted = Json::accept(value) ? Json::parse(value) : Json(value);

  const Json state = ReadState(call.driver);
  const Json::json_pointer member("/" + path);
  // Has to come before the lookups below, because operator[] on a const Json must not be asked for
  // a member that is missing.
  if (!state.contains(member)) throw Failure("the state has no " + path);
  if (!Holds(state[member], test, wanted)) {
    throw Failure(fmt::format("expected {} {} {}, but it is {}", path, test, value, state[member].dump()));
  }
});

}  // namespace
}  // namespace velmorra::playtest
