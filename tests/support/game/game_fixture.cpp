/*
 * Drives the whole game through playtest script lines. Each line passes through ErrorOf, which
 * launches the game if nothing has yet; Play turns the first error into an exception that names
 * the line. The readers take a fresh state at each call, so two of them may see different moments
 * if the game has moved between.
 */
#include "support/game/game_fixture.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "playtest/state.h"

namespace velmorra {

using playtest::Json;

GameTest::GameTest() {
  Log::SetSink([this](Log::Level level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == Log::Level::Error) errors_.emplace_back(line);
  });
}

GameTest::~GameTest() {
  // The game stops before the sink is taken away, because its last lines still belong to this test
  // and the sink points into this object.
  driver.Quit();
  driver.Kill();
  Log::SetSink({});
  EXPECT_THAT(errors_, testing::IsEmpty()) << "The game logged errors that the test did not take";
}

void GameTest::Launch(const std::function<void()>& seedStore) {
  launched_ = true;
  driver.Quit();
  driver.Launch(seedStore);
}

void GameTest::UseSettings(std::string_view json) {
  driver.gameOptions.settingsFile = driver.host().PlayerFolder() + "/test_settings.json";
  std::ofstream(driver.gameOptions.settingsFile) << json;
}

void GameTest::Play(std::string_view script) {
  std::istringstream lines{std::string(script)};
  int number = 1;
  // Blank lines count too, so the number in a failure matches the line's place in the script.
  for (std::string line; std::getline(lines, line); ++number) {
    const std::string error = ErrorOf(line);
    if (!error.empty()) throw playtest::Failure(fmt::format("line {}, `{}`: {}", number, line, error));
  }
}

std::string GameTest::ErrorOf(std::string_view line) {
  if (!launched_) Launch();
  const Json reply = playtest::RunLine(driver, line);
  // A null reply means success with nothing to tell; another reply counts as success if it has no
  // "error" member.
  return reply.is_null() ? "" : reply.value("error", "");
}

Json GameTest::State() { return playtest::ReadState(driver); }

int64_t GameTest::Number(const std::string& path) { return Member(path).get<int64_t>(); }

std::string GameTest::Text(const std::string& path) { return Member(path).get<std::string>(); }

GameTest::Texts GameTest::List(const std::string& path) { return Member(path).get<Texts>(); }

// "board/moves" becomes the pointer "/board/moves". A path that does not exist throws.
Json GameTest::Member(const std::string& path) { return State().at(Json::json_pointer("/" + path)); }

}  // namespace velmorra
