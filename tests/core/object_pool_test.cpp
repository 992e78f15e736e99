/*
 * Checks the pool that lends out copies of a template and takes them back for reuse. Copies are
 * grouped by the address of their template; GetObject places one under the given parent, and
 * Restore hides it and moves it back under the pool. Some copies carry a component that hands them
 * back after a time, which must not reach into the next use of the same copy.
 */
#include "core/pool/object_pool.h"

#include "core/pool/restore.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

// The marker base is what lets Restore_All pass over a node.
class Cell final : public Component, public KeptAcrossStages {};

class ObjectPoolTest : public CoreTest {
 protected:
  Node& Take(const Template& source) { return pool.GetObject(&source, &field); }

  ObjectPool& pool = root().AddChild("Pool").Add<ObjectPool>();
  Node& field = root().AddChild("Field");
  // The pool is asked by the address of these templates, so a test must keep using the same
  // object.
  const Template piece = Template::Parse("{}", "Piece");
  const Template effect = Template::Parse(R"({"EffectRestore": {}})", "Effect");
};

TEST_F(ObjectPoolTest, HandsOutTheFirstIdleCopyAndGrowsOnlyWhenThereIsNone) {
  EXPECT_FALSE(pool.CreatePool(nullptr, 2));
  EXPECT_TRUE(pool.CreatePool(&piece, 2));
  // A second call for the same template changes nothing: the count below is 2 + 1, not 9.
  EXPECT_FALSE(pool.CreatePool(&piece, 9));
  Node& first = Take(piece);
  Node& second = Take(piece);
  Node& third = Take(piece);
  EXPECT_EQ(pool.CountOf(&piece), 3);

  // Hiding a copy is enough to make it idle, even though it stays under the field.
  third.Hide();
  second.SetScale(2);
  pool.Restore(second);
  EXPECT_EQ(second.Parent(), &pool.node());
  first.Destroy();
  // The destroyed copy leaves the pool by the next frame, which brings the count from 3 down to 2.
  Step();

  EXPECT_EQ(&Take(piece), &second);
  EXPECT_EQ(second.localScale, Vec3(1));
  EXPECT_EQ(&Take(piece), &third);
  EXPECT_EQ(pool.CountOf(&piece), 2);
}

TEST_F(ObjectPoolTest, RestoreAllSparesTheCells) {
  engine->components().Add<Cell>("Cell");
  const Template cell = Template::Parse(R"({"Cell": {}})", "Cell");
  Node& kept = Take(cell);
  Node& hidden = Take(piece);
  pool.Restore_All();
  EXPECT_TRUE(kept.IsShown());
  EXPECT_FALSE(hidden.IsActive());
  // Restore_All hides a copy where it is, while Restore_Obj also moves it back, and spares no
  // cell.
  EXPECT_EQ(hidden.Parent(), &field);

  pool.Restore_Obj(&cell);
  EXPECT_FALSE(kept.IsActive());
  EXPECT_EQ(kept.Parent(), &pool.node());
}

TEST_F(ObjectPoolTest, EffectsHandThemselvesBackOnTime) {
  const Template animated = Template::Parse(
      R"({"Animator": {"controller": {"start": "Pop", "states": {"Pop": {"length": 1.5}}}}, "AnimatorRestore": {}})",
      "Animated");
  Node& usual = Take(effect);
  Node& clip = Take(animated);
  Node& longer = Take(effect);
  longer.Require<EffectRestore>().SetRestoreTime(2);
  // The loop then looks just before and after 1, 1.5 and 2: the default time, the length of the
  // clip and the time that was set.
  RunFor(0.55);
  for (const Node* next : {&usual, &clip, &longer}) {
    RunFor(0.4);
    EXPECT_TRUE(next->IsActive());
    RunFor(0.1);
    EXPECT_FALSE(next->IsActive());
  }
}

TEST_F(ObjectPoolTest, AReturnLeftOverFromTheLastUseDoesNotEndTheNext) {
  const Template plain = Template::Parse(R"({"BaseRestore": {}})", "Plain");
  pool.GetObject<BaseRestore>(&plain, &field).SetRestoreTime(1);
  // With its parent hidden, the copy is already inactive when Restore_All comes to it, and its
  // running timer must still be dropped.
  field.Hide();
  pool.Restore_All();
  field.Show();
  Node& again = Take(plain);
  RunFor(2);
  EXPECT_TRUE(again.IsShown());
}

}  // namespace
}  // namespace velmorra
