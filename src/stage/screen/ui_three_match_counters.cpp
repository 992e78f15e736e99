/*
 * Shows the moves left and the score, and lights the stars as the score passes their thresholds.
 * ScoreUIInit turns the stage's three scores into shares of the third and places the markers by
 * them; ScoreUpdate compares the current share with these and fills the gauge on the same scale. A
 * newly lit star goes through LightStar, which also swaps the star figures and, at the last star,
 * the girl. FindCounters must come first, and ScoreUIInit before the first ScoreUpdate of a stage.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "board/turn/match_manager.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/tweeners.h"
#include "shell/shortcuts.h"
#include "stage/screen/inks.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

constexpr int kFewMoves = 5;
constexpr float kPulse = 1.2f;
constexpr float kFewMovesPulse = 1.5f;
constexpr float kFewMovesHaste = 10;
constexpr float kWarningSoundDelay = 0.5f;

constexpr float kGaugeLength = 136;
constexpr float kGaugeStart = -kGaugeLength / 2;
constexpr float kStarPopScale = 2;
constexpr float kStarPopSeconds = 0.3f;
constexpr float kDisappearSeconds = 0.3f;

// Takes 0.1 s in all. The sequence is returned so that callers can hang the change of number on
// its end.
Sequence Pulse(Node& label, float scale) {
  constexpr float kSwellSeconds = 0.07f;
  constexpr float kSettleSeconds = 0.03f;
  Sequence pulse(label);
  pulse.Append(tween::ScaleTo(label, scale, kSwellSeconds)).Append(tween::ScaleTo(label, 1, kSettleSeconds));
  return pulse;
}

// Without a threshold the result still works in comparisons: a positive score gives infinity and
// passes every share, while zero gives -1 and stays below a share of 0.
float ShareOf(int64_t score, int64_t threshold) {
  if (threshold != 0) return static_cast<float>(score) / static_cast<float>(threshold);
  return score > 0 ? std::numeric_limits<float>::infinity() : -1;
}

}  // namespace

void UI_ThreeMatch::FindCounters() {
  MoveLabel = &Child<Label>("Moves/Count");
  MovesScale = &Child<TweenScale>("Moves/Throb");
  MovesRotate = &Child<TweenRotation>("Moves/Throb");
  ScoreLabel = &Child<Label>("Score/Points");
  ScoreGauge = &Child<Sprite>("Gauge/Fill");
  normalGirl = &Child<Animator>("CalmPim");
  jumpingGirl = &Child<Animator>("CheeringPim");
  for (size_t i = 0; i < Star.size(); ++i) {
    Score_trm[i] = &Child(fmt::format("Marker{}", i + 1));
    // The lit star is a child of its marker, so moving the marker in ScoreUIInit moves both.
    Star[i] = &Score_trm[i]->Child("Lit");
    starAnims[i] = &Child<Animator>(fmt::format("Stars{}", i + 1));
  }
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
  const bool few = cnt <= kFewMoves;
  // The old number stays up during the pulse; the new one and its colours arrive together at the
  // end.
  Pulse(MoveLabel->node(), few ? kFewMovesPulse : kPulse).OnComplete([this, cnt, few] {
    MoveLabel->SetNumber(cnt);
    MovesAnimationSetting(few);
  });
}

void UI_ThreeMatch::MovesAnimationSetting(bool useFast) {
  // Bonus time keeps the calm look however few moves are left.
  const bool urgent = useFast && MatchManager::Instance->m_MatchState != MatchState::BonusTime;
  // With the default loop of 2 s, a turn takes 2 s and a throb 1 s; when urgent, 0.2 s and 0.1 s.
  MovesRotate->duration = MovesAnimationLoopTime / (urgent ? kFewMovesHaste : 1);
  MovesScale->duration = MovesRotate->duration / 2;
  const Ink ink = urgent ? inks::_red : Ink{MovesColor, MovesEffectColor};
  MoveLabel->color = ink.text;
  MoveLabel->outlineColor = ink.effect;
  Child("Moves/Alarm").SetActive(urgent);
}

void UI_ThreeMatch::MoveWarning() {
  TakeEffect(PF_MoveWarning);
  Invoke(kWarningSoundDelay, [this] { MoveWarning_Sound(); });
}

void UI_ThreeMatch::MoveWarning_Sound() { PlaySound("5move_reminder"); }

void UI_ThreeMatch::ScoreUIInit() {
  for (Node* star : Star) star->Hide();
  ScoreGauge->fillAmount = 0;
  ScoreLabel->SetNumber(0);
  const velmorra::Stage& stage = MatchManager::Instance->m_CSD;
  // Without a third score there is no scale to place markers on, so they and the figures are left
  // as they stand.
  if (stage.scoreStar3 == 0) return;

  // The third marker stays put and sets the scale. The gauge runs from -68 to 68; with that marker
  // at 34, the width is 102 and the third score fills 0.75. A star at half the third score then
  // stands at -68 + 51 = -17, just where a fill of 0.375 ends.
  const float width = Score_trm.back()->localPosition.x - kGaugeStart;
  Start_Score_Percent = {ShareOf(stage.scoreStar1, stage.scoreStar3),
                         ShareOf(stage.scoreStar2, stage.scoreStar3), 1};
  // Each star stands where the gauge is filled when its score is reached. Stars whose scores lie close
  // together would overlap: the stage tools keep every stage's scores far enough apart.
  for (const size_t i : {0, 1}) Score_trm[i]->localPosition.x = kGaugeStart + width * Start_Score_Percent[i];
  Start3_Gauge_Percent = width / kGaugeLength;
  ResetGirlAndStarAnim();
}

void UI_ThreeMatch::ScoreUpdate(int score) {
  Pulse(ScoreLabel->node(), kPulse).OnComplete([this, score] { ScoreLabel->SetNumber(score); });
  const float share = ShareOf(score, MatchManager::Instance->m_CSD.scoreStar3);
  for (int i = 0; i < std::ssize(Star); ++i) {
    // A star already lit is skipped, so each pops once, and one big gain can light several in a
    // single call. A star whose threshold is 0 lights at score 0, but without celebration.
    if (share >= Start_Score_Percent[i] && !Star[i]->IsActive()) LightStar(i, share > 0);
  }
  // The gauge goes on filling past the third star until it is full, and the clamp also absorbs the
  // infinite and negative shares.
  ScoreGauge->fillAmount = std::clamp(share * Start3_Gauge_Percent, 0.f, 1.f);
}

void UI_ThreeMatch::LightStar(int index, bool celebrate) {
  Node& star = *Star[index];
  star.Show();
  star.SetScale(kStarPopScale);
  tween::ScaleTo(star, 1, kStarPopSeconds).SetEase(Ease::InQuad);
  if (!celebrate) return;
  starNum = index + 1;
  if (starNum == GameData::kMaxStars) ShowJumpingGirlAnim();
  ShowStarAnim();
}

void UI_ThreeMatch::ResetGirlAndStarAnim() {
  Replace(nullptr, *normalGirl);
  jumpingGirl->node().Hide();
  for (Animator* stars : starAnims) stars->node().Hide();
}

void UI_ThreeMatch::ShowStarAnim() {
  // Each star's figure replaces the one before it: the second star sends off starAnims[0] and
  // brings in starAnims[1]. The first has none to replace.
  Replace(starNum > 1 ? starAnims[starNum - 2] : nullptr, *starAnims[starNum - 1]);
}

void UI_ThreeMatch::ShowJumpingGirlAnim() { Replace(normalGirl, *jumpingGirl); }

void UI_ThreeMatch::Replace(Animator* leaving, Animator& coming) {
  if (leaving) {
    leaving->Play("Disappear");
    // The leaving figure stays active for 0.3 s so that its exit can be seen while the next one
    // enters.
    StartRoutine(DelayedDisableObjectRoutine(&leaving->node(), kDisappearSeconds));
  }
  coming.node().Show();
  coming.Play("Appear");
}

Routine UI_ThreeMatch::DelayedDisableObjectRoutine(Node* obj, float delay) {
  co_await Seconds(delay);
  obj->Hide();
}

}  // namespace velmorra
