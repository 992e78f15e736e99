/*
 * Checks buttons, toggles, text inputs and the survey of what a player can reach, using the kit's
 * own templates. Input goes in as pointer and key events, followed by a step that lets the
 * controls react. Results are read from click counts, change callbacks and the vertices actually
 * drawn, so that a purely visual effect can be told from a change to the object itself.
 */
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/motion/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;

class ControlsTest : public EngineTest {
 protected:
  Button& SpawnButton() {
    Button& button = Spawn(R"({"use": "UI/Kit/PlainButton", "with": {"text": "Go"}})").Require<Button>();
    // Every spawned button adds to the same counter, so with two on one spot a press that slips
    // through to the lower one would show.
    OnClick(button, ".", [this] { ++clicks; });
    return button;
  }

  static float RightmostDrawn() {
    float right = 0;
    for (const auto& batch : DrawScene().batches) {
      for (const auto& vertex : batch.vertices) right = std::max(right, vertex.position.x);
    }
    return right;
  }

  void Type(std::string_view text) {
    engine->input().Type(text);
    Step();
  }

  int clicks = 0;
};

TEST_F(ControlsTest, ButtonSquashesWithoutLosingItsEdgeOrItsOwnScale) {
  Node& button = SpawnButton().node();
  const float restingEdge = RightmostDrawn();
  // Chosen so that the squashed picture shrinks away from under the pointer. The release must
  // still click, which it can do only if the area that takes the press keeps its size.
  const Vec2 nearEdge = ScreenPoint(button) + Vec2(138, 0);

  engine->input().PointerDown(nearEdge);
  RunFor(0.2);
  EXPECT_LT(RightmostDrawn(), nearEdge.x);
  EXPECT_EQ(button.localScale, Vec3(1));

  engine->input().PointerUp(nearEdge);
  Step();
  // Stopping the node's tweens right after the release must not leave the button squashed.
  tween::Kill(button);
  RunFor(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(RightmostDrawn(), restingEdge);
}

TEST_F(ControlsTest, ButtonThatHidesItselfComesBackUnsquashed) {
  Button& button = SpawnButton();
  // Hidden by its own click, the button has no more frames in which to grow back, so its drawn
  // scale has to be whole at once.
  OnClick(button, ".", [&] { button.node().Hide(); });
  Tap(button.node());
  EXPECT_EQ(button.node().drawScale, 1);
}

TEST_F(ControlsTest, GreyOrDisabledButtonSwallowsThePress) {
  SpawnButton();
  Button& top = SpawnButton();
  const Sprite& face = top.node().Require<Sprite>();
  // Read before the button goes grey, to check that the exact colour returns afterwards.
  const Color outline = top.Child<Label>("Text").outlineColor;

  top.SetInteractable(false);
  EXPECT_EQ(face.picture->name, "ui/button_grey");
  Tap(top.node());
  top.SetInteractable(true);
  EXPECT_EQ(face.picture->name, "ui/button_green");
  EXPECT_EQ(top.Child<Label>("Text").outlineColor, outline);

  Button::SetAllEnabled(top.node(), false);
  Tap(top.node());
  EXPECT_EQ(clicks, 0);
  // Enabling from the root has to reach the button that was disabled through its own node.
  Button::SetAllEnabled(root(), true);
  Tap(top.node());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToggleReportsOnlyThePlayersChanges) {
  Toggle& toggle = Spawn(R"({"use": "UI/Kit/CheckBox"})").Require<Toggle>();
  std::vector<bool> heard;
  toggle.onChanged.Add(this, [&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(toggle.onMark->IsShown());

  // A change made by code moves the mark but is not reported; the two taps then report false and
  // true.
  toggle.SetOn(true);
  EXPECT_TRUE(toggle.onMark->IsShown());
  Tap(toggle.node());
  Tap(toggle.node());
  EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(ControlsTest, InputEditsWholeCharactersOnlyWhileItHasTheFocus) {
  auto& input = Spawn(R"({"use": "UI/Kit/Input", "TextInput": {"maxLength": 3}})").Require<TextInput>();
  std::vector<std::string> submitted;
  input.onSubmit.Add(this, [&](const std::string& text) { submitted.push_back(text); });

  Type("x");
  Tap(input.node());
  // The limit of 3 counts characters, not bytes, so the z is dropped. Backspace then removes all
  // three bytes of the last character.
  Type("aя한z");
  PressKey(Key::Backspace);
  PressKey(Key::Enter);
  // Enter has given up the focus, so this x goes nowhere, like the one before the first tap.
  Type("x");
  EXPECT_THAT(submitted, ElementsAre("aя"));
  EXPECT_EQ(input.label->Text(), "aя");

  input.digitsOnly = input.secret = true;
  input.SetText("");
  Tap(input.node());
  Type("4x2");
  // A click so quick that it begins and ends within one frame.
  engine->input().PointerDown({5, 5});
  engine->input().PointerUp({5, 5});
  Step();
  EXPECT_FALSE(TextInput::AnyHasFocus());
  EXPECT_EQ(input.Text(), "42");
  EXPECT_EQ(input.label->Text(), "••");
}

TEST_F(ControlsTest, SurveyListsWhatAPlayerCanReachAndRead) {
  AddResource("Probe.json", R"({"use": "UI/Kit/PlainButton", "name": "$text", "with": {"text": ""}})");
  Spawn(R"({"children": [
    {"use": "Probe", "with": {"text": "Free"}, "pos": [0, 400]},
    {"use": "Probe", "with": {"text": "Covered"}, "pos": [0, 200]},
    {"use": "Probe", "with": {"text": "Peeking"}, "pos": [0, 100]},
    {"name": "Cover", "pos": [0, 180], "Collider": {"size": [400, 180]}},
    {"use": "Probe", "with": {"text": "Hidden"}, "shown": false},
    {"use": "Probe", "with": {"text": "Away"}, "pos": [900, 0]},
    {"alpha": 0, "Label": {"text": "Faded"}},
    {"Layer": {"clipSize": 100}, "children": [{"use": "Probe", "with": {"text": "Clipped"}, "pos": [0, -300]}]}]})");

  std::vector<std::string> clicked;
  // Cover spans 90 to 270 in height: it takes in the button at 200 but leaves the lower part of
  // the one at 100 free. Tapping the reported point proves that it can really be pressed.
  for (const auto& [button, point] : ReachableButtons()) {
    OnClick(*button, ".", [&clicked, name = button->node().name] { clicked.push_back(name); });
    Tap(point);
  }
  EXPECT_THAT(clicked, ElementsAre("Free", "Peeking"));

  std::vector<std::string> texts;
  for (const Label* label : LabelsOnScreen()) texts.push_back(label->Text());
  // Cover has a collider but no picture, so the text beneath it can still be read.
  EXPECT_THAT(texts, ElementsAre("Free", "Covered", "Peeking"));
}

}  // namespace
}  // namespace velmorra
