/*
 * Checks three shell rules at the values where their answer changes: the text for a number of
 * seconds, the step of a counter and the land of a stage.
 */
#include <gtest/gtest.h>

#include "shell/map/lands.h"
#include "shell/rewards/gold_counter.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

TEST(ShellRules, TimesGainTheirHoursAtAnHour) {
  // 86,400 seconds stay 24:00:00, because hours run on past a day.
  const std::pair<int, std::string_view> cases[] = {
      {59, "00:59"}, {3599, "59:59"}, {3600, "01:00:00"}, {86'400, "24:00:00"}, {360'061, "100:01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeManager::MakeTimeFromSecond(seconds), text);
}

TEST(ShellRules, ACountUpQuickensAtEachThreshold) {
  // The amount itself already takes the larger step; one less does not.
  for (const int amount : {100, 500, 5'001, 50'000, 500'000}) {
    EXPECT_LT(GoldCounter::StepFor(amount - 1), GoldCounter::StepFor(amount)) << amount;
  }
}

TEST(ShellRules, LandsChangeWithARowAndContinueOffTheMap) {
  const std::pair<int, std::string_view> cases[] = {{-3, "meadow"},  {28, "meadow"}, {29, "orchard"},
                                                    {60, "orchard"}, {61, "candy"},  {9999, "starry"}};
  for (const auto& [stage, land] : cases) EXPECT_EQ(LandOfStage(stage), land) << stage;
}

}  // namespace
}  // namespace velmorra
