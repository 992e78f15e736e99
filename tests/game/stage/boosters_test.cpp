/*
 * Buys, arms and fires the three boosters, and takes the free piece given for a video, on a small
 * stage that Start ships before it boots the game. The scripts look at stock, moves, score and
 * reachable buttons to tell whether a booster is armed, on its way or done. Much of the code is
 * about what must be ignored or held back meanwhile: swaps, other boosters, the pause button, the
 * back key and a restart.
 */
#include <fmt/core.h>

#include "board/turn/match_manager.h"
#include "game/stage/stage_flow_fixture.h"
#include "shell/shortcuts.h"
#include "stage/popups/prices.h"
#include "stage/popups/stage_exits.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class BoostersTest : public StageFlowTest {
 protected:
  // The default stage has 9 moves, so 8 left means that a swap counted, and 9 that it did not.
  void Start(const Player& player, Stage stage = SmallStage(9, 99)) {
    Ship(2, stage);
    Boot(player);
    Play("start 2");
  }

  /// The pieces in play, which turn null as they burst.
  static std::vector<Lease<Item>> Pieces() {
    std::vector<Lease<Item>> pieces;
    for (Board* cell : MatchManager::Instance->m_ListBoard) pieces.emplace_back(cell->m_Item);
    return pieces;
  }
};

TEST_F(BoostersTest, EachIsBoughtAndUsed) {
  // Cells that go, when the booster is fired at the purple piece on (2, 2).
  const std::vector<Point> kHits[] = {{{2, 2}}, {{2, 2}, {6, 2}, {2, 6}}, {{2, 2}, {4, 1}, {1, 6}, {6, 6}}};
  Start({.cleared = 1, .gold = 5000});
  for (int booster = 0; booster < 3; ++booster) {
    SCOPED_TRACE(booster);
    const std::string button = fmt::format("tap ThreeMatch/C_Item{}", booster + 1);
    const std::string stock = fmt::format("boosters/{}", booster);
    const int64_t gold = Gold();
    Play("start 2 \n" + button + "\n settle");
    // The second tap and the back key must not buy again: the gold falls by one price and the
    // stock goes from 0 to 4.
    TapTwiceAndGoBack("ItemBuyPopup/Buy");
    EXPECT_EQ(Gold(), gold - PriceAt(PriceRow::BoosterPack, booster));
    EXPECT_EQ(Number(stock), 4);

    // Taken just before the shot, since only pieces alive at this point can show by turning null
    // that they were hit.
    const auto pieces = Pieces();
    Play(button + "\n tap-cell 2 2");
    EXPECT_EQ(Number(stock), 3);
    // A booster costs no move, so all 9 are still there.
    Play("settle \n wait 1 \n expect board/moves == 9 \n expect board/faults == []");
    for (const Point hit : kHits[booster]) EXPECT_FALSE(pieces[hit.x + MatchDefine::MaxX * hit.y]);
    // The count is 1 in every round because each round starts the stage anew.
    EXPECT_EQ(UI_ThreeMatch::Instance->CashUseCount(booster), 1);
  }
  Restart();
  Play("boot \n expect boosters == [3,3,3]");
}

TEST_F(BoostersTest, WithoutTheGoldTheShopOpensInstead) {
  Start({.cleared = 1});
  // One short of the price, the closest case that must still be refused.
  Progress().AddGold(PriceAt(PriceRow::BoosterPack, 0) - 1);
  Play("tap ThreeMatch/C_Item1 \n settle");
  Choose("Buy");
  EXPECT_THAT(Popups(), ElementsAre("ShopPopup"));
  EXPECT_EQ(Number("boosters/0"), 0);
}

TEST_F(BoostersTest, LightningStaysArmedOverAPieceWithoutColour) {
  Stage stage = SmallStage(9, 99);
  // Index 10 is cell (1, 1), the one tapped below.
  stage.items[10] = ItemType::Rainbow;
  stage.colors[10] = ColorType::None;
  Start({.cleared = 1, .boosters = 1}, stage);
  // The refused tap uses up no stock and leaves only the booster's own button within reach.
  // Tapping that button disarms it, after which an ordinary swap counts again and takes the moves
  // to 8.
  Play(R"(tap ThreeMatch/C_Item3
          tap-cell 1 1
          expect boosters/2 == 1
          expect buttons == ["ThreeMatch/C_Item3"]
          tap ThreeMatch/C_Item3
          expect buttons has ThreeMatch/Pause
          swap 3 4 3 3
          settle
          expect board/moves == 8)");
}

TEST_F(BoostersTest, NothingElseHappensWhileOneIsOnItsWay) {
  Start({.cleared = 1, .boosters = 2});
  // A score of 0 shows that the booster has not landed yet. The pause popup asked for meanwhile
  // opens only after the board has settled, and the swap made in between is dropped, which leaves
  // 9 moves.
  Play(R"(tap ThreeMatch/C_Item1
          tap-cell 6 6
          swap 3 4 3 3
          tap ThreeMatch/C_Item2
          tap ThreeMatch/Pause
          expect popups == []
          back
          expect board/score == 0
          settle
          expect popups == ["PausePopup"]
          back
          settle
          expect popups == []
          expect board/moves == 9
          expect buttons has ThreeMatch/Pause)");
}

TEST_F(BoostersTest, OneOnItsWayDoesNotLandInARestartedStage) {
  Start({.cleared = 1, .boosters = 2});
  Play("tap ThreeMatch/C_Item1 \n tap-cell 6 6");
  RestartStage();
  // The two waits give a leftover booster time to land; any hit would show in the score.
  Play("wait 2 \n tap MissionPopup/Play \n wait 2 \n expect board/score == 0");
  EXPECT_TRUE(MatchManager::Instance->IsWaitingForPlayer());
}

TEST_F(BoostersTest, ARestartDisarms) {
  Start({.cleared = 1, .boosters = 2});
  Play("tap ThreeMatch/C_Item1 \n back \n settle");
  Choose("Restart");
  Choose("Play");
  // If the booster were still armed, this tap would disarm it and bring the other buttons back
  // within reach.
  Play(R"(tap ThreeMatch/C_Item1
          expect buttons == ["ThreeMatch/C_Item1"])");
}

TEST_F(BoostersTest, AnArmedOneStillFiresAfterThePurchasePopupOfAnother) {
  Start({.cleared = 1});
  Progress().AddItem(0, 1);
  Play("tap ThreeMatch/C_Item1");
  // Called directly, because an armed booster leaves no button but its own within reach. There is
  // no stock of this one, so the purchase popup opens.
  UI_ThreeMatch::Instance->CashItemSelect(UI_ThreeMatch::CashItem::Bomb);
  Play("settle \n back \n settle \n tap-cell 2 2 \n expect boosters/0 == 0");
}

TEST_F(BoostersTest, AVideoGivesOneSpecialPieceAndTheBoardWaitsForIt) {
  Start({.cleared = 1});
  // The swap is made while the gift is still on its way and must not count: 9 moves remain.
  Play(R"(tap ThreeMatch/FreePiece
          wait 7
          tap OneButtonPopup/OK
          wait 0.4
          expect popups == []
          swap 3 4 3 3
          back
          settle
          expect popups == ["PausePopup"]
          back
          settle
          expect popups == []
          expect board/moves == 9
          expect board/faults == [])");
  // Unless the gift made a match, and went off with it.
  if (Number("board/score") == 0) {
    // One normal piece has become special, which leaves 35. A match would have changed that
    // number, and the score with it.
    EXPECT_EQ(Count(ItemType::Normal), 35);
  }
  EXPECT_THAT(Buttons(), Not(Contains("ThreeMatch/FreePiece")));
}

}  // namespace
}  // namespace velmorra
