/*
 * Plays the result: stars appear one by one, each adds its gold to the count, and the last brings
 * up the buttons and any best score. ResultStarNext shows a star, starEffect gives it burst, sound
 * and jolt, and RewardGoldSetting starts its count-up. They share nowcnt, the number of stars
 * shown, so the current star sits at index nowcnt - 1. resultskipchk ends the chain: BgClickEvent
 * sets it through FinishShow and jumps to the final picture.
 */
#include <fmt/core.h>

#include "engine/draw/particles.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "shell/display/number_text.h"
#include "shell/display/small_behaviours.h"
#include "shell/shortcuts.h"
#include "stage/popups/game_result_pop.h"
#include "stage/popups/stage_title.h"

namespace velmorra {
namespace {

constexpr int kScoreText = 57;
constexpr int kNextText = 23;
constexpr int kBestScoreText = 1433;

constexpr float kFirstStarDelay = 0.8f;
constexpr float kCountDelay = 0.2f;
constexpr float kCountSwell = 1.4f;
constexpr float kCountSwellSeconds = 0.5f;
constexpr float kButtonsDelay = 0.8f;
constexpr float kBestScoreDelay = 0.5f;
constexpr float kJolt = 1.05f;
constexpr float kJoltSeconds = 0.1f;

}  // namespace

void GameResultPop::BindStar(size_t index) {
  Node& place = Child(fmt::format("Place{}", index + 1));
  m_resultstar[index] = &place.Child("Star");
  effectstar[index] = &place.Child("Burst").Require<ParticleSystem>();
  rewardgoldlist[index] = &place.Child("Pay");
  gold_plus_[index] = &place.Child("Coin");
}

// The texts are set here, not by the template: the popup is first opened before the tables are loaded.
void GameResultPop::ResetShow() {
  // Cleared before goldplussetting below, which writes nowgold into the label. The skip flag must
  // fall too, or ResultStarAni would show no star.
  nowgold = addgold = nowcnt = StartCount = 0;
  resultskipchk = false;
  for (Node* later : {&Child("Choices"), newscore, AdObj, AdCoverObj}) later->Hide();
  Child("Background").Show();
  particledisable();

  Child<Label>("Title").SetText(fmt::format("Level {}", ShownStageNumber()));
  Child<Label>("Score").SetText(fmt::format("{} {}", Localized(kScoreText), result_.nowscore));
  Child<Label>("Next/Text").SetText(Localized(kNextText));
  Child<Label>("BestScore/Text").SetText(Localized(kBestScoreText));
  rewardgold->node().SetScale(1);
  goldplussetting();
  for (size_t i = 0; i < m_resultstar.size(); ++i) {
    m_resultstar[i]->Hide();
    gold_plus_[i]->Hide();
    rewardgoldlist[i]->SetActive(result_.rewardstarlist[i] > 0);
    rewardgoldlist[i]->GetInChildren<Label>()->SetNumber(result_.rewardstarlist[i]);
  }
}

Routine GameResultPop::ResultStarAni() {
  co_await Seconds(kFirstStarDelay);
  if (!resultskipchk) ResultStarNext();
}

// For the first star it reads reward 0, shows star 0 and leaves nowcnt at 1. It does not test the
// skip flag; after a skip nowcnt already equals starcnt, which stops it here.
void GameResultPop::ResultStarNext() {
  if (nowcnt >= result_.starcnt) return;
  addgold = result_.rewardstarlist[nowcnt];
  m_resultstar[nowcnt++]->Show();
}

void GameResultPop::starEffect() {
  // Without a star shown, nowcnt - 1 would index before the array.
  if (resultskipchk || nowcnt == 0) return;
  effectstar[nowcnt - 1]->node().Show();
  effectstar[nowcnt - 1]->Play();
  PlaySound(fmt::format("star{}", nowcnt));
  Vib_Start();
  laststarsetting();
}

void GameResultPop::RewardGoldSetting() {
  if (resultskipchk) return;
  if (addgold > 0) gold_plus_[nowcnt - 1]->Show();
  rewardGoldAniRoutine = StartRoutine(rewardgoldani());
}

Routine GameResultPop::rewardgoldani() {
  ++StartCount;
  // The gold joins the total at once, but the label follows after the delay. Stars worth 10, 20
  // and 30 bring nowgold to 10, 30 and 60.
  nowgold += addgold;
  co_await Seconds(kCountDelay);
  if (addgold > 0) rewardgold->node().SetScale(kCountSwell);
  goldplussetting();
  PlaySound("coin");
  co_await Seconds(kCountSwellSeconds);
  rewardgold->node().SetScale(1);
  // When the full set of stars has been counted and brought no gold, there is nothing to multiply,
  // so the ad button is covered.
  if (StartCount >= GameData::kMaxStars && nowgold <= 0) AdCoverObj->Show();
}

void GameResultPop::goldplussetting() { rewardgold->SetText(WithPlus(nowgold)); }

void GameResultPop::scoregoldani() { Child<ScaleAni>("Gold").ScaleAnichk(); }

// Acts only on the last star earned. The best score follows after 0.5 seconds and the buttons
// after 0.8. After a skip starEffect returns before reaching this, so BgClickEvent makes the score
// comparison itself.
void GameResultPop::laststarsetting() {
  if (nowcnt != result_.starcnt) return;
  playbuttondisplay();
  if (result_.BestScorechk()) best_score_ = StartRoutine(BestScoreDisplay());
  GameManager::Instance->GPGS_AchivenmentCompare(GameManager::kScoreSeries, result_.nowscore);
}

Routine GameResultPop::ButtonDiaplay() {
  co_await Seconds(kButtonsDelay);
  // A skip during the wait has already run FinishShow.
  if (!resultskipchk) FinishShow();
}

Routine GameResultPop::BestScoreDisplay() {
  co_await Seconds(kBestScoreDelay);
  PlaySound("highscore");
  newscore->Show();
  newscore->Require<ScaleAni>().ScaleAnichk();
  m_newscoreeffect->node().Show();
  m_newscoreeffect->Play();
}

// Raising the flag here makes further background clicks and star steps return early. The gold
// button appears only if there is gold to multiply and a video is ready.
void GameResultPop::FinishShow() {
  resultskipchk = true;
  Child("Background").Hide();
  Child("Choices").Show();
  AdObj->SetActive(result_.totalrewardgold > 0 &&
                   AdManager::Instance->IsAdRewardedReady(RewardVideoPlace::InGame_ResultMultiply));
}

void GameResultPop::BgClickEvent() {
  if (resultskipchk) return;
  FinishShow();
  // Must come before nowcnt is overwritten: the jolt is meant for stars that were still to appear.
  if (nowcnt < result_.starcnt) Vib_Start();
  nowcnt = result_.starcnt;
  for (int i = 0; i < nowcnt; ++i) {
    m_resultstar[i]->Show();
    gold_plus_[i]->Hide();
  }
  particledisable();
  // Stopped so that its delayed sound and sparkles do not arrive after the skip; the badge is then
  // set directly.
  best_score_.Stop();
  newscore->SetActive(result_.BestScorechk());

  // A count-up still waiting would otherwise write its partial sum over the total and swell the
  // label again.
  rewardGoldAniRoutine.Stop();
  rewardgold->SetText(WithPlus(result_.totalrewardgold));
  rewardgold->node().SetScale(1);
  PlaySound("coin");
  GameManager::Instance->GPGS_AchivenmentCompare(GameManager::kScoreSeries, result_.nowscore);
}

void GameResultPop::Vib_Start() {
  node().SetScale(kJolt);
  Invoke(kJoltSeconds, [this] { Vib_End(); });
}

void GameResultPop::Vib_End() { node().SetScale(1); }

void GameResultPop::particledisable() {
  // Names three star bursts by index, so a change of GameData::kMaxStars has to be carried over
  // here.
  for (ParticleSystem* burst : {effectstar[0], effectstar[1], effectstar[2], m_newscoreeffect}) {
    burst->Stop();
    burst->node().Hide();
  }
}

}  // namespace velmorra
