/*
 * Checks scrolling by hand, by wheel and by code, and the reuse of a few rows for a long list. The
 * fixture spawns the view before its constructor resets the position, so tests start at the top.
 * Gestures are fed in frame by frame, because the speed at release decides whether the view
 * coasts. Raising the view's y brings later rows into sight.
 */
#include "engine/draw/layer.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/wrap_content.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

constexpr Vec2 kMiddle = Engine::kPortrait / 2.f;

/// A view 400 high on ten rows of 100: it scrolls from y = 150 to y = 750.
class ScrollViewTest : public EngineTest {
 protected:
  ScrollViewTest() { view.ResetPosition(); }

  float Y() const { return view.node().localPosition.y; }
  void Rest() {
    // A failed assertion here ends only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return !view.IsMoving(); }));
  }

  /// Presses in the middle and moves upwards, 20 units a frame.
  void Pull(float distance) {
    engine->input().PointerDown(kMiddle);
    const float frames = std::abs(distance) / 20;
    for (float i = 1; i <= frames; ++i) {
      // Screen y grows downwards, so a positive distance is subtracted to move up; a negative one
      // pulls down.
      engine->input().PointerMove(kMiddle - Vec2(0, distance * i / frames));
      Step();
    }
  }

  void LetGo() {
    engine->input().PointerUp(engine->input().PointerPosition());
    Step();
  }

  // The rows reach from 50 down to -950. Their top meets the view's at 200 - 50 = 150, their
  // bottom the lower edge at 950 - 200 = 750.
  ScrollView& view = Spawn(R"({"Layer": {"clipSize": [300, 400]}, "ScrollView": {}, "children": [
    {"name": "Row$i", "repeat": 10, "step": [0, -100], "Sprite": {"size": [200, 100]}, "Button": {}}]})")
                         .Require<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsTheHandWithoutClickingWhileTheClipStays) {
  // At y = 150 the middle of the screen is the border between Row1 and Row2, so both are watched.
  OnClick(view, "Row2", [] { FAIL(); });
  OnClick(view, "Row1", [] { FAIL(); });
  Pull(100);
  // Holding still before letting go takes the speed away, so the view stays where the hand left
  // it.
  RunFor(0.5);
  LetGo();
  Rest();
  EXPECT_NEAR(Y(), 250, 0.5);
  // The clip window moves against the view and so stays in place on the screen.
  EXPECT_NEAR(view.node().Require<Layer>().clipCentre.y, -Y(), 0.01);
  EXPECT_NE(Collider::At(kMiddle + Vec2(140, 190)), nullptr) << "a drag may begin beside the rows";
  EXPECT_EQ(Collider::At(kMiddle + Vec2(0, 210)), nullptr);
}

TEST_F(ScrollViewTest, CoastsAfterAFlingUntilAPressCatchesIt) {
  Pull(100);
  LetGo();
  Step(5);
  EXPECT_GT(Y(), 300);

  engine->input().PointerDown(kMiddle);
  Step();
  const float caught = Y();
  RunFor(1);
  EXPECT_EQ(Y(), caught);
}

TEST_F(ScrollViewTest, GivesAtTheEndsAndSpringsBack) {
  for (const auto& [amount, pull, end] : {std::tuple{0.f, -300.f, 150.f}, {1.f, 300.f, 750.f}}) {
    view.SetDragAmount(amount);
    Pull(pull);
    // Beyond an end the view follows the hand by less than half the pull, and in the same
    // direction.
    EXPECT_THAT((Y() - end) / pull, testing::AllOf(testing::Gt(0), testing::Lt(0.5)));
    LetGo();
    Rest();
    EXPECT_NEAR(Y(), end, 0.01);
  }
}

TEST_F(ScrollViewTest, WheelStopsAtTheEndsButTheGameMayGoBeyond) {
  engine->input().PointerMove(kMiddle);
  engine->input().Wheel(-50);
  Step();
  Rest();
  EXPECT_NEAR(Y(), 750, 0.01);

  view.SpringTo({0, 900});
  Step();
  // One frame must not cover the whole way: the spring moves gradually, and may rest beyond the
  // end at 750.
  EXPECT_LT(Y(), 800);
  Rest();
  EXPECT_EQ(Y(), 900);
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTop) {
  for (size_t i = 2; i < 10; ++i) view.node().Children()[i]->Hide();
  view.SetDragAmount(1);
  EXPECT_NEAR(Y(), 150, 0.01);
}

using WrapContentTest = EngineTest;

TEST_F(WrapContentTest, RowsCoverTheViewWhereverItJumpsAndNeverLeaveTheList) {
  auto& view = Spawn(R"({"Layer": {"clipSize": [300, 400]}, "ScrollView": {}, "children": [
    {"name": "Rows", "WrapContent": {"itemSize": 100, "minIndex": -74},
     "children": [{"name": "Row$i", "repeat": 6}]}]})")
                   .Require<ScrollView>();
  // No row has a real index of 1, so one that was never filled would stand out.
  std::vector<int> shown(6, 1);
  int calls = 0;
  view.Child<WrapContent>("Rows").onInitializeItem = [&](Node& row, int wrapIndex, int realIndex) {
    EXPECT_EQ(row.localPosition.y, realIndex * 100);
    shown.at(wrapIndex) = realIndex;
    ++calls;
  };

  // At y = 3050 the view shows rows -29 to -32, and the six rows cover one more on each side. Near
  // the ends they stop at 0 and -74 instead.
  const std::pair<float, int> jumps[] = {{150, 0}, {3050, -28}, {99999, -69}, {-500, 0}, {1050, -8}};
  for (const auto& [y, top] : jumps) {
    view.MoveTo({0, y});
    Step();
    EXPECT_THAT(shown, testing::UnorderedElementsAre(top, top - 1, top - 2, top - 3, top - 4, top - 5)) << y;
  }

  calls = 0;
  view.MoveTo({0, 1150});
  Step(3);
  // Moving on by one row changes a single one: -8 leaves the top and -14 joins at the bottom.
  EXPECT_EQ(calls, 1);

  view.SetDragAmount(1);
  // The last row ends at -7450, and 7450 - 200 = 7250.
  EXPECT_EQ(view.node().localPosition.y, 7250);
}

}  // namespace
}  // namespace velmorra
