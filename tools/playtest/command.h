#pragma once

#include <nlohmann/json_fwd.hpp>

#include "playtest/driver.h"

namespace velmorra::playtest {

using Json = nlohmann::ordered_json;

/// One line of a script, being run. What reads its arguments takes them from the left and throws `Failure`.
class Call {
 public:
  Call(Driver& driver, std::string_view arguments, Json& reply);

  std::string Word();
  double Number();
  int Integer();
  Vec2 Point();
  /// All that is left, blanks included.
  std::string Rest();
  bool AtEnd() const { return rest_.empty(); }

  Driver& driver;
  /// The object that the line prints; it already holds "ok".
  Json& reply;

 private:
  std::string_view rest_;
};

/// Defining one of these, in any file of the tool, adds a command to scripts:
///
///     const Command kBack("back", [](Call& call) { call.driver.Back(); });
class Command {
 public:
  using Body = void (*)(Call&);
  Command(const char* name, Body body);
};

/// Runs one line and returns its reply, which holds "error" when it failed; null for a blank line or a
/// comment.
Json RunLine(Driver& driver, std::string_view line);

/// Prints one object on one line of standard output, at once.
void Print(const Json& object);

}  // namespace velmorra::playtest
