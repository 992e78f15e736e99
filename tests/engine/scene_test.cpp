/*
 * Checks the life of scene objects: loading, notices, parents, references, templates and the
 * messages for faulty content. A test component writes its notices into one shared list, and each
 * look at the list empties it, so a comparison covers just what happened since the last one. Most
 * scenes are spawned directly from JSON, while the loading test goes through a named resource and
 * has to step a frame before anything appears. The last test covers the event type alone and needs
 * no engine.
 */
#include "engine/draw/sprite.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> notices;

struct Witness : Component {
  void Describe(Fields& f) override { f("partner", partner)("count", count); }
  void Note(const char* notice) const { notices.push_back(node().name + ' ' + notice); }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnShown() override { Note("shown"); }
  void OnHidden() override {
    Note("hidden");
    Run(whenHidden);
  }
  void OnUpdate() override { ++updates; }

  // Loading a scene puts this back to 7, which the first test shows by spoiling it beforehand.
  static inline int& total = PerScene(7);
  Witness* partner = nullptr;
  int count = 0;
  int updates = 0;
  Action whenHidden;
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    engine->components().Add<Witness>("Witness");
    notices.clear();
  }
  static std::vector<std::string> Heard() { return std::exchange(notices, {}); }
};

TEST_F(SceneTest, LoadsOnceBetweenFramesAndCreatesAllBeforeAnyStarts) {
  AddResource("Scenes/Two.json", R"({"children": [{"name": "a", "Witness": {"partner": "b"}},
                                                  {"name": "b", "shown": false, "Witness": {}}]})");
  Witness::total = 99;
  Time::scale = 3;
  engine->LoadScene("Two");
  // The second request for the same scene must not load it again, and neither may create anything
  // before the next step.
  engine->LoadScene("Two");
  EXPECT_THAT(Heard(), ElementsAre());
  Step(3);
  // The hidden b is created but neither shown nor started.
  EXPECT_THAT(Heard(), ElementsAre("a create", "b create", "a shown", "a start"));
  EXPECT_EQ(root().Child("a").Get<Witness>()->partner, root().Child("b").Get<Witness>());
  EXPECT_EQ(Witness::total, 7);
  EXPECT_EQ(Time::scale, 1);
}

TEST_F(SceneTest, NoticesReachChildrenOncePerRealChangeEvenWhenTheyShowAgain) {
  Node& parent = Spawn(R"({"name": "p", "Witness": {}, "children": [{"name": "c", "Witness": {}}]})");
  EXPECT_THAT(Heard(), ElementsAre("p create", "c create", "p shown", "c shown"));
  parent.Hide();
  parent.Hide();
  // The parent is hidden already, so this changes nothing the child can hear; it only keeps the
  // child out of the parent's next showing.
  parent.Child("c").Hide();
  parent.Show();
  EXPECT_THAT(Heard(), ElementsAre("p hidden", "c hidden", "p shown"));

  parent.Child("c").Show();
  // Shows the parent again from inside its own hiding. The child ends as it began and hears
  // nothing.
  parent.Get<Witness>()->whenHidden = [&] { parent.Show(); };
  parent.Hide();
  EXPECT_THAT(Heard(), ElementsAre("c shown", "p hidden", "p shown"));
  // Two steps must give two updates; a component entered twice by the hide and show would count
  // more.
  Step(2);
  EXPECT_EQ(parent.Get<Witness>()->updates, 2);
}

TEST_F(SceneTest, AChildSwitchedOffByItsParentsHiddenNoticeStillGetsItsOwn) {
  Node& parent = Spawn(R"({"name": "p", "Witness": {}, "children": [{"name": "c", "Witness": {}}]})");
  // The child is switched off before the parent's hiding has reached it, yet it must hear of it
  // exactly once.
  parent.Get<Witness>()->whenHidden = [&] { parent.Child("c").Hide(); };
  Heard();
  parent.Hide();
  EXPECT_THAT(Heard(), ElementsAre("p hidden", "c hidden"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPositionWhateverTheZScale) {
  Node& turned = Spawn(
      R"({"pos": [10, 0, -2], "rot": 90, "scale": [2, 2, 0], "children": [{"name": "c", "pos": [1, 0, -1]}]})");
  Node& child = turned.Child("c");
  // Turned by 90 degrees and doubled, the offset (1, 0) becomes (0, 2), which gives (10, 2). Depth
  // ignores the scale: -2 - 1 = -3.
  for (Node* parent : {&turned, &root(), &turned}) {
    child.SetParent(parent);
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(10, 2, -3)), 0, 1e-5);
  }
  // With a scale of 0 no local x or y could reach 5, so both become 0 instead of a division by
  // zero. Depth still works out as 0 - (-2) = 2.
  turned.SetScale(0);
  child.SetPosition({5, 5, 0});
  EXPECT_EQ(child.localPosition, Vec3(0, 0, 2));
}

TEST_F(SceneTest, ReferencesNoticeReuseAndDestruction) {
  Node& node = Spawn(R"({"children": [{"name": "c", "Witness": {}}]})");
  const Ref<Node> ref = &node;
  const Lease<Node> lease = &node;
  // Hiding and showing again counts as reuse: a Ref outlives it, a Lease does not.
  node.Hide();
  node.Show();
  EXPECT_TRUE(ref);
  EXPECT_FALSE(lease);

  node.Child("c").Destroy();
  node.Destroy();
  EXPECT_FALSE(ref);
  Step(2);
  EXPECT_TRUE(root().Children().empty());
}

TEST_F(SceneTest, TemplatesUseOthersWithValuesOverridesAndRepeats) {
  AddResource("Card.json", R"({"with": {"n": 1, "tag": "x"}, "Witness": {"count": "$n"}, "Sprite": {},
                               "children": [{"name": "Tag_$tag"}, {"name": "Icon", "pos": [5, 6], "rot": 3}]})");
  Node& node = Spawn(R"({"children": [
      {"use": "Card", "name": "Card$i", "repeat": 3, "pos": [-60, 1], "step": [60, 0], "with": {"n": "$n"},
       "Sprite": null, "children": [{"name": "Icon", "rot": 9}, {"name": "Extra"}]}]})");
  // The third copy has $i = 2 and $n = 3, so it stands at -60 + 2 * 60 = 60 and passes 3 over the
  // template's default of 1. The tag is not passed and stays "x".
  const Node& last = node.Child("Card2");
  EXPECT_EQ(last.localPosition, Vec3(60, 1, 0));
  EXPECT_EQ(last.Get<Witness>()->count, 3);
  EXPECT_FALSE(last.Get<Sprite>());
  EXPECT_TRUE(last.Find("Tag_x") && last.Find("Extra"));
  // An object of the same name is merged with the template's: Icon keeps its position and takes
  // only the new rotation.
  EXPECT_EQ(last.Child("Icon").localPosition, Vec3(5, 6, 0));
  EXPECT_EQ(last.Child("Icon").localRotation, 9);
}

TEST_F(SceneTest, AFaultyTemplateIsNamedWithItsField) {
  AddResource("Loop.json", R"({"children": [{"use": "Loop"}]})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "n", "Witness": {"cuont": 1}})", "Test: n.Witness: unknown field \"cuont\""},
      {R"({"name": "n", "Witness": {"count": "1"}})", "Test: n.Witness: count: must be a whole number"},
      {R"({"Witness": {"partner": "nobody"}})", "partner: no object \"nobody\""},
      {R"({"Sprite": {"picture": "ui/nothing"}})", "picture: no picture \"ui/nothing\""},
      {R"({"Wittness": {}})", "unknown component \"Wittness\""},
      {R"({"use": "Missing"})", "Test: Missing: no such resource"},
      {R"({"use": "Loop"})", "uses itself"},
      {R"({"pos": [1,)", "Test: parse error"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { Spawn(json); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST(EventTest, ToleratesChangesWhileItFires) {
  Event<> event;
  std::string heard;
  // Only the addresses matter here, as the owners by which handlers are removed.
  const int first = 0, second = 0;
  event.Add(&first, [&] {
    heard += 'a';
    // The handler goes on using its captures after this, so the event has to keep a running
    // handler alive. The removed second one is not called any more, and the one added below waits
    // for the next firing.
    event.Remove(&first);
    event.Remove(&second);
    event.Add(nullptr, [&] { heard += 'c'; });
  });
  event.Add(&second, [&] { heard += 'b'; });
  event();
  EXPECT_EQ(heard, "a");
  event();
  EXPECT_EQ(heard, "ac");
}

}  // namespace
}  // namespace velmorra
