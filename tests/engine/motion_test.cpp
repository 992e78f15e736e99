/*
 * Runs tweens, sequences, curves and an animator, and compares positions, states and callback
 * frames with values worked out by hand. The MotionTest cases act on nodes and advance them
 * through Step or RunFor at 60 frames a second, so 0.1 seconds is 6 frames. Easing and curves are
 * plain functions of their input and need no engine.
 */
#include "engine/motion/animator.h"
#include "engine/motion/curve.h"
#include "engine/motion/tween.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

using namespace tween;

class MotionTest : public EngineTest {
 protected:
  Node& node = root().AddChild("Mover");
};

TEST_F(MotionTest, TweensAreWhereTheirSettingsPutThem) {
  // Every case moves x from 2 to 10 with a duration of 1. Out-quad has covered three quarters at
  // half time: 2 + 6 = 8. Speed-based, the 1 means one unit a second, so 3 seconds reach 5. The
  // endless yoyo is a quarter into its sixth pass, which runs backwards: 10 - 2 = 8. Incremental
  // loops add 8 each: 2 + 24 = 26.
  const struct {
    const char* name;
    std::function<void(Tween)> setUp;
    double seconds;
    float x;
  } cases[] = {
      {"out-quad by default", [](Tween) {}, 0.5, 8},
      {"delay", [](Tween t) { t.SetEase(Ease::Linear).SetDelay(1); }, 1.5, 6},
      {"relative", [](Tween t) { t.SetRelative(); }, 2, 12},
      {"speed", [](Tween t) { t.SetEase(Ease::Linear).SetSpeedBased(); }, 3, 5},
      {"restart", [](Tween t) { t.SetEase(Ease::Linear).SetLoops(3); }, 1.25, 4},
      {"yoyo", [](Tween t) { t.SetLoops(2, LoopType::Yoyo); }, 3, 2},
      {"endless yoyo", [](Tween t) { t.SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo); },
       5.25, 8},
      {"incremental", [](Tween t) { t.SetLoops(3, LoopType::Incremental); }, 4, 26},
  };
  for (const auto& [name, setUp, seconds, x] : cases) {
    // The endless tween of an earlier case would otherwise go on moving the node.
    Kill(node);
    node.localPosition.x = 2;
    setUp(LocalMoveX(node, 10, 1));
    RunFor(seconds);
    EXPECT_NEAR(node.localPosition.x, x, 1e-3) << name;
  }
}

TEST_F(MotionTest, ASequenceRunsItsPartsAndCallbacksOnTimeInEveryLoop) {
  std::vector<int64_t> frames;
  const auto note = [&] { frames.push_back(Time::Frame()); };
  Sequence(node)
      .AppendCallback(note)
      .Append(LocalMoveX(node, 4, 0.1f).SetEase(Ease::Linear))
      .AppendInterval(0.1f)
      .Append(LocalMoveX(node, 8, 0.1f).OnComplete(note))
      .Insert(0.05f, LocalMoveY(node, 1, 0.1f))
      .SetLoops(2)
      .OnComplete(note);
  // A loop takes 0.3 seconds, or 18 frames, as the inserted move fits inside it. Frame 21 is 3
  // frames into the second loop: x is halfway to 4 again, and the inserted move is just about to
  // start from 0.
  Step(21);
  EXPECT_NEAR(node.localPosition.x, 2, 1e-3);
  EXPECT_NEAR(node.localPosition.y, 0, 1e-3);
  Step(30);
  EXPECT_EQ(node.localPosition, Vec3(8, 1, 0));
  // In order: the first callback, the second move's end, both again in loop two, then the whole
  // sequence's end in the same frame as its last move.
  EXPECT_THAT(frames, testing::ElementsAre(1, 18, 19, 36, 36));
}

TEST_F(MotionTest, TweensGoOnHiddenAndAreKilledOrCompletedByTargetOrDieWithIt) {
  int completions = 0;
  const auto count = [&] { ++completions; };
  node.Hide();
  ScaleTo(node, 2, 0.1f).OnComplete(count);
  Step(6);
  EXPECT_EQ(completions, 1);

  Sequence(node).AppendInterval(5).Append(ScaleTo(node, 3, 1)).AppendCallback(count).OnComplete(count);
  // Completing jumps to the end at once but still runs the callback and OnComplete, hence 1 + 2
  // completions.
  Complete(node);
  EXPECT_EQ(node.localScale, Vec3(3));
  EXPECT_EQ(completions, 3);

  // The first callback kills the sequence that is running it, along with the separate scale tween;
  // nothing of either may be counted afterwards.
  Sequence(node).AppendCallback([&] { Kill(node); }).AppendCallback(count).OnComplete(count);
  ScaleTo(node, 4, 0.1f).OnComplete(count);
  Step(10);
  EXPECT_FALSE(IsTweening(node));

  // The sequence belongs to the root, but the tween inside it targets the destroyed node and must
  // neither touch it nor complete.
  Sequence(root()).Append(ScaleTo(node, 5, 0.1f).OnComplete(count));
  node.Destroy();
  Step(10);
  EXPECT_EQ(completions, 3);
}

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOne) {
  for (const Ease ease : ValuesOf<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      // Steps of a thousandth may change the result by 0.02 at most, which leaves room for steep
      // eases but not for a jump.
      ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.02)
          << NameOf(ease) << " at " << i;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::InQuart, 0.5f), 0.0625f);
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST(CurveTest, PassesThroughItsKeysAndIsLevelOutsideThem) {
  Curve curve;
  // Keys arrive out of order, and the second one at time 1 must not replace the first.
  for (const Vec2 key : {Vec2(2, 4), Vec2(0, 0), Vec2(1, 2), Vec2(1, 99)}) curve.AddKey(key.x, key.y);
  for (const Vec2 point : {Vec2(-1, 0), Vec2(0.25f, 0.5f), Vec2(1, 2), Vec2(9, 4)}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y);
  }
}

TEST_F(MotionTest, AnAnimatorFollowsItsFlagsFiresEventsAndIsResetByHiding) {
  Node& popup = Spawn(R"({"pos": [0, 5], "Animator": {"controller": {
      "start": "Open",
      "states": {"Open": {"tracks": [{"channel": "Zoom", "keys": [[0, 0.5], [0.1, 1]]}], "next": "Idle"},
                 "Idle": {"length": 1, "loop": true},
                 "Close": {"tracks": [{"channel": "Offset", "keys": [[0, 0], [0.2, [0, -100], "Linear"]]}],
                           "events": [{"time": 0.2, "name": "Closed"}]}},
      "transitions": [{"to": "Close", "when": {"CLOSING": true}}]}}})");
  Animator& animator = popup.Require<Animator>();
  animator.On("Closed", [&] { popup.Hide(); });
  // The start state applies its first key at once, before any step.
  EXPECT_EQ(popup.localScale.x, 0.5f);
  Step(6);
  EXPECT_EQ(animator.State(), "Idle");

  animator.SetBool("CLOSING", true);
  Step(7);
  // Of the 7 frames one goes to the change of state and 6 to the track, half of its 0.2 seconds: 5
  // - 50 = -45, as the offset adds to the node's own position.
  EXPECT_NEAR(popup.localPosition.y, -45, 1e-2);
  Step(6);
  EXPECT_FALSE(popup.IsShown());
  // Hiding has undone the offset, and it must clear CLOSING too, or the popup would head for Close
  // when shown again.
  EXPECT_EQ(popup.localPosition.y, 5);
  popup.Show();
  Step();
  EXPECT_EQ(animator.State(), "Open");
}

}  // namespace
}  // namespace velmorra
