/*
 * Covers how values are read, written and kept. Basket describes its fields once, and that
 * description serves JSON and bytes in both directions. The StoreTest cases set Prefs in a running
 * engine, step it, and look at what reached the host's store.
 */
#include "engine/base/random.h"
#include "engine/data/resources.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

VELMORRA_ENUM(Fruit, None = -1, Apple, Pear = 20, Plum);

struct Basket {
  Fruit fruit = Fruit::Plum;
  float weight = 0.1f;
  std::array<int, 2> place{3, 4};
  std::optional<std::string> label;
  std::vector<Basket> inner;
  void Describe(Fields& f) {
    f("fruit", fruit)("weight", weight)("place", place)("label", label)("inner", inner);
  }
};

TEST(JsonTest, WritesCompactlyInOrderAndReadsBackOverDefaults) {
  // Fields that are absent keep their defaults, the unknown "other" is skipped, and an enum may be
  // given as a number: 0 becomes Apple, which is written back by name.
  const auto basket = FromJson<Basket>(R"({"label": "é", "other": 1, "inner": [{"fruit": 0}]})", "text");
  const std::string text = R"({"fruit":"Plum","weight":0.1,"place":[3,4],"label":"é","inner":[)"
                           R"({"fruit":"Apple","weight":0.1,"place":[3,4],"label":null,"inner":[]}]})";
  EXPECT_EQ(ToJson(basket), text);
  EXPECT_EQ(ToJson(FromBytes<Basket>(ToBytes(basket), "bytes")), text);
  EXPECT_EQ(static_cast<int>(Fruit::Plum), 21);
}

TEST(JsonTest, BadInputIsAnErrorThatNamesSourceAndField) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"inner": [{}, {"fruit": "Fig"}]})", "text: inner[1].fruit: unknown name \"Fig\""},
      {R"({"place": [1]})", "text: place: needs 2 entries"},
      {R"({"place": [1, 4294967296]})", "text: place[1]: is out of range"},
      {"[]", "text: must be an object"},
      {"", "text: parse error"},
      {std::string(1'000'000, '['), "text: is nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { FromJson<Basket>(text, "text"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
  }
  // Deep nesting must end in a ContentError before the recursion uses up the stack.
  for (const uint8_t opener : {0x7f, 0x81}) {
    EXPECT_THROW(FromBytes<Basket>(std::vector<uint8_t>(1'000'000, opener), "bytes"), ContentError);
  }
}

TEST(NumbersTest, EmptyRangesAndZeroVectorsAreHarmless) {
  EXPECT_EQ(Random().Range(5, 5), 5);
  // A reversed range gives its first bound, just as an empty one does.
  EXPECT_EQ(Random().Range(5, 2), 5);
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
}

using StoreTest = EngineTest;

TEST_F(StoreTest, ResourcePathsCannotLeaveTheRoots) {
  EXPECT_TRUE(Resources::Read("sounds"));
  EXPECT_FALSE(Resources::Read("../resources/sounds"));
}

TEST_F(StoreTest, AFramesWritesAreOneCommitEvenAcrossAPause) {
  // The pause falls between the two writes of one callback, so a commit made at once on pausing
  // would split them.
  root().Add<Component>().Invoke(0, [this] {
    Prefs::Get().SetInt("gold", 5);
    engine->SetPaused(true);
    Prefs::Get().SetString("item", "hammer");
  });
  Step(3);
  EXPECT_EQ(host.store.commits, 1);
  EXPECT_EQ(host.store.durableCommits, 1);
  // The new engine has to get the values from the store, not from memory.
  RestartEngine();
  EXPECT_EQ(Prefs::Get().GetInt("gold"), 5);
  EXPECT_EQ(Prefs::Get().GetString("item"), "hammer");
}

TEST_F(StoreTest, AFailedCommitIsLoggedOnceAndTriedAgain) {
  host.store.failing = true;
  Prefs::Get().SetInt("gold", 5);
  // Several attempts may fail in these five seconds, yet one error is logged. The value set
  // meanwhile must go out with the first one once the store recovers.
  RunFor(5);
  Prefs::Get().SetInt("stars", 2);
  EXPECT_EQ(TakeErrors().size(), 1u);
  host.store.failing = false;
  RunFor(2);
  EXPECT_EQ(host.store.values, (PrefMap{{"gold", 5}, {"stars", 2}}));
}

}  // namespace
}  // namespace velmorra
