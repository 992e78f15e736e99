/*
 * Lets the player go on with a failed stage for nothing, for a video or for gold. OnInit works out
 * the price and the kind of offer from continueType and failCnt, so it has to run again whenever
 * these change. Click_Continue then follows the same order of choices: free stage, video, gold.
 * Free and paid continues meet in Continue, which closes the popup and grants the bonus; giving up
 * leads to the game over popup.
 */
#include "stage/popups/game_continue_pop.h"

#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/display/number_text.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "stage/popups/prices.h"
#include "stage/popups/stage_title.h"

namespace velmorra {
namespace {

constexpr auto kContinuePlace = RewardVideoPlace::InGame_Continue;
// Inclusive: stage 20 is still free, stage 21 is not.
constexpr int kLastFreeStage = 20;
constexpr int kPriceSteps = 3;
/// For each continue type.
constexpr int kInfoTexts[] = {44, 44, 44, 46, 46, 47, 47};

bool IsFreeStage() { return MatchManager::Instance->m_StageIndex <= kLastFreeStage; }

}  // namespace

void GameContinuePop::OnCreate() {
  continugold = &Child("Price");
  freecontinue = &Child("FreeByVideo");
  SadGirl = &Child("SadPim");
  OnClick(*this, "Continue", [this] { Click_Continue(); });
  OnClick(*this, "End", [this] { Click_EndGame(); });
  OnClick(*this, "Close", [this] { EndGameClick(); });
  Child<Animator>("Frame").On("ShowSadGirlAnim", [this] { ShowSadGirlAnim(); });
}

// continueType indexes kInfoTexts, so it must lie between 0 and 6. It also picks the one gift
// picture that stays visible.
void GameContinuePop::OnInit() {
  NeedGold();
  nowGoldSetting();
  Child<Label>("Title").SetText(StageTitle());
  Child<Label>("Info").SetText(Localized(kInfoTexts[continueType]));
  const auto& continuelist = Child("Gifts").Children();
  for (int i = 0; i < std::ssize(continuelist); ++i) continuelist[i]->SetActive(i == continueType);

  const bool byVideo = IsVideoOnOffer();
  freecontinue->SetActive(byVideo);
  continugold->SetActive(!byVideo);
  continugold->GetInChildren<Label>()->SetText(IsFreeStage() ? "FREE" : std::to_string(continueGold));
}

// The first failure takes price column 0, the second column 1, and the third and later ones column
// 2: a failCnt of 5 is cut to 3 and reads column 2. With no failure the price is 0.
void GameContinuePop::NeedGold() {
  failCnt = std::min(failCnt, kPriceSteps);
  continueGold = failCnt < 1 ? 0 : PriceAt(PriceRow::Continue, failCnt - 1);
}

// The video is offered for the first failure only, and readiness is asked anew on each call, so
// the answer can change while the popup is open.
bool GameContinuePop::IsVideoOnOffer() const {
  return !IsFreeStage() && failCnt == 1 && AdManager::Instance->IsAdRewardedReady(kContinuePlace);
}

void GameContinuePop::nowGoldSetting() {
  Child<Label>("Purse/Amount").SetText(WithThousands(Progress().MyGold));
}

void GameContinuePop::Click_Continue() {
  PlaySound("play_click");
  PlaySound("buy");
  if (IsFreeStage()) {
    Continue();
  } else if (IsVideoOnOffer()) {
    // The flag is set before the video starts. This branch neither closes the popup nor grants the
    // bonus itself.
    GameManager::Instance->gamecontinuefree = true;
    AdManager::Instance->ShowRewardedVideo(kContinuePlace, nullptr);
    HideSadGirlAnim();
  } else if (freecontinue->IsActive()) {
    // The video has gone since it was promised: the player sees the price before paying it.
    OnInit();
  } else {
    continugoldchk();
  }
}

void GameContinuePop::continugoldchk() {
  GameData& data = Progress();
  // A balance equal to the price is enough. When it falls short the offer stays open under the
  // shop, and OnUpdate keeps the shown balance current.
  if (data.MyGold < continueGold) return DialogManager::Instance->Open(DialogIds::ShopPopup);
  data.AddGold(-continueGold);
  Continue();
  FirebaseManager::Instance->LogEvent_UseGold(MatchManager::Instance->m_StageIndex, "Continu", continueGold);
}

void GameContinuePop::Continue() {
  HideSadGirlAnim();
  Close();
  MissionManager::Instance->ContinueBonus(continueType);
}

void GameContinuePop::Click_EndGame() {
  PlaySound("play_click");
  PlaySound("buy");
  EndGameClick();
}

// The close button and the back button come straight here; the End button passes through
// Click_EndGame for its sounds first.
void GameContinuePop::EndGameClick() {
  HideSadGirlAnim();
  Close();
  failCnt = 0;
  DialogManager::Instance->Open(DialogIds::GameOverPopup);
}

}  // namespace velmorra
