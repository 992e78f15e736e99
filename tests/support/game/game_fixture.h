#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/command.h"
#include "playtest/screen.h"

namespace velmorra {

/// The whole game under the playtest driver, on a throwaway save folder. An error line that the test does not
/// take fails it.
///
///     TEST_F(ShopTest, SellsABooster) {
///       Launch([] { SecurityPrefs::SetInt("MyGold", 500); });
///       Play(R"(boot
///               tap WorldMap/Shop
///               expect popups has ShopPopup)");
///       EXPECT_EQ(Gold(), 500);
///     }
class GameTest : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  GameTest();
  ~GameTest() override;

  /// Starts the game, or quits it and starts it again on the same save folder. `seedStore` runs before the
  /// first frame. Set `driver.gameOptions`, the clock and the settings before this.
  void Launch(const std::function<void()>& seedStore = {});
  void Restart() { Launch(); }
  /// Lays this JSON over the shipped settings, from the next launch on.
  void UseSettings(std::string_view json);

  /// Runs the lines of a script, after launching the game if nothing has yet. One that fails ends the test.
  void Play(std::string_view script);
  /// Runs one line that may fail, and returns its error; empty when it succeeds.
  std::string ErrorOf(std::string_view line);

  /// What `state` prints; using it takes <nlohmann/json.hpp>. The others pick a member by a path such as
  /// "board/moves".
  playtest::Json State();
  int64_t Number(const std::string& path);
  std::string Text(const std::string& path);
  Texts List(const std::string& path);

  Texts Buttons() { return List("buttons"); }
  Texts Labels() { return List("labels"); }
  Texts Popups() { return List("popups"); }
  int64_t Gold() { return Number("gold"); }

  /// The error lines since the last call.
  Texts TakeErrors() { return std::exchange(errors_, {}); }

  /// Every line logged, of any level.
  Texts logLines;
  playtest::Driver driver{{}};

 private:
  playtest::Json Member(const std::string& path);

  Texts errors_;
  bool launched_ = false;
};

}  // namespace velmorra
