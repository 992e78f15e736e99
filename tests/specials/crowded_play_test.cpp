/*
 * Plays random boards crowded with special pieces, and checks that no error is logged, that
 * effects are put away and that the node tree stops growing. PlayCrowded drives each turn: it
 * starts a stage if needed, lets Crowd replace pieces, and has SetSomethingOff trigger one
 * ability. The choices come from a seeded Random, so a failing seed can be replayed.
 */
#include "core/pool/restore.h"
#include "specials/pieces/jelly_mon.h"
#include "specials/specials_fixture.h"

namespace velmorra {
namespace {

class CrowdedPlayTest : public SpecialsTest {
 protected:
  static Board& AnyCell(Random& random) { return *random.Pick(match().m_ListBoard); }

  /// Turns about a third of the ordinary pieces into special ones.
  static void Crowd(Random& random) {
    using enum ItemType;
    // Butterfly is listed twice, which doubles its chance of being picked.
    constexpr ItemType kKinds[] = {Line_X,    Line_Y,  Line_C, Bomb,    Butterfly,
                                   Butterfly, Rainbow, Ghost,  JellyMon};
    for (Board* cell : match().GetNormalItemBoards(25)) {
      const ItemType kind = random.Pick(kKinds);
      if (kind == JellyMon && Count(JellyMon) > 2) continue;
      // The colour is read from the old piece before GenItem replaces it.
      Item* piece = cell->GenItem(kind, HasColor(kind) ? cell->m_Item->m_Color : ColorType::None);
      // The namespace is needed because the using-declaration above makes plain JellyMon mean the
      // enumerator, not the class.
      if (kind == JellyMon) static_cast<velmorra::JellyMon*>(piece)->CopyJellyMon(random.Range(8, 14));
    }
  }

  void SetSomethingOff(Random& random) {
    Board& cell = AnyCell(random);
    const int choice = random.Range(0, 10);
    if (choice == 0) abilities().StartRoutine(abilities().Hammer(&cell));
    if (choice == 1) abilities().StartRoutine(abilities().CrossBomb(&cell));
    if (choice == 2) abilities().StartRoutine(abilities().ColorThunder(&cell));
    if (choice == 3 || choice == 4) SendMonster(cell);
    // The side is drawn even when the choice is 4 or less, so moving this draw would change what a
    // seed plays.
    if (const Board* other = cell.Neighbor(random.Pick(kSides)); other && choice > 4) {
      Swap({cell.X, cell.Y}, {other->X, other->Y});
    }
  }

  void SendMonster(const Board& target) {
    for (const Board* cell : match().m_ListBoard) {
      // Tapping stops at the first monster that prompts, since a further tap could undo the
      // selection.
      if (cell->Holds(ItemType::JellyMon) && !prompting) TapCell({cell->X, cell->Y});
    }
    TapCell({target.X, target.Y});
  }

  void PlayCrowded(uint64_t seed, int turns) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Random random(seed);
    for (int turn = 0; turn < turns && !HasFailure(); ++turn) {
      if (turn == 0 || !match().IsPlayersTurn()) {
        Start(RandomStage(random));
        Settle();
      }
      // A fresh stage may settle without giving the player a turn; the next round then starts
      // another.
      if (!match().IsPlayersTurn()) continue;
      Crowd(random);
      SetSomethingOff(random);
      // Now and then the next stage starts in the middle of it.
      if (random.Range(0, 8) == 0) {
        Step(random.Range(1, 120));
      } else {
        Settle();
      }
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
  }

  static size_t CountNodes(const Node& node) {
    size_t count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
  }
};

TEST_F(CrowdedPlayTest, MeetsNoFault) {
  for (const uint64_t seed : Seeds(12)) {
    Launch(seed);
    PlayCrowded(seed, 25);
  }
}

TEST_F(CrowdedPlayTest, EveryEffectGoesBackToThePool) {
  Launch();
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    PlayCrowded(seed, 6);
    Settle();
    // The longest effects timed in effects_test.cpp last 180 frames, or three seconds, so 3.1
    // seconds outlasts them.
    RunFor(3.1);
    for (const BaseRestore* effect : root().GetAllInChildren<BaseRestore>()) {
      EXPECT_FALSE(effect->node().IsActive()) << effect->node().Path();
    }
  }
}

TEST_F(CrowdedPlayTest, ThePoolsStopGrowing) {
  Launch();
  const auto playTheSameGame = [this] {
    // Both random sources are reset, so each game asks the pools for the same objects.
    SeedRandom(7);
    Random random(7);
    PlayWhole({}, [](Stage& stage) { stage.defaultSpawnLine.fill(true); });
    for (int turn = 0; turn < 15; ++turn) {
      Crowd(random);
      SetSomethingOff(random);
      Settle();
    }
    return CountNodes(root());
  };
  const size_t warm = playTheSameGame();
  playTheSameGame();
  // The first game fills the pools. Two repeats must then add no node, which they would if objects
  // were not returned.
  EXPECT_EQ(playTheSameGame(), warm);
}

}  // namespace
}  // namespace velmorra
