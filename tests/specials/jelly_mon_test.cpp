/*
 * Follows a jelly monster from eating to being tapped, sent to a target and made hungry again.
 * PlayWithFullMonster sets up a full one at kHome; a tap on it raises the prompt, and a tap on a
 * target sends it. The selection and the jump are kept in statics, so a restart has to clear them.
 */
#include "specials/pieces/jelly_mon.h"

#include "engine/draw/sprite.h"
#include "specials/specials_fixture.h"

namespace velmorra {
namespace {

class JellyMonTest : public SpecialsTest {
 protected:
  static constexpr Point kHome{1, 1};
  static constexpr Point kTarget{5, 5};

  // The cast throws if the cell holds some other kind of piece.
  static JellyMon& Monster(Point cell) { return dynamic_cast<JellyMon&>(*Cell(cell).m_Item); }

  void PlayWithFullMonster(const std::string& target, const std::string& home = "pJ") {
    PlayStill({{kHome, home}, {kTarget, target}, {{7, 1}, "oJ"}});
    Monster(kHome).CopyJellyMon(JellyMon::MaxEatCnt);
  }
};

TEST_F(JellyMonTest, LooksFullOnceItHasFinishedEating) {
  Play("rJ r g r");
  // Two short of full: the swap below lines up two red pieces beside the monster, which is just
  // enough.
  Monster({0, 0}).m_EatCnt = JellyMon::MaxEatCnt - 2;
  TapCell({0, 0});
  EXPECT_FALSE(prompting);

  Swap({3, 0}, {2, 0});
  Settle();
  RunFor(1);
  EXPECT_EQ(Monster({0, 0}).m_SpriteRender->picture->name, "board/monster_red_full");
  EXPECT_TRUE(Monster({0, 0}).Child("TouchEffect").IsShown());
  EXPECT_FALSE(Monster({0, 0}).Child("TutorialEffect").IsShown());
}

TEST_F(JellyMonTest, OnlyACleanTapOnAFreeTargetSendsIt) {
  PlayWithFullMonster("o");
  TapCell(kHome);
  EXPECT_TRUE(prompting);
  // Neither another monster nor a swap counts as a target, so the prompt stays up.
  TapCell({7, 1});
  Swap(kTarget, {6, 5});
  EXPECT_TRUE(prompting);
  EXPECT_FALSE(JellyMon::JellyMon_Fly);

  // A second tap on the selected monster cancels it.
  TapCell(kHome);
  EXPECT_FALSE(prompting);
  EXPECT_EQ(match().m_TouchState, TouchState::Switching);
}

TEST_F(JellyMonTest, TakesItsTargetsPlaceAndBlastsTheRing) {
  for (const std::string target : {"o", "oM", "1"}) {
    SCOPED_TRACE(target);
    PlayWithFullMonster(target, "pJ+jam");
    TapCell(kHome);
    TapCell(kTarget);
    EXPECT_FALSE(prompting);

    // The ring has eight cells; an ordinary target also bursts and makes nine, while the other two
    // kinds are not recorded.
    EXPECT_EQ(WatchBursts().size(), target == "o" ? 9u : 8u);
    ASSERT_TRUE(RunUntil([] { return match().IsAtRest() && Cell(kTarget).Holds(ItemType::JellyMon); }));
    EXPECT_FALSE(Cell(kHome).m_Item);
    EXPECT_TRUE(Monster(kTarget).IsHungry());
    EXPECT_EQ(Cell(kTarget).m_NextItemType, ItemType::None);
    // The jam lay under the monster's old cell and was carried to the corner of the new ring.
    EXPECT_TRUE(Cell({4, 4}).m_IsJamBoard);
    EXPECT_EQ(match().m_CSD.limit_Move, 30);
  }
}

TEST_F(JellyMonTest, ARestartForgetsTheSelectionAndTheJump) {
  for (const bool jumping : {false, true}) {
    PlayWhole({{kHome, "pJ"}});
    Monster(kHome).CopyJellyMon(JellyMon::MaxEatCnt);
    TapCell(kHome);
    // Without this tap only the selection is pending; with it, the jump is already under way.
    if (jumping) TapCell(kTarget);
    Play("r g / b y");
    RunFor(2);
    EXPECT_FALSE(prompting || JellyMon::m_BrustJellyMon || JellyMon::JellyMon_Fly);
    EXPECT_TRUE(match().IsWaitingForPlayer());
    EXPECT_EQ(Count(ItemType::JellyMon), 0);
  }
}

TEST_F(JellyMonTest, TheHintShowsOnceOnTheStageThatIntroducesIt) {
  Start(DrawStage("rJ gJ"), 96);
  for (const Point cell : {Point{0, 0}, {1, 0}}) Monster(cell).CopyJellyMon(JellyMon::MaxEatCnt);
  // Both monsters are full, but only the first to fill shows the hint.
  EXPECT_TRUE(Monster({0, 0}).Child("TutorialEffect").IsShown());
  EXPECT_FALSE(Monster({1, 0}).Child("TutorialEffect").IsShown());
}

}  // namespace
}  // namespace velmorra
