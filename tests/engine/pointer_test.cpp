/*
 * Checks who hears a press, a drag and a click. A test component appends a mark and its object's
 * name to one shared string, so a single comparison covers both the order and the receivers.
 * Reading the string also empties it, which lets a test check several gestures in turn.
 */
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

std::string heard;

struct Ear : Component, PointerTarget {
  void Describe(Fields& f) override { f("drags", drags); }
  void Note(char notice) const { heard += notice + node().name + ' '; }
  void OnPress(const PointerEvent&) override { Note('v'); }
  void OnEnter(const PointerEvent&) override { Note('>'); }
  void OnRelease(const PointerEvent&) override { Note('^'); }
  void OnClick(const PointerEvent&) override { Note('!'); }
  void OnDragEnd(const PointerEvent&) override { Note('~'); }
  bool OnDragBegin(const PointerEvent&) override { return drags; }
  bool drags = false;
};

class PointerTest : public EngineTest {
 protected:
  PointerTest() {
    engine->components().Add<Ear>("Ear");
    heard.clear();
  }
  static std::string Heard() { return std::exchange(heard, {}); }

  static constexpr Vec2 kMiddle{320, 568};
};

TEST_F(PointerTest, AFastDragEntersEveryCellAndReleasesThePressedOne) {
  Spawn(
      R"({"children": [{"name": "$i", "repeat": 4, "step": [70, 0], "Collider": {"size": 70}, "Ear": {}}]})");
  engine->input().PointerMove(kMiddle + Vec2(140, 0));
  Step();
  EXPECT_EQ(Heard(), "");
  // The cells are 70 wide and 70 apart, so 210 units end on cell 3. That is not the pressed cell,
  // so no click follows the release.
  Drag(kMiddle, kMiddle + Vec2(210, 0));
  EXPECT_EQ(Heard(), "v0 >1 >2 >3 ^0 ");
}

TEST_F(PointerTest, OnlyTheTopmostColliderHearsAndCoversSwallow) {
  Node& scene = Spawn(R"({"children": [
      {"name": "cover", "shown": false, "Layer": {"depth": 10}, "Collider": {"size": 2000}},
      {"name": "clipped", "Layer": {"depth": 20, "clipSize": 10, "clipCentre": 50}, "Collider": {"size": 200}, "Ear": {}},
      {"name": "near", "pos": [0, 0, -1], "Collider": {"size": 50}, "Ear": {}},
      {"name": "far", "Collider": {"size": 50, "depth": 5}, "Ear": {}}]})");
  // The clipped object has the largest layer depth, but its clip window is 10 wide round 50, so
  // the middle lies outside it.
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "vnear ^near !near ");

  engine->input().PointerDown(kMiddle);
  Step();
  // Covered between press and release, near still gets its release but no click.
  scene.Child("cover").Show();
  engine->input().PointerUp(kMiddle);
  Step();
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "vnear ^near ");
}

TEST_F(PointerTest, AnAncestorThatTakesTheDragCancelsTheClick) {
  Spawn(
      R"({"name": "list", "Ear": {"drags": true}, "children": [{"name": "row", "Collider": {"size": 200}, "Ear": {}}]})");
  // 5 units still make a click; 50 start a drag, which row declines and list takes.
  Drag(kMiddle, kMiddle + Vec2(0, 5));
  EXPECT_EQ(Heard(), "vrow ^row !row ");
  Drag(kMiddle, kMiddle + Vec2(0, 50));
  EXPECT_EQ(Heard(), "vrow ~list ^row ");
}

}  // namespace
}  // namespace velmorra
