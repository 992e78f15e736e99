/*
 * Checks the components that place their object: grids, anchors, stretching and tweeners. Each
 * test spawns a small scene, lets it run where time matters, and compares local positions with
 * values worked out by hand.
 */
#include "engine/draw/graphic.h"
#include "engine/ui/grid.h"
#include "engine/ui/tweeners.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

using PlacingTest = EngineTest;

TEST_F(PlacingTest, GridSkipsHiddenChildrenAndCentresAShortRow) {
  Node& grid = Spawn(R"({"Grid": {"cellWidth": 100, "cellHeight": 50, "columns": 2, "pivot": 0.5},
                         "children": [{"name": "Cell$i", "repeat": 4, "pos": [0, 0, -1]}]})");
  grid.Child("Cell1").Hide();
  Step();
  // The hidden Cell1 leaves no gap, so Cell2 takes the second column and Cell3 is centred alone in
  // the second row. The grid sets x and y but keeps each cell's depth.
  EXPECT_EQ(grid.Child("Cell0").localPosition, Vec3(-50, 25, -1));
  EXPECT_EQ(grid.Child("Cell2").localPosition, Vec3(50, 25, -1));
  EXPECT_EQ(grid.Child("Cell3").localPosition, Vec3(0, -25, -1));
}

TEST_F(PlacingTest, AnchorsAndStretchGoByTheScreenOrTheParent) {
  Node& panel = Spawn(R"({"Sprite": {"size": [200, 100]}, "children": [
    {"name": "Corner", "Anchor": {"side": "TopLeft", "relativeOffset": [0.5, 0], "offset": [0, -8]}},
    {"name": "Edge", "Anchor": {"side": "Right", "inParent": true}, "Label": {}, "Stretch": {"inset": [20, 5]}}]})");
  // The screen is 640 by 1136: -320 + 0.5 * 640 = 0 and 568 - 8 = 560.
  EXPECT_EQ(panel.Child("Corner").localPosition, Vec3(0, 560, 0));
  EXPECT_EQ(panel.Child("Edge").localPosition, Vec3(100, 0, 0));
  // The inset counts on both sides: 200 - 2 * 20 = 160 and 100 - 2 * 5 = 90.
  EXPECT_EQ(panel.Child("Edge").Require<Widget>().Size(), Vec2(160, 90));
}

TEST_F(PlacingTest, TweenersWaitRunInTheirStyleAndStartOverWhenShown) {
  const std::pair<Tweener::Style, float> cases[] = {
      {Tweener::Style::Once, 100}, {Tweener::Style::Loop, 25}, {Tweener::Style::PingPong, 75}};
  for (const auto& [style, afterOneAndAQuarter] : cases) {
    Node& node = Spawn(R"({"TweenPosition": {"to": [100, 0], "delay": 0.5, "duration": 1}})");
    node.Require<TweenPosition>().style = style;
    RunFor(0.5);
    EXPECT_NEAR(node.localPosition.x, 0, 0.1);
    // A run and a quarter after the delay, Loop is a quarter into its second run, and PingPong a
    // quarter of the way back.
    RunFor(1.25);
    EXPECT_NEAR(node.localPosition.x, afterOneAndAQuarter, 0.1);
    node.Hide();
    node.Show();
    EXPECT_EQ(node.localPosition.x, 0);
  }
}

}  // namespace
}  // namespace velmorra
