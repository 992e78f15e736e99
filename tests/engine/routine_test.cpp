/*
 * Checks on which frames coroutines and delayed calls go on, and what stops them. A test component
 * records the frame number whenever its routine resumes, and the tests compare the recorded list
 * with the frames worked out by hand. Routines run at once up to their first wait, so one started
 * before any step records frame 0.
 */
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;

/// Notes the frame each time one of its routines goes on.
struct Runner : Component {
  void Note() { frames.push_back(Time::Frame()); }

  Routine Repeat(Wait wait, int times) {
    // Notes times + 1 frames: one at the start and one after each wait.
    for (Note(); times-- > 0; Note()) co_await wait;
  }

  Routine Nested() {
    co_await Repeat(NextFrame(), 1);
    co_await Until([] { return true; });
    Note();
    co_await Until([] { return Time::Frame() >= 5; });
    Note();
  }

  // The pointer is taken by value and so lives in the coroutine's own frame, which makes its use
  // count show whether that frame was freed.
  Routine HideSelf(std::shared_ptr<int> held) {
    co_await NextFrame();
    node().Hide();
    ++*held;
    co_await NextFrame();
    ++*held;
  }

  void OnUpdate() override { RunOnce(inUpdate); }

  std::vector<int64_t> frames;
  Action inUpdate;
};

class RoutineTest : public EngineTest {
 protected:
  Runner& NewRunner() { return root().AddChild("Runner").Add<Runner>(); }
};

TEST_F(RoutineTest, WaitsEndOnTheRightFrameAndCarryNoLeftover) {
  const struct {
    Wait wait;
    float scale;
    std::vector<int64_t> frames;
  } cases[] = {
      {Seconds(0), 1, {1, 2, 3}},         {Seconds(0.1f), 1, {1, 7, 13}},
      {Seconds(0.02f), 1, {1, 3, 5}},     {Seconds(0.1f), 3, {1, 3, 5}},
      {RealSeconds(0.1f), 3, {1, 7, 13}}, {EndOfFrame(), 1, {1, 1, 2}},
      {NextFixedStep(), 1, {1, 2, 3}},    {Seconds(0.1f), 0, {1}},
  };
  // A frame lasts 1/60 s, so 0.1 s takes 6 frames, or 2 at scale 3. A wait of 0.02 s is 1.2 frames
  // and takes 2 each time; carrying the rest over would give 1, 3, 4.
  for (const auto& [wait, scale, frames] : cases) {
    RestartEngine();
    Time::scale = scale;
    Runner& runner = NewRunner();
    runner.inUpdate = [&] { runner.StartRoutine(runner.Repeat(wait, 2)); };
    Step(20);
    EXPECT_EQ(runner.frames, frames) << "a wait of " << wait.seconds << " at scale " << scale;
  }
}

TEST_F(RoutineTest, AwaitedRoutinesAndConditionsCostNoExtraFrame) {
  Runner& runner = NewRunner();
  const RoutineHandle handle = runner.StartRoutine(runner.Nested());
  Step(6);
  EXPECT_THAT(runner.frames, ElementsAre(0, 1, 1, 5));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, HidingAnAncestorStopsRoutinesButNotDelayedCalls) {
  Node& parent = root().AddChild("Parent");
  Runner& runner = parent.AddChild("Runner").Add<Runner>();
  RoutineHandle handle = runner.StartRoutine(runner.Repeat(NextFrame(), 9));
  // 0.05 s is 3 frames; the minus sign tells this entry from those of the routines.
  runner.Invoke(0.05, [&] { runner.frames.push_back(-Time::Frame()); });
  parent.Hide();
  // Started while the parent is hidden, this one must not even note frame 0.
  runner.StartRoutine(runner.Repeat(NextFrame(), 9));
  Step(5);
  parent.Show();
  Step(5);
  handle.Stop();
  EXPECT_THAT(runner.frames, ElementsAre(0, -3));
}

TEST_F(RoutineTest, OneThatHidesItsOwnObjectRunsToItsNextWaitAndIsFreed) {
  Runner& runner = NewRunner();
  const auto steps = std::make_shared<int>(0);
  runner.StartRoutine(runner.HideSelf(steps));
  Step(4);
  EXPECT_EQ(*steps, 1);
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(RoutineTest, DelayedCallsRunInOrderOfTimeUnlessCancelledOrOrphaned) {
  Runner &kept = NewRunner(), &cancelled = NewRunner(), &destroyed = NewRunner();
  std::string heard;
  kept.Invoke(0.012, [&] { heard += 'b'; });
  // Both delays fall within the first frame, so 'a' precedes 'b' although it was added later. The
  // call with no delay, made from inside another, waits for the next frame.
  kept.Invoke(0.01, [&] {
    heard += 'a';
    kept.Invoke(0, [&] { heard += 'c'; });
  });
  cancelled.Invoke(0.01, [&] { heard += 'x'; });
  destroyed.Invoke(0.01, [&] { heard += 'y'; });
  cancelled.CancelInvokes();
  destroyed.node().Destroy();
  Step();
  EXPECT_EQ(heard, "ab");
  Step();
  EXPECT_EQ(heard, "abc");
}

}  // namespace
}  // namespace velmorra
