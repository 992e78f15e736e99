/*
 * Books a cleared stage on opening and handles the buttons that leave the result. OnInit fills
 * result_, which the star presentation and the gold video then read, and OnShown starts that
 * presentation. Next and exit store their way out in CloseCall before closing; retry closes first
 * and restarts directly.
 */
#include "stage/popups/game_result_pop.h"

#include "board/turn/match_manager.h"
#include "engine/draw/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "services/ads/admob_native_ad_ui.h"
#include "services/analytics/firebase_manager.h"
#include "shell/map/stage_item.h"
#include "shell/map/stage_item_manager.h"
#include "shell/shortcuts.h"
#include "stage/popups/stage_exits.h"

namespace velmorra {
namespace {

constexpr int kVideoMultiplier = 5;

/// The way leads over the map, which moves its marker at once.
void GoToNextStage() {
  // Read before LeaveStage, so the test below is about the stage just played whatever leaving does
  // to the index.
  const int played = MatchManager::Instance->m_StageIndex;
  LeaveStage();
  const StageItemManager& stages = *StageItemManager::Instance;
  // Only the highest level leads on. With the highest at 30 and more stages after it, playing 30
  // enters 31, while replaying 12 ends on the map.
  if (played == stages.highestLevel && played < stages.LastStage)
    GameManager::Instance->EnterStage(played + 1);
}

}  // namespace

void GameResultPop::OnCreate() {
  rewardgold = &Child<Label>("Gold/Amount");
  newscore = &Child("BestScore");
  m_newscoreeffect = &Child<ParticleSystem>("BestScore/Sparkles");
  AdObj = &OnClick(*this, "MoreGold", [this] { OnAdditionalCoinButtonClick(); }).node();
  AdCoverObj = &AdObj->Child("Cover");
  nativeUI = node().GetInChildren<Admob_NativeAdUI>();
  for (size_t i = 0; i < m_resultstar.size(); ++i) BindStar(i);
  OnClick(*this, "Background", [this] { BgClickEvent(); });
  OnClick(*this, "Retry", [this] { restartclick(); });
  OnClick(*this, "Next", [this] { nextlevelclick(); });
  OnClick(*this, "Close", [this] { PlayExit(); });
}

void GameResultPop::OnInit() {
  // Before any stage the popup is only opened for its ad view.
  if (MatchManager::Instance->m_StageIndex != 0) {
    result_ = BookClearedStage();
    ResetShow();
  }
  if (nativeUI) nativeUI->Init();
}

void GameResultPop::OnShown() {
  BackBaseDialog::OnShown();
  StartRoutine(ResultStarAni());
}

void GameResultPop::OnHidden() {
  // Taken before the base call, so the log names the stage this result belongs to.
  const int stage = MatchManager::Instance->m_StageIndex;
  BackBaseDialog::OnHidden();
  if (nowgold > 0) FirebaseManager::Instance->LogEvent_AdLocation(stage, "AdditionalCoin_Validate");
}

void GameResultPop::restartclick() {
  Close();
  PlaySound("play_click");
  ShowInterstitial();
  RestartStage();
}

void GameResultPop::nextlevelclick() {
  PlaySound("play_click");
  if (MatchManager::Instance->m_StageIndex >= kStagesWithoutAds) ShowInterstitial();
  StageItem::isNextPlayButtonClick = true;
  CloseCall = GoToNextStage;
  Close();
}

void GameResultPop::PlayExit() {
  ShowInterstitialOnLeaving();
  StageItem::isNextPlayButtonClick = false;
  CloseCall = LeaveStage;
  Close();
  GameManager::Instance->SetAndSaveAlreadyReachedWorldMap();
}

// Marks the presentation as over, so that no later star step changes the gold while the video
// pays. The gold is copied into the callback and does not depend on result_ afterwards.
void GameResultPop::OnAdditionalCoinButtonClick() {
  AdCoverObj->Show();
  resultskipchk = true;
  const int gold = result_.totalrewardgold;
  AdManager::Instance->ShowRewardedVideo(RewardVideoPlace::InGame_ResultMultiply, [this, gold] {
    // One share was paid at the opening.
    Progress().AddGold((kVideoMultiplier - 1) * gold);
    // With a reward of 100, the opening paid 100, 400 is added here and the count shows 500.
    // addgold must be 0, because rewardgoldani adds it to nowgold first.
    nowgold = kVideoMultiplier * gold;
    addgold = 0;
    StartRoutine(rewardgoldani());
  });
}

}  // namespace velmorra
