// What the player does between a stage's goal popup and the way out.

#include <fmt/core.h>

#include "board/turn/match_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/career/player.h"
#include "playtest/stage_play.h"
#include "services/ads/ad_manager.h"
#include "shell/shortcuts.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra::playtest {
namespace {

/// Longer than a video lasts.
constexpr double kVideoSeconds = 60;
constexpr int kReplayOdds = 15;
constexpr int kMapOdds = 3;

MatchManager& Match() { return *MatchManager::Instance; }

/// A coloured piece in the open, at which any booster can be aimed.
const Board* FindTarget(Random& random) {
  auto cells = Match().m_ListBoard;
  random.Shuffle(cells);
  const auto found = std::ranges::find_if(
      cells, [](const Board* cell) { return cell->Holds(ItemType::Normal) && cell->m_ListPanel.empty(); });
  return found == cells.end() ? nullptr : *found;
}

}  // namespace

void Player::PlayAttempt() {
  const int stage = Match().m_StageIndex;
  SSD& record = records_[stage];
  CloseGoalPopup(driver_);
  ++deeds_["plays"];
  ++record.TotalPlayCnt;
  if (OneIn(thrift_) && !TutorialManager::Instance->IsTutorial()) UseBooster();

  for (int failure = 1; !PlayMoves(stage); ++failure) {
    ++record.FailCount;
    if (TakeContinue(stage, failure)) continue;
    ++record.TotalFailCnt;
    // After a failed replay, only the map leads on.
    return Choose(stage <= books_.cleared || OneIn(kMapOdds) ? "Exit" : "Replay");
  }
  LeaveResult(stage);
}

void Player::UseBooster() {
  const int booster = random_.Range(0, GameData::kBoosterCount);
  const Board* target = FindTarget(random_);
  if (Progress().CashItemCover[booster] || !target) return;

  const std::string button = fmt::format("ThreeMatch/C_Item{}", booster + 1);
  if (books_.boosters[booster] == 0) {
    const Books after = books_.AfterBoosterPack(booster);
    if (after.gold < 0) return;
    Press(button);
    Deal("booster_packs", after, [&] { Press("ItemBuyPopup/Buy"); });
    Settle(driver_);
  }
  Press(button);
  Deal("boosters", books_.AfterBoosterUse(booster), [&] { driver_.Tap(CellPoint({target->X, target->Y})); });
}

bool Player::PlayMoves(int stage) {
  // A special stage pays its bonus first, and the rest when that popup closes.
  const Books withBonus = books_.AfterBonus(stage);
  std::vector<Books> outlook{books_, withBonus};
  for (int stars = 1; stars <= GameData::kMaxStars; ++stars)
    outlook.push_back(withBonus.AfterClear(stage, stars));
  onOutlook(outlook);

  const Play play = PlayStage(driver_);
  if (!play.won) {
    Enter(books_);
    Settle(driver_);
    return false;
  }
  const Books after = withBonus.AfterClear(stage, play.stars);
  if (withBonus.bonuses != books_.bonuses) {
    Enter(withBonus);
    Deal("special_stages", after, [&] { Press("SpecialStageBonusPopup/Ok"); });
  }
  Enter(after);
  ++deeds_["clears"];

  SSD& record = records_[stage];
  record.BestScore = std::max(record.BestScore, play.score);
  record.BestStartCnt = std::max(record.BestStartCnt, play.stars);
  record.FailCount = 0;
  ++record.TotalClearCnt;
  Settle(driver_);
  return true;
}

bool Player::TakeContinue(int stage, int failure) {
  // A board that cannot be shuffled gets no offer.
  if (TopPopup() != "GameContinuePopup") return false;

  const bool byVideo =
      failure == 1 && AdManager::Instance->IsAdRewardedReady(RewardVideoPlace::InGame_Continue);
  const Books after = byVideo ? books_ : books_.AfterContinue(stage, failure);
  if (after.gold < 0 || !OneIn(2)) {
    Choose("End");
    return false;
  }
  Deal(after.gold < books_.gold ? "paid_continues" : "free_continues", after,
       [&] { Press("GameContinuePopup/Continue"); });
  if (!driver_.RunUntil([] { return Match().m_MatchState != MatchState::GameFail; }, kVideoSeconds)) {
    throw Failure("the continue does not come");
  }
  return true;
}

void Player::LeaveResult(int stage) {
  if (OneIn(kReplayOdds)) {
    ++deeds_["replays"];
    Choose("Retry");
    // A gold box is paid only on the way over the map, so the books cannot be checked yet.
    return PlayAttempt();
  }
  const bool overMap = OneIn(kMapOdds);
  ++deeds_[overMap ? "left_over_map" : "left_by_next"];
  Choose(overMap ? "Close" : "Next");
  if (IsInStage() && Match().m_StageIndex != stage + 1) throw Failure("Next leads to the wrong stage");
}

}  // namespace velmorra::playtest
