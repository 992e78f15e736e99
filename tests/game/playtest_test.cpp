/*
 * Checks the script language and the driver that the other game tests stand on. One test feeds in
 * lines that must fail and looks for the reason in the message; the others follow the clock and
 * the stored preferences across pauses, restarts and kills.
 */
#include "engine/platform/prefs.h"
#include "support/game/game_fixture.h"

namespace velmorra {
namespace {

using testing::HasSubstr;
using PlaytestTest = GameTest;

TEST_F(PlaytestTest, ALineThatCannotBeDoneSaysWhy) {
  const std::pair<const char*, const char*> kLines[] = {
      {"dance", "no command"},
      {"wait", "missing"},
      {"wait 1s", "not a number"},
      {"wait nan", "not a number"},
      {"wait -1", "negative"},
      {"back twice", "no use for"},
      {"tap Nowhere/Nothing", "no button"},
      {"shot /no/such/folder/shot.png", "cannot write"},
      {"expect scene == Moon", "but it is \"Intro\""},
      {"expect errors > 0", "but it is 0"},
      {"expect popups has ShopPopup", "but it is []"},
      {"expect weather == fine", "has no weather"},
  };
  for (const auto& [line, error] : kLines) EXPECT_THAT(ErrorOf(line), HasSubstr(error)) << line;
  // Blanks around the command, a trailing comment and a carriage return are all ignored.
  EXPECT_EQ(ErrorOf("  wait 0  # a comment\r"), "");
}

TEST_F(PlaytestTest, TheClockFollowsFramesPausesAndRestarts) {
  Launch();
  const DateTime start = LocalNow();
  Play("wait 0.5\n clock 3600\n pause\n wait 10\n clock -0.5");
  // Waiting counts during a pause too, and the clock can go back: 0.5 + 3600 + 10 - 0.5 = 3610.
  EXPECT_EQ(LocalNow().SecondsSince(start), 3610);
  Restart();
  EXPECT_GT(LocalNow().SecondsSince(start), 3610);
}

TEST_F(PlaytestTest, TheStoreOutlivesAKill) {
  Launch([] { Prefs::Get().SetInt("kept", 1); });
  // No frame runs between this write and the kill, so it must be lost, while the value set during
  // the launch is kept.
  Prefs::Get().SetInt("after the last frame", 1);
  driver.Kill();
  Launch();
  EXPECT_TRUE(Prefs::Get().HasKey("kept"));
  EXPECT_FALSE(Prefs::Get().HasKey("after the last frame"));
}

}  // namespace
}  // namespace velmorra
