/*
 * Shows the texts and effects that float over the board: scores, combo praise, the shuffle notice,
 * and the bonus time banner and stars. Each takes a pooled object and sets it up; score texts go
 * back when their sequence completes, and the banner after a set time. ItemEffect starts one
 * routine per cell, so the bonus stars fly side by side. The skip button keeps a single action,
 * which lasts until the button is clicked or hidden.
 */
#include <fmt/core.h>

#include "board/turn/match_manager.h"
#include "core/pool/restore.h"
#include "engine/ui/label.h"
#include "shell/display/arched_text.h"
#include "shell/display/button_ani_manager.h"
#include "shell/shortcuts.h"
#include "specials/effects/particle_manager.h"
#include "stage/ports.h"
#include "stage/screen/inks.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

constexpr int kFirstPraisedCombo = 4;
/// In the order of the praise template's words.
constexpr std::string_view kPraiseVoices[] = {"compose_well_done", "compose_perfect", "compose_victory",
                                              "compose_fantastic", "compose_amazing", "compose_follow me"};
constexpr int kPraiseCount = std::ssize(kPraiseVoices);
constexpr int kShuffleWord = kPraiseCount;

constexpr Vec3 kBannerPlace{0, 115, 0};
constexpr float kBannerSeconds = 1.1f;

constexpr float kBonusCircleDepth = -2;
constexpr float kBonusStarSpin = 10;
constexpr float kBonusStarSeconds = 0.5f;

/// Pops up, drifts upwards and fades.
Sequence FloatAway(Node& label) {
  constexpr float kRise = 0.1f;
  label.SetScale(0);
  Sequence show(label);
  // The appended steps last 0.5 + 0.3 + 2 = 2.8 s, while the inserted rise and fade run within
  // them. The text has faded by 1.0 s, but the sequence, and with it the return to the pool,
  // completes only at 2.8 s.
  show.Append(tween::ScaleTo(label, 1.2f, 0.5f).SetEase(Ease::OutCubic))
      .Append(tween::ScaleTo(label, 1, 0.3f).SetEase(Ease::Linear))
      .AppendInterval(2)
      .Insert(0.5f, tween::MoveY(label, label.Position().y + kRise, 0.4f))
      .Insert(0.7f, tween::FadeTo(label, 0, 0.3f));
  return show;
}

}  // namespace

void UI_ThreeMatch::ScoreText(int score, Vec3 pos, ColorType type) {
  Node& object = TakeEffect(PF_ScoreText, pos);
  Label& label = object.Require<Label>();
  label.SetNumber(score);
  label.gradientTop = InkOf(type).text;
  label.gradientBottom = InkOf(type).effect;
  FloatAway(object).OnComplete([&object] { ObjectPool::Instance->Restore(object); });
}

void UI_ThreeMatch::ComboText(int combo) {
  if (combo < kFirstPraisedCombo) return;
  // Combo 4 gets word 0 and combo 9 word 5; longer combos keep that last word. The index serves
  // both the template and the voices, so the two lists must stay in the same order.
  const int word = std::min(combo - kFirstPraisedCombo, kPraiseCount - 1);
  TakeEffect(PF_ComboText).Require<Text_Ani>().SetTextAni(word);
  PlaySound(kPraiseVoices[word]);
}

// Uses the word right after the praises, index 6, and plays no voice, for which kPraiseVoices has
// no entry.
void UI_ThreeMatch::ShufflingText() { TakeEffect(PF_ComboText).Require<Text_Ani>().SetTextAni(kShuffleWord); }

void UI_ThreeMatch::BonusTime() {
  if (stagePorts.cheats->ShowsLeftMove()) {
    // Adds to the text already on the stage label instead of replacing it.
    Stage->SetText(fmt::format("{} LeftMove : {}", Stage->Text(), MatchManager::Instance->m_CSD.limit_Move));
  }
  Node& banner = TakeEffect(PF_BonusTime);
  banner.localPosition = kBannerPlace;
  banner.Require<EffectRestore>().SetRestoreTime(kBannerSeconds);
  ObjectPool::Instance->GetObject(PF_BonusTime_GretelCelebrating, effects_);
}

void UI_ThreeMatch::ItemEffect(const std::vector<Board*>& boards) {
  for (Board* board : boards) StartRoutine(Co_BonusTimeEffect(board));
}

Routine UI_ThreeMatch::Co_BonusTimeEffect(Board* board) {
  const Vec3 target = OverBoard(board->GetBoardPos());
  // The start takes the target's depth, so the star moves only in x and y.
  const Vec3 start{Vec2(MoveLabel->node().Position()), target.z};
  TakeEffect(PF_BonusCircle).Require<ParticleManager>().Play(start, 0, kBonusCircleDepth);
  const Lease<Node> star = &TakeEffect(PF_BonusStar);
  star->SetPosition(start);

  const Vec3 direction = Normalized(target - start);
  for (float elapsed = 0; elapsed < kBonusStarSeconds; elapsed += Time::Delta()) {
    co_await EndOfFrame();
    if (!star) break;
    // Arrival is judged by height alone, which suits cells below the move counter. A star that
    // starts at or below its target's height jumps there in the first frame.
    if (star->Position().y <= target.y) {
      star->SetPosition(target);
      break;
    }
    star->localRotation += kBonusStarSpin;
    // With the default speed of 4 and a limit of 0.5 s, a star covers about 2 units at most; one
    // that has not arrived by then stops where it is.
    star->SetPosition(star->Position() + direction * speed * Time::Delta());
  }
}

void UI_ThreeMatch::ShowSkipButton(Action onClick) {
  skipButton->default_ani = false;
  skipButton->button_pop = true;
  skipButton->node().Show();
  skipAction = std::move(onClick);
}

void UI_ThreeMatch::SkipButtonClick() {
  // The action runs before the button is hidden, so a skip button shown from inside it would be
  // hidden again, and its action dropped.
  RunOnce(skipAction);
  HideSkipButton();
}

void UI_ThreeMatch::HideSkipButton() {
  skipButton->node().Hide();
  // Dropping the action also frees whatever it captured, and a later click finds nothing to run.
  skipAction = nullptr;
}

}  // namespace velmorra
