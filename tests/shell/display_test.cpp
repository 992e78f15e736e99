/*
 * Exercises the display components in a bare engine: motion paths, arched text, masks, objects
 * shown in turn and clouds. Each test spawns a small scene from JSON, lets time run and reads
 * positions, glyph corners or colliders. The components have to be registered under the names the
 * JSON uses before anything is spawned, which the fixture's constructor does.
 */
#include "engine/draw/mesh.h"
#include "engine/ui/label.h"
#include "shell/display/arched_text.h"
#include "shell/display/cloud.h"
#include "shell/display/motion_path.h"
#include "shell/display/small_behaviours.h"
#include "shell/display/ui_mask.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

class DisplayTest : public EngineTest {
 protected:
  DisplayTest() {
    ComponentRegistry& registry = engine->components();
    registry.Add<MotionPath>("MotionPath");
    registry.Add<FollowMotionPath>("FollowMotionPath");
    registry.Add<ArchedText>("ArchedText");
    registry.Add<UIMask>("UIMask");
    registry.Add<ObjectControl>("ObjectControl");
    registry.Add<Cloud>("Cloud");
  }
};

// The sections are 60, 160 and 180 long, so a follower that gave each the same time would change
// speed. At 100 a second the whole 400 takes four seconds, and after five it must rest at the end
// and have switched itself off.
TEST_F(DisplayTest, AFollowerKeepsItsSpeedOverUnevenSections) {
  Node& path =
      Spawn(R"({"pos": [0, 50], "MotionPath": {"controlPoints": [[0, 0], [60, 0], [220, 0], [400, 0]]},
                         "children": [{"name": "Cart", "FollowMotionPath": {"motionPath": "Track", "speed": 100}}],
                         "name": "Track"})");
  const Node& cart = path.Child("Cart");
  for (int second = 1; second <= 3; ++second) {
    RunFor(1);
    EXPECT_NEAR(cart.Position().x, 100 * second, 3);
  }
  RunFor(2);
  EXPECT_NEAR(glm::distance(cart.Position(), Vec3(400, 50, 0)), 0, 0.01);
  EXPECT_FALSE(cart.Require<FollowMotionPath>().IsEnabled());

  const MotionPath& track = path.Require<MotionPath>();
  EXPECT_EQ(track.truckPoints[2], Vec3(360, 30, 0));
  EXPECT_EQ(track.truckPoints[3], Vec3(260, 30, 0));
  // The value is a share of the length, 220 / 400 = 0.55, and not the share of points passed,
  // which would be 2 / 3.
  EXPECT_NEAR(track.GetNormalizedUV(2), 0.55, 0.001);
}

TEST_F(DisplayTest, AFollowerWrapsBackwardsRoundAClosedPath) {
  Node& path =
      Spawn(R"({"name": "Track", "MotionPath": {"controlPoints": [[9, 0], [0, 9], [-9, 0], [0, -9], [9, 0]]},
      "children": [{"name": "Cart", "FollowMotionPath": {"motionPath": "Track", "speed": -1, "loop": true}}]})");
  // The path closes because its last point repeats the first. Going back 0.1 from the start wraps
  // to just under 1.
  RunFor(0.1);
  EXPECT_TRUE(path.Require<MotionPath>().looping);
  EXPECT_GT(path.Child("Cart").Require<FollowMotionPath>().uv, 0.99);
  EXPECT_NEAR(path.Child("Cart").Rotation(), -90, 15);
}

TEST_F(DisplayTest, ArchedLettersRiseAndLeanLikeMirrorImages) {
  Label& label = Spawn(R"({"Label": {"text": "x"}, "ArchedText": {}})").Require<Label>();
  // The text changes after the label was spawned, so the new letters have to be bent as well.
  label.SetText("ooo");
  Step();
  const std::vector<Glyph>& glyphs = label.Layout().glyphs;
  // The height difference between two corners of a letter: positive where it climbs towards the
  // middle, negative where it falls away. The middle letter rises by 25 without leaning.
  const auto lean = [&](int i) { return glyphs[i].corners[3].y - glyphs[i].corners[0].y; };
  EXPECT_NEAR(glyphs[1].corners[0].y - glyphs[1].baseline, 25, 0.1);
  EXPECT_GT(lean(0), 1);
  EXPECT_NEAR(lean(0), -lean(2), 0.1);

  label.node().Hide();
  // Hiding the label takes the arch away, and the letters are back on the baseline.
  EXPECT_EQ(label.Layout().glyphs[1].corners[0].y, label.Layout().glyphs[1].baseline);
}

TEST_F(DisplayTest, AMaskShapesItsHoleAndItsTouchBox) {
  Node& window = Spawn(R"({"Mask": {}, "UIMask": {"size": 70}})");
  UIMask& mask = window.Require<UIMask>();
  // The left edge moves out by 10 and the top by 30, so the 70 square becomes 70 + 10 wide and 70
  // + 30 high, and the node moves to the new corner.
  mask.ReshapeBounds({-10, 0, 0}, {0, 30, 0});
  EXPECT_EQ(window.Position(), Vec3(-10, 0, 0));
  EXPECT_EQ(window.Require<Mask>().Bounds().max, Vec2(80, 100));
  // This point lies inside the new 80 by 100 but outside the old square, so the touch box must
  // have grown too. Screen y runs downwards, hence the minus.
  const Vec2 inside = ScreenPoint(window) + Vec2(75, -95);
  EXPECT_NE(Collider::At(inside), nullptr);

  mask.createBoxCollider = false;
  // Building again has to remove the box that is already there, not merely skip making one.
  mask.Build();
  EXPECT_EQ(Collider::At(inside), nullptr);
}

TEST_F(DisplayTest, ObjectsShowInTurnAndAMissingOneTakesNoTime) {
  Node& group = Spawn(
      R"({"ObjectControl": {"m_ListObj": ["A", null, "B"]}, "children": [{"name": "A"}, {"name": "B"}]})");
  EXPECT_TRUE(group.Child("A").IsShown());
  EXPECT_FALSE(group.Child("B").IsShown());
  // B has to be up by now, so the null before it may not use a turn of its own.
  RunFor(0.12);
  EXPECT_TRUE(group.Child("B").IsShown());
  group.Hide();
  EXPECT_FALSE(group.Child("A").IsActive());
}

TEST_F(DisplayTest, CloudsDriftTheirWayAndStop) {
  Node& clouds =
      Spawn(R"({"Cloud": {"cloudlist": ["0", "1", "2"]}, "children": [{"name": "$i", "repeat": 3}]})");
  RunFor(70);
  const Cloud& cloud = clouds.Require<Cloud>();
  // Either direction is accepted, so the sign is read from the component. The drift is measured
  // from its own starting point and ends 700 away.
  EXPECT_NEAR(clouds.localPosition.x - cloud.startpos.x, cloud.dir == 1 ? 700 : -700, 0.5);
}

}  // namespace
}  // namespace velmorra
