/*
 * Checks the guards around automatic play. The watchdog tests start on the map, spoil one thing
 * and expect a Failure whose message names it. The last test runs jobs in workers and lets one of
 * them die.
 */
#include <csignal>

#include "board/turn/match_manager.h"
#include "core/game_manager.h"
#include "playtest/monkey/watchdog.h"
#include "playtest/workers.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using namespace playtest;
using testing::HasSubstr;
using testing::ThrowsMessage;

class WatchdogTest : public MapTest {
 protected:
  WatchdogTest() { StartOnMap(0); }

  void WatchForLong() {
    Watchdog watchdog(driver);
    // One watchdog makes all the checks with no action between them, so whatever it keeps from one
    // check to the next stays in play.
    for (int action = 0; action < 100; ++action) watchdog.Check();
  }
};

TEST_F(WatchdogTest, TellsADeadScreenFromOneThatIsLeftAlone) {
  EXPECT_NO_THROW(WatchForLong());
  driver.engine().root().Hide();
}

TEST_F(WatchdogTest, FindsANegativeBalance) {
  GameManager::Instance->GameData.MyItemCnt[1] = -1;
  EXPECT_THAT([this] { WatchForLong(); }, ThrowsMessage<Failure>(HasSubstr("negative")));
}

TEST_F(WatchdogTest, FindsABoardThatNeverSettles) {
  Play("start 1");
  // While the input is held the board does not count as settled, so AwaitBoard gives up with a
  // Failure.
  MatchManager::Instance->HoldInput();
  EXPECT_THAT([this] { AwaitBoard(driver); }, ThrowsMessage<Failure>(HasSubstr("does not settle")));
}

TEST(WorkersTest, ACrashIsReportedAndTheOtherJobsGoOn) {
  const auto run = [](int job) {
    // SIGKILL cannot be caught, so this job ends without handing back any text.
    if (job == 1) std::raise(SIGKILL);
    // More than a pipe holds.
    return std::string(100'000, 'a' + job);
  };
  std::vector<std::string> ends(3);
  RunInWorkers(3, 2, 10, run,
               [&](int job, const JobResult& result) { ends[job] = result.crash + result.text; });
  // Jobs 0 and 2 must come back whole and without a crash text. Job 1 is given as a word, since
  // calling run(1) here would kill the test itself.
  EXPECT_THAT(ends, testing::ElementsAre(run(0), "Killed", run(2)));
}

}  // namespace
}  // namespace velmorra
