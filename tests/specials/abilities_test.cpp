/*
 * Sets off special pieces, swapped pairs and boosters on drawn boards, then checks which cells
 * burst, when, and what is left behind. A test usually lays its board with PlayStill, starts the
 * ability with Hit, Swap or StartRoutine, and collects the result with WatchBursts. That result
 * maps a cell's index, y * 9 + x, to the frame of its burst, so {3, 4} is key 39. Statics such as
 * CakePanel::IsCakeAbility and the depth of a cell's node can outlast an ability, so several tests
 * also check that they are put back.
 */
#include "board/blockers/cake_panel.h"
#include "engine/draw/sprite.h"
#include "specials/abilities/rainbow_conversion.h"
#include "specials/effects/effect_manager.h"
#include "specials/effects/twin_line_effect.h"
#include "specials/specials_fixture.h"

namespace velmorra {
namespace {

using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing::UnorderedElementsAre;

using AbilityTest = SpecialsTest;

/// For the pairs that choose cells at random: where the two pieces stand, and which is pressed first.
struct Swapped {
  Point left, right;
  bool leftFirst;

  Point from() const { return leftFirst ? left : right; }
  Point to() const { return leftFirst ? right : left; }
};

// Row 4 lies in the middle of the board and row 8 on its edge; each comes with both press orders.
constexpr Swapped kMiddleAndEdge[] = {
    {{3, 4}, {4, 4}, true}, {{3, 4}, {4, 4}, false}, {{3, 8}, {4, 8}, true}, {{3, 8}, {4, 8}, false}};

TEST_F(AbilityTest, AShotEndsAtASpiralOrACandyTree) {
  PlayStill({{{4, 4}, "p-"}, {{2, 4}, "S"}, {{6, 4}, "tree5"}});
  Hit({4, 4});
  // The spiral's own cell, 38, is in the result, while the tree's, 42, is not.
  EXPECT_THAT(WatchBursts(), ElementsAre(Key(38), Key(39), Key(40), Key(41)));
}

TEST_F(AbilityTest, AShotSpreadsJamOverHolesButNotPastABlock) {
  PlayStill({{{4, 4}, "p-+jam"}, {{2, 4}, "_"}, {{6, 4}, "bread5"}});
  Hit({4, 4});
  WatchBursts();
  std::string row;
  for (int x = 0; x < MatchDefine::MaxX; ++x) row += Cell({x, 4}).m_IsJamBoard ? 'j' : '.';
  // The hole at column 2 gets no jam itself but lets it through to columns 1 and 0. The bread at
  // column 6 gets none and ends the shot.
  EXPECT_EQ(row, "jj.jjj...");
}

TEST_F(AbilityTest, OnlyTheFiringPieceReportsItsCombination) {
  using enum MissionKind;
  const struct {
    std::string first, second;
    MissionKind plain, pair;
    // This is 2 where both pieces are of the plain kind and 1 where one of them is. The pair's own
    // goal drops by one in each row, from 9 to 8, although two pieces took part.
    int plainCount;
  } kRows[] = {{"p-", "o|", Line, Line_Line, 2},    {"p|", "ox", Line, Cross_Line, 1},
               {"px", "ox", Cross, Cross_Cross, 2}, {"p-", "o*", Bomb, Bomb_Line, 1},
               {"p*", "ox", Cross, Bomb_Cross, 1},  {"p*", "o*", Bomb, Bomb_Bomb, 2},
               {"p|", "@", Line, Rainbow_Line, 1},  {"@", "ox", Rainbow, Rainbow_Cross, 1},
               {"@", "o*", Bomb, Rainbow_Bomb, 1},  {"@", "@", Rainbow, Rainbow_Rainbow, 2}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(NameOf(row.pair));
    PlayStill({{{3, 4}, row.first}, {{4, 4}, row.second}}, [&](Stage& stage) {
      SetGoals(stage, {{MissionType::OrderS, row.plain, 9}, {MissionType::OrderS, row.pair, 9}});
    });
    Swap({3, 4}, {4, 4});
    WatchBursts();
    EXPECT_EQ(goals().GetMissionLeftCnt(MissionType::OrderS, row.plain), 9 - row.plainCount);
    EXPECT_EQ(goals().GetMissionLeftCnt(MissionType::OrderS, row.pair), 8);
  }
}

TEST_F(AbilityTest, ACakeBlastsTheBoardAndSparesOtherCakes) {
  PlayStill({{{0, 0}, "cakeA3"},
             {{1, 0}, "cakeB3"},
             {{0, 1}, "cakeC3"},
             {{1, 1}, "cakeD3"},  //
             {{5, 5}, "cakeA3"},
             {{6, 5}, "cakeB3"},
             {{5, 6}, "cakeC3"},
             {{6, 6}, "cakeD3"}});
  for (int round = 0; round < 2; ++round) {
    RunFor(0.5);
    for (const Point quarter : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) Hit(quarter);
  }
  const std::map<int, int> bursts = WatchBursts();
  // Of the 81 cells, the two cakes cover eight, which leaves 73.
  EXPECT_EQ(bursts.size(), 73u);
  EXPECT_EQ(bursts.at(IndexOf({8, 8})), 6 * 9);
  // The blast must not count as a hit on the second cake, or one cake could set off the other.
  EXPECT_EQ(Cell({5, 5}).GetPanel<CakePanel>()->CakeBrustCnt, 0);
  // The flag is static, so if it stayed up it would carry over into later stages.
  EXPECT_FALSE(CakePanel::IsCakeAbility);
}

TEST_F(AbilityTest, ARainbowClearsItsPartnersColourInEitherOrder) {
  for (const std::string partner : {"p", "pB", "pK", "pC", "pT"}) {
    for (const bool rainbowFirst : {true, false}) {
      SCOPED_TRACE(partner);
      PlayStill({{{3, 4}, "@"}, {{4, 4}, partner}, {{0, 0}, "p"}, {{8, 7}, "p"}},
                [](Stage& stage) { stage.TimeBomb_FirstCount = 9; });
      rainbowFirst ? Swap({3, 4}, {4, 4}) : Swap({4, 4}, {3, 4});
      // The matching pieces at 0 and 71 and the partner at 40 go in frame 90; the rainbow at 39
      // follows one frame later. The press order must not change this.
      EXPECT_THAT(WatchBursts(), ElementsAre(Pair(0, 90), Pair(39, 91), Pair(40, 90), Pair(71, 90)));
    }
  }
}

TEST_F(AbilityTest, AColourClearSkipsAPieceThatWasUsedAgain) {
  PlayStill({{{3, 4}, "@"}, {{4, 4}, "p"}, {{0, 0}, "p"}, {{8, 0}, "p+lolly2"}});
  Swap({3, 4}, {4, 4});
  WaitForBurst();
  RunFor(0.6);
  const Item* marked = Cell({0, 0}).m_Item;
  // GenItem hands back the very object the rainbow had marked, now an orange piece. A clear that
  // compared pointers alone would take it for its old target and burst it.
  ASSERT_EQ(Cell({0, 0}).GenItem(ItemType::Normal, ColorType::ORANGE), marked);

  EXPECT_THAT(WatchBursts(), Not(Contains(Key(0))));
  const Node& caged = Cell({8, 0}).m_Item->node();
  // The caged piece survives the clear, so the position, rotation and scale it had before being
  // marked must be restored exactly.
  EXPECT_EQ(caged.Position(), Cell({8, 0}).GetBoardPos());
  EXPECT_EQ(caged.localRotation, 0);
  EXPECT_EQ(caged.localScale, Vec3(1));
}

// The test stops between the two halves of the ability: first it looks at the converted pieces,
// then it lets them fire.
TEST_F(AbilityTest, ARainbowTurnsAColourIntoItsPartnersKindAndFiresThem) {
  using enum ItemType;
  // A line partner may yield lines of either direction, so both kinds are allowed in its rows.
  const std::pair<std::string, std::vector<ItemType>> kRows[] = {{"p-", {Line_X, Line_Y}},
                                                                 {"p|", {Line_X, Line_Y}},
                                                                 {"px", {Line_C}},
                                                                 {"p*", {Bomb}},
                                                                 {"pf", {Butterfly}}};
  for (const auto& [partner, kinds] : kRows) {
    for (const Swapped& pair : kMiddleAndEdge) {
      SCOPED_TRACE(partner);
      PlayStill({{pair.left, "@"}, {pair.right, partner}, {{0, 1}, "p"}, {{8, 7}, "p"}, {{2, 8}, "pK"}});
      Swap(pair.from(), pair.to());
      WaitForBurst();
      // SpecialEffect falls once the conversion is done, and the new pieces can still be seen
      // before they burst.
      ASSERT_TRUE(RunUntil([] { return !match().SpecialEffect; }));
      EXPECT_THAT(kinds, Contains(Cell({0, 1}).m_Item->m_ItemType));
      EXPECT_THAT(kinds, Contains(Cell({8, 7}).m_Item->m_ItemType));
      // The key shares the partner's colour but must not be converted.
      EXPECT_TRUE(Cell({2, 8}).Holds(ItemType::Key));

      EXPECT_GE(WatchBursts().size(), 6u);
      for (const ItemType kind : kinds) EXPECT_EQ(Count(kind), 0);
      // A cell left at another depth would be drawn in the wrong order from then on.
      for (const Board* cell : match().m_ListBoard) ASSERT_EQ(cell->node().localPosition.z, 0);
    }
  }
}

TEST_F(AbilityTest, TheConversionInPlaceFiresItsPiecesToo) {
  PlayStill({{{3, 4}, "@"}, {{4, 4}, "p*"}, {{0, 0}, "p"}});
  // The routine is started directly instead of through Swap, so the test sets both pieces itself
  // beforehand.
  Item::Swap_A = Cell({3, 4}).m_Item;
  Item::Swap_B = Cell({4, 4}).m_Item;
  abilities().StartRoutine(abilities().Co_Ability_RainBowChangeItem_Food(&Cell({3, 4}), ItemType::Bomb));
  // These are the cells within two steps of the corner: three in row 0, two in row 1 and one in
  // row 2.
  EXPECT_THAT(WatchBursts(), ElementsAre(Key(0), Key(1), Key(2), Key(9), Key(10), Key(18)));
}

TEST_F(AbilityTest, TheGranderBurstTurnsAsItGrows) {
  PlayStill({});
  TwinLineEffect& effect = EffectManager::Instance->GetTwinLineEffect();
  effect.CombineBrust_Sprite({}, ColorType::RED, true);
  const Node& burst = effect.Child("LineBig_Sprite");
  RunFor(0.9);
  EXPECT_EQ(burst.localRotation, 45 + 180);
  EXPECT_EQ(burst.localScale.x, 1);
  RunFor(0.2);
  EXPECT_FALSE(burst.IsActive());
}

// The rows fit a group count of a tenth of the targets, rounded half to even and kept between 1
// and 5. The last group takes the remainder. For 45, 4.5 rounds to 4 groups of 11, and the last
// gets 12; for 35, 3.5 also rounds to 4, giving 8, 8, 8 and 11.
TEST(Conversion, GroupsRoundHalfToEven) {
  const std::pair<int, std::vector<int>> kRows[] = {{0, {0}},
                                                    {14, {14}},
                                                    {25, {12, 13}},
                                                    {35, {8, 8, 8, 11}},
                                                    {45, {11, 11, 11, 12}},
                                                    {70, {14, 14, 14, 14, 14}}};
  for (const auto& [targets, sizes] : kRows) EXPECT_EQ(ConversionGroupSizes(targets), sizes);
}

TEST_F(AbilityTest, AGhostFiresItsPartnerAndThenThreeBombs) {
  for (const Swapped& pair : kMiddleAndEdge) {
    PlayStill({{pair.left, "G"}, {pair.right, "p|"}});
    Swap(pair.from(), pair.to());
    WaitForBurst();
    RunFor(0.6);
    // The top of column 4 is already empty, so the partner has fired down its own column before
    // the bombs go off.
    EXPECT_FALSE(Cell({4, 0}).m_Item);
    EXPECT_EQ(Count(ItemType::Bomb), 3);
    EXPECT_THAT(WatchBursts(), Contains(Pair(IndexOf(pair.left), 84 - 36)));
    EXPECT_EQ(Count(ItemType::Bomb), 0);
  }
}

TEST_F(AbilityTest, AGhostPlantsNoBombInACellThatIsBursting) {
  Play("G r g b y",
       [](Stage& stage) { std::fill(stage.items.begin() + 77, stage.items.end(), ItemType::Key); });
  Hit({0, 0});
  RunFor(0.2);
  // These two pieces are still bursting when the ghost chooses its cells. That leaves it only
  // columns 3 and 4, so it plants two bombs instead of three.
  Hit({1, 0});
  Hit({2, 0});
  RunFor(0.15);
  // The dot in each pair matches whatever colour the bomb has.
  EXPECT_THAT(Drawing(), testing::MatchesRegex("G r g .[*] .[*]"));
  EXPECT_EQ(Count(ItemType::Bomb), 2);
}

TEST_F(AbilityTest, AFoodSlidesBackFromAGhost) {
  PlayStill({{{3, 4}, "1"}, {{4, 4}, "G"}});
  Swap({3, 4}, {4, 4});
  WatchBursts();
  ASSERT_TRUE(Cell({3, 4}).Holds(ItemType::Misson_Food1));
  // Holding the food is not enough: its node must also have travelled all the way back to the
  // cell.
  EXPECT_EQ(Cell({3, 4}).m_Item->node().Position(), Cell({3, 4}).GetBoardPos());
}

TEST_F(AbilityTest, TwoButterfliesMakeThreeThatLandApart) {
  const std::string wafer = "p+wafer2";
  for (const Swapped& pair : kMiddleAndEdge) {
    PlayStill({{pair.left, "pf"}, {pair.right, "of"}, {{0, 0}, wafer}, {{8, 0}, wafer}, {{0, 8}, wafer}});
    Swap(pair.from(), pair.to());
    // Both butterflies leave in frame 0. Each wafer appears with a landing in frame 60, which
    // would fail if two of the three had chosen the same cell.
    EXPECT_THAT(WatchBursts(), UnorderedElementsAre(Pair(IndexOf(pair.left), 0), Pair(IndexOf(pair.right), 0),
                                                    Pair(0, 60), Pair(8, 60), Pair(72, 60)));
  }
}

TEST_F(AbilityTest, AButterflySeeksWhatHelpsMost) {
  using enum MissionKind;
  const MissionInfo wafer{MissionType::Wafer, Wafer}, purple{MissionType::OrderN, Purple, 5};
  const MissionInfo donut{MissionType::OrderN, Donut, 5}, food{MissionType::Food, StrawberryCake, 1};
  // The column is the X of the expected target, and -1 means that there is none. In the last two
  // rows an ordinary piece is accepted, but a monster is not, even with nothing else to choose.
  const struct {
    std::string drawing;
    std::vector<MissionInfo> goals;
    bool fromJam;
    int column;
  } kRows[] = {
      {"p r+wafer1 bread1", {purple, wafer}, true, 1},
      {"p+jam r+wafer1 wall", {purple}, true, 1},
      {"p* rK p bread1", {purple}, false, 2},
      {"r D+ice1 g D", {donut}, false, 3},
      {"r bread1 gK", {donut}, false, 2},
      {"r bread1 gK g+bottle1", {{MissionType::OrderN, Bottle, 1}}, false, 2},
      {"r wall bread1", {donut}, false, 2},
      {"p 1 / wall r", {purple, food}, false, 1},
      {"1 wall r", {donut}, false, 2},
      {"1 wall rJ", {donut}, false, -1},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.drawing);
    Play(row.drawing, [&](Stage& stage) { SetGoals(stage, row.goals); });
    // Keeps the spare move from being a target.
    for (int x = 0; x < MatchDefine::MaxX; ++x) Cell({x, 8}).m_ItemBrusting = true;
    // One draw could be right by luck, so the choice is repeated and must agree each time.
    for (int draw = 0; draw < 10; ++draw) {
      const Board* target = AbilityManager::GetFlyTargetBoard(row.fromJam);
      ASSERT_EQ(target ? target->X : -1, row.column);
    }
  }
}

TEST_F(AbilityTest, AButterflyLeavesACellThatIsBurstingUnderAFood) {
  Stage stage = DrawStage("1 wall / r*+wafer2 g");
  SetGoals(stage, {{MissionType::Food, MissionKind::StrawberryCake, 1}});
  Start(stage);
  // The cell under the food starts to burst, so the butterfly must settle for its neighbour.
  Hit({0, 1});
  EXPECT_EQ(AbilityManager::GetFlyTargetBoard(false), &Cell({1, 1}));
}

TEST_F(AbilityTest, BoostersBurstWithoutUsingAMove) {
  PlayStill({{{4, 4}, "p+lolly2"}});
  abilities().StartRoutine(abilities().Hammer(&Cell({4, 4})));
  abilities().StartRoutine(abilities().Hammer(&Cell({1, 1})));
  // The caged piece at 40 is missing because the hammer only took one layer off its cage, from 2
  // to 1.
  EXPECT_THAT(WatchBursts(), ElementsAre(Key(10)));
  EXPECT_EQ(Cell({4, 4}).GetPanel(PanelType::Lolly_Cage)->Defence, 1);

  PlayStill({});
  abilities().StartRoutine(abilities().CrossBomb(&Cell({0, 0})));
  const std::map<int, int> bursts = WatchBursts();
  // Nine cells of the row and nine of the column share the corner, which makes 17. Both far ends,
  // 8 and 72, are reached in frame 7.
  EXPECT_EQ(bursts.size(), 17u);
  EXPECT_THAT(bursts, testing::IsSupersetOf({Pair(8, 7), Pair(72, 7)}));
  // Leaves time for a late deduction to show before the moves are compared.
  RunFor(0.5);
  EXPECT_EQ(match().m_CSD.limit_Move, 30);
}

TEST_F(AbilityTest, TheThunderKeepsTheTappedColourAndLetsNoSwapIn) {
  PlayStill({{{4, 4}, "p"}, {{0, 0}, "p"}, {{8, 8}, "p"}, {{3, 1}, "o-"}, {{4, 1}, "o|"}});
  // The routine is made while the cell still holds its purple piece and started after that piece
  // is gone, yet it must clear purple.
  Routine thunder = abilities().ColorThunder(&Cell({4, 4}));
  Cell({4, 4}).ItemDestroy();
  abilities().StartRoutine(std::move(thunder));
  // Swapping two line pieces would normally fire them. Cells 12 and 13 are missing from the
  // bursts, so the swap was refused.
  Swap({3, 1}, {4, 1});
  EXPECT_THAT(WatchBursts(), UnorderedElementsAre(Pair(0, _), Pair(80, _)));
  EXPECT_EQ(Cell({4, 4}).node().localPosition.z, 0);
}

TEST_F(AbilityTest, RestartingOrLeavingCancelsWhateverRuns) {
  const std::pair<std::string, std::string> kPairs[] = {{"@", "@"},   {"@", "r"},   {"@", "r*"}, {"G", "r"},
                                                        {"p*", "of"}, {"p*", "o-"}, {"pf", "of"}};
  for (const auto& [first, second] : kPairs) {
    // The three delays cut each pair off at different stages of its show.
    for (const double seconds : {0.1, 0.7, 1.2}) {
      SCOPED_TRACE(first + second);
      PlayWhole({{{3, 4}, first}, {{4, 4}, second}});
      Swap({3, 4}, {4, 4});
      WaitForBurst();
      RunFor(seconds);
      // Only the longest delay leaves the game first; the other two start the new stage straight
      // over the running one.
      if (seconds > 1) match().EndGame();

      Play(
          "r g b y r g b y r / g b y r g b y r g / r g b y r g b y r / g b y r g b y r g / r g b y r g b y "
          "r");
      const std::string before = Drawing();
      // Gives any routine left from the old stage three seconds to strike the new board, where it
      // would change the drawing or the score.
      RunFor(3);
      EXPECT_EQ(Drawing(), before);
      EXPECT_EQ(match().GameScore, 0);
      EXPECT_TRUE(match().IsWaitingForPlayer());
      Settle();
    }
  }
}

}  // namespace
}  // namespace velmorra
