/*
 * Spawns small scenes from JSON, draws them and judges the resulting draw list by its vertices,
 * batches and reveals. DrawnVertices flattens the batches in drawing order, and DrawnArea sums the
 * triangles made of them, so a test can check order by colour and clipping by area without
 * rendering any pixels. Time passes only through Step, which the particle test uses to compare
 * watched and unwatched effects.
 */
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/particles.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

using DrawTest = EngineTest;

std::vector<DrawList::Vertex> DrawnVertices() {
  std::vector<DrawList::Vertex> all;
  for (const auto& batch : DrawScene().batches)
    all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
  return all;
}

float DrawnArea() {
  const auto vertices = DrawnVertices();
  float area = 0;
  for (size_t i = 0; i < vertices.size(); i += 3) {
    const Vec2 a = vertices[i + 1].position - vertices[i].position,
               b = vertices[i + 2].position - vertices[i].position;
    // Half the cross product of two edges is a triangle's area; the absolute value makes the
    // winding irrelevant. Shapes that overlap count twice.
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

TEST_F(DrawTest, SortsByLayerThenDistanceThenDepthThenTree) {
  // The red channel holds the expected place in the order, and the nodes are listed nearly
  // backwards so that tree order alone would fail. The layer's node has z 9, which would put it
  // first if distance counted before the layer; z -1 likewise beats a sprite depth of 1. The
  // hidden sprite must add no vertices.
  Spawn(R"({"children": [
      {"Layer": {"depth": 1}, "pos": [0, 0, 9], "Sprite": {"flat": true, "size": 9, "color": "#050000"}},
      {"pos": [0, 0, -1], "Sprite": {"flat": true, "size": 9, "color": "#040000"}},
      {"Sprite": {"flat": true, "size": 9, "depth": 1, "color": "#030000"}},
      {"Sprite": {"flat": true, "size": 9, "color": "#010000"},
       "children": [{"Sprite": {"flat": true, "size": 9, "color": "#020000"}}]},
      {"shown": false, "Sprite": {"flat": true, "size": 9}}]})");
  const auto vertices = DrawnVertices();
  ASSERT_EQ(vertices.size(), 30u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(vertices[i * 6].color[0], i + 1);
}

TEST_F(DrawTest, ClipsMasksFillsAndSlicesCoverTheRightArea) {
  // Most sprites are 100 by 100, so 10,000 in full. The clip leaves 10 by 100, and keepAspect
  // shrinks 100 by 20 to a square of 20. The first two masks overlap into one hole of 30 by 20,
  // which takes 600 once rather than 800; the third lies behind the sprite at z 1 and cuts
  // nothing.
  const std::pair<const char*, float> cases[] = {
      {R"({"Layer": {"clipSize": [10, 500]}, "Sprite": {"flat": true, "size": 100}})", 1000},
      {R"({"Sprite": {"flat": true, "size": 100, "fill": "LeftToRight", "fillAmount": 0.3}})", 3000},
      {R"({"Sprite": {"flat": true, "size": 100, "fill": "Clockwise", "fillAmount": 0.75}})", 7500},
      {R"({"Sprite": {"flat": true, "size": [100, 20], "keepAspect": true}})", 400},
      {R"({"Sprite": {"picture": "ui/panel", "size": [400, 10]}})", 4000},
      {R"({"Sprite": {"flat": true, "size": 100, "masked": true}, "children": [
           {"pos": [0, 0, -1], "Mask": {"size": 20}}, {"pos": [10, 0, -1], "Mask": {"size": 20}},
           {"pos": [-30, 0, 1], "Mask": {"size": 20}}]})",
       9400},
  };
  for (const auto& [json, area] : cases) {
    Node& node = Spawn(json);
    EXPECT_NEAR(DrawnArea(), area, 0.5) << json;
    // The area is that of the whole scene, so each case must be gone before the next is measured.
    node.Destroy();
  }
}

TEST_F(DrawTest, ShapesShareABatchOnlyWhereNoOrderIsLost) {
  Node& row = Spawn(
      R"({"children": [{"repeat": 5, "pos": [-200, 0], "step": [100, 0], "Sprite": {"flat": true, "size": 50},
                                     "children": [{"Sprite": {"picture": "ui/panel", "size": 40}}]}]})");
  // Spread out, the five squares can be drawn together and then the five pictures.
  EXPECT_EQ(DrawScene().batches.size(), 2u);
  // Stacked in one place, every card must cover the one before it, so squares and pictures have to
  // alternate: ten batches.
  for (const auto& card : row.Children()) card->localPosition.x = 0;
  EXPECT_EQ(DrawScene().batches.size(), 10u);
}

// A panel's shapes keep to batches of their own, and a panel within one names the one that it lies within.
TEST_F(DrawTest, APanelThatWaitsForItsPicturesTellsItsBatchesAndThePanelsWithinIt) {
  Node& root = Spawn(R"({"children": [
      {"Sprite": {"flat": true, "size": 50}},
      {"name": "Outer", "Layer": {"waitsForPictures": true}, "children": [
        {"pos": [200, 0], "Sprite": {"flat": true, "size": 50}},
        {"name": "Inner", "Layer": {"waitsForPictures": true}, "children": [
          {"pos": [-200, 0], "Sprite": {"flat": true, "size": 50}}]}]}]})");
  // A reveal is identified by the address of its panel's node; 0 stands for no panel.
  const uint64_t outer = reinterpret_cast<uintptr_t>(&root.Child("Outer"));
  const uint64_t inner = reinterpret_cast<uintptr_t>(&root.Child("Outer/Inner"));
  const DrawList list = DrawScene();
  ASSERT_EQ(list.reveals.size(), 2u);
  EXPECT_EQ(list.reveals[0].id, outer);
  EXPECT_EQ(list.reveals[0].within, 0u);
  EXPECT_EQ(list.reveals[1].id, inner);
  EXPECT_EQ(list.reveals[1].within, outer);
  // Three plain squares apart from one another would share one batch.
  std::vector<uint64_t> reveals;
  for (const auto& batch : list.batches) reveals.push_back(batch.reveal);
  EXPECT_THAT(reveals, testing::ElementsAre(0, outer, inner));
}

TEST_F(DrawTest, CamerasConvertPointsAndHideWhatTheySeeWhenOff) {
  Node& scene = Spawn(R"({"children": [
      {"name": "Board", "Camera": {"halfHeight": 5.8174, "main": true}},
      {"name": "UI", "pos": [50, 0], "Camera": {}},
      {"pos": [50, 0], "Canvas": {"camera": "UI"}, "children": [{"name": "Icon", "Sprite": {"flat": true, "size": 10}}]}]})");
  Camera& ui = scene.Child("UI").Require<Camera>();
  Node& icon = scene.Child("Icon");
  icon.SetPosition(ui.From(*Camera::Main(), {0.72f, -0.72f, 0}));
  // One board unit is about 97.6 UI units here, so 0.72 becomes 70.3. The camera and the canvas
  // both sit at x 50, which therefore cancels out of the local position.
  EXPECT_NEAR(glm::distance(icon.localPosition, Vec3(70.3f, -70.3f, 0)), 0, 0.01);
  EXPECT_NEAR(DrawnArea(), 100, 0.5);
  ui.SetEnabled(false);
  EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(DrawTest, ParticlesLookTheSameWatchedOrNotAndNeverTouchThePlayStream) {
  auto& sparks = Spawn(R"({"ParticleSystem": {"burst": 5, "rate": 10, "duration": 1, "startLifetime": 0.52,
                                              "speed": [0, 9]}})")
                     .Require<ParticleSystem>();
  // A copy of the play stream as it stands now; had the particles drawn from the original, the
  // values compared at the end would differ.
  Random untouched = PlayRandom();
  for (const bool watched : {true, false}) {
    sparks.Play();
    // The frames add up: checks come at 0.25, 0.75 and 1.75 seconds. First there are the burst of
    // 5 and 3 from the rate; then the burst has outlived its 0.52 seconds and the 5 born from 0.3
    // to 0.7 remain; at last even those born near the end of the duration are gone.
    for (const auto& [frames, alive] : {std::pair(15, 8u), {30, 5u}, {60, 0u}}) {
      for (int i = 0; i < frames; ++i) {
        Step();
        // The other round draws at the checks alone, so particles must not depend on being drawn
        // every frame.
        if (watched) DrawScene();
      }
      EXPECT_EQ(DrawnVertices().size() / 6, alive);
    }
    EXPECT_FALSE(sparks.IsPlaying());
  }
  EXPECT_EQ(PlayRandom().Value(), untouched.Value());
}

}  // namespace
}  // namespace velmorra
