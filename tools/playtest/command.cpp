/*
 * Turns one line of a script into a call of a registered command and a JSON reply. Command objects
 * enter their bodies in a shared table as they are constructed; RunLine strips the comment, and
 * Run takes the first word as the name and lets the body take its arguments from the same Call.
 * Exceptions derived from std::exception that are thrown on the way end up as the reply's error.
 */
#include "playtest/command.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <map>

namespace velmorra::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
/// Beyond this a number is a slip, and would overflow a count of frames or a screen point.
constexpr double kLargestNumber = 1e12;

// The table is built on first use, because commands are globals in several files and the order in
// which those are constructed is not fixed.
auto& Commands() {
  static std::map<std::string, Command::Body> commands;
  return commands;
}

std::string_view Trimmed(std::string_view text) {
  // For text that is all blanks the min keeps the prefix within bounds, and below npos + 1 wraps
  // to 0, which gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// A "#" inside a word, as in a file's name, starts no comment.
std::string_view WithoutComment(std::string_view line) {
  for (size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '#' && (at == 0 || kBlanks.find(line[at - 1]) != kBlanks.npos)) return line.substr(0, at);
  }
  return line;
}

template <class T>
T ParseNumber(const std::string& word, std::string_view kind) {
  T value{};
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // The whole word has to be used up, so "12px" fails, as does "1.5" for a whole number. The
  // comparison also turns away "inf" and "nan".
  if (result.ec == std::errc() && result.ptr == end && std::fabs(value) <= kLargestNumber) return value;
  throw Failure(fmt::format("\"{}\" is not {}", word, kind));
}

void Run(Call& call) {
  const std::string name = call.Word();
  const auto command = Commands().find(name);
  if (command == Commands().end()) throw Failure(fmt::format("there is no command \"{}\"", name));
  command->second(call);
  // This is known only after the body has run, so what the command did stays done although the
  // line fails.
  if (!call.AtEnd()) throw Failure(fmt::format("{} has no use for \"{}\"", name, call.Rest()));
}

}  // namespace

Call::Call(Driver& driver, std::string_view arguments, Json& reply)
    : driver(driver), reply(reply), rest_(Trimmed(arguments)) {}

std::string Call::Word() {
  if (AtEnd()) throw Failure("an argument is missing");
  const std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
  rest_ = Trimmed(rest_.substr(word.size()));
  return word;
}

double Call::Number() { return ParseNumber<double>(Word(), "a number"); }

int Call::Integer() { return ParseNumber<int>(Word(), "a whole number"); }

Vec2 Call::Point() {
  // Read in a statement of its own, since C++ does not fix the order in which the arguments of one
  // call are evaluated.
  const double x = Number();
  return Vec2(x, Number());
}

std::string Call::Rest() {
  if (AtEnd()) throw Failure("an argument is missing");
  return std::string(std::exchange(rest_, {}));
}

Command::Command(const char* name, Body body) {
  // For a command defined as a global this throws before main, which ends the program at once.
  if (!Commands().emplace(name, body).second)
    throw std::logic_error(fmt::format("two commands are named {}", name));
}

Json RunLine(Driver& driver, std::string_view line) {
  Json reply = {{"ok", true}};
  Call call(driver, WithoutComment(line), reply);
  if (call.AtEnd()) return nullptr;
  try {
    Run(call);
    if (!driver.IsRunning()) reply["quit"] = true;
  } catch (const std::exception& error) {
    reply["ok"] = false;
    reply["error"] = error.what();
  }
  return reply;
}

void Print(const Json& object) {
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  fmt::print("{}\n", object.dump(-1, ' ', false, Json::error_handler_t::replace));
  std::fflush(stdout);
}

}  // namespace velmorra::playtest
