/*
 * Plays the unwrapping of a bonus box and then hands over to the result popup. OnInit reads the
 * amounts and starts a routine for one prize or two, or goes straight on when there is nothing to
 * show. The routine starts the shaking, whose end opens the box, while its own waits bring in the
 * buttons and the celebration. The OK button and a finished video both leave through
 * BackButtonClick.
 */
#include "stage/popups/special_stage_bonus_pop.h"

#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/save/security_prefs.h"
#include "core/tables/records.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "specials/effects/particle_manager.h"
#include "stage/ports.h"

namespace velmorra {
namespace {

constexpr auto kBonusPlace = RewardVideoPlace::InGame_SpecialStageBonusMultiply;

// The two waits follow each other: buttons come at 0.5 seconds and the celebration at 1.2, both
// before the box opens at 1.5.
constexpr float kBonusButtonsDelay = 0.5f;
constexpr float kCelebrationDelay = 0.7f;
constexpr float kCelebrationDepth = -2;
constexpr float kButtonsY = -255;
/// Moves the OK button into the middle when it stands alone.
constexpr float kLoneButtonShift = 150;

// Four beats of waiting, ten swings of a beat each and one beat back to upright make 15 beats, or
// 1.5 seconds.
constexpr int kShakes = 10;
constexpr float kShakeDegrees = 10;
/// The beat that the box's motion is made of.
constexpr float kBeat = 0.1f;

// A prize leaps from the box to its peak, and falls to its rest.
constexpr float kPrizeX = 44;
constexpr float kPrizePeakY = 400;
constexpr float kPrizeRestY = 233;

}  // namespace

void SpecialStageBonusPop::OnCreate() {
  buttonParent = &Child("Buttons");
  showADButton = &OnClick(*this, "Double", [this] { ShowAdButtonClicked(); }).node();
  OnClick(*this, "Ok", [this] { BackButtonClick(); });
  bonusGoldTrans = &Child("Gold");
  bonusWaterTrans = &Child("Water");
  specialStageIcon = &Child<Sprite>("Box");
  light = &Child<Sprite>("Light");
}

void SpecialStageBonusPop::OnInit() {
  isFirstBonus = SecurityPrefs::GetBool(IS_FIRST_SPECIAL_STAGE_BONUS_KEY, true);
  // An earlier run must be stopped before the parts are hidden, or it could go on moving and
  // showing them.
  animationRoutine.Stop();
  tween::Kill(node());
  for (Node* later : {buttonParent, bonusGoldTrans, bonusWaterTrans}) later->Hide();

  // Without stage data both amounts are 0, which leads straight to the result.
  const SpecialStage* stage = MatchManager::Instance->SpecialStageData;
  bonusGold = stage ? stage->bonusGold : 0;
  bonusWater = stage ? stage->bonusWater : 0;
  if (bonusGold > 0 && bonusWater > 0) {
    animationRoutine = StartRoutine(ShowAnimRoutine_Two());
  } else if (bonusGold > 0) {
    animationRoutine = StartRoutine(ShowAnimRoutine_One(bonusGoldTrans, std::to_string(bonusGold)));
  } else if (bonusWater > 0) {
    animationRoutine =
        StartRoutine(ShowAnimRoutine_One(bonusWaterTrans, stagePorts.air->GetAirCurrencyText(bonusWater)));
  } else {
    CloseAndOpenResultPopup();
  }
}

void SpecialStageBonusPop::OnHidden() {
  BackBaseDialog::OnHidden();
  tween::Kill(node());
  // Closing early can come before the routine has taken a celebration from the pool, so there may
  // be none to give back.
  if (celebration_) ObjectPool::Instance->Restore(*celebration_);
}

// A lone prize rests at the same x it started from, so it falls straight down, and grows a little
// larger than one of a pair.
Routine SpecialStageBonusPop::ShowAnimRoutine_One(Node* bonusTrans, std::string bonusAmount) {
  return ShowAnimRoutine({{bonusTrans, std::move(bonusAmount), kPrizeX, 1.2f}});
}

// Both prizes leap from x 44 and part on the way down, the gold to -110 and the water to 230.
Routine SpecialStageBonusPop::ShowAnimRoutine_Two() {
  return ShowAnimRoutine({{bonusGoldTrans, std::to_string(bonusGold), -110, 1},
                          {bonusWaterTrans, stagePorts.air->GetAirCurrencyText(bonusWater), 230, 1}});
}

// Taking the list by value keeps it in the coroutine's own frame, where a reference to the
// caller's temporary could dangle.
Routine SpecialStageBonusPop::ShowAnimRoutine(std::vector<Prize> prizes) {
  ShakeBox(prizes);
  co_await Seconds(kBonusButtonsDelay);
  SetButtons(kButtonsY);
  co_await Seconds(kCelebrationDelay);
  // Entry 1 belongs to the gold theme; every other theme takes entry 0.
  const bool gold = MatchManager::Instance->SpecialStageData->theme == SpecialStageTheme::Gold;
  celebration_ = &ObjectPool::Instance->GetObject(specialStageEffects[gold ? 1 : 0], &node());
  celebration_->Require<ParticleManager>().Play(node().Position(), 0, kCelebrationDepth);
}

// Resets the box first, since an earlier opening leaves it with another picture, size and opacity.
void SpecialStageBonusPop::ShakeBox(const std::vector<Prize>& prizes) {
  Node& box = specialStageIcon->node();
  specialStageIcon->SetPicture("Goldbox1");
  specialStageIcon->color = kWhite.WithAlpha(0);
  light->color.a = 0;
  box.SetScale(1.5f);
  box.localRotation = 0;

  Sequence shake(node());
  shake.AppendInterval(4 * kBeat);
  for (int i = 0; i < kShakes; ++i)
    shake.Append(tween::RotateTo(box, i % 2 ? -kShakeDegrees : kShakeDegrees, kBeat));
  // The inserted tweens run beside the swings at fixed times from the start. The box shrinks to
  // 0.8 by beat 11 and to 0.5 by beat 12, then bursts to 2.5 by beat 14 while the light comes up.
  // The completion callback holds its own copy of the prizes, because the reference is gone by
  // then.
  shake.Append(tween::RotateTo(box, 0, kBeat))
      .Insert(0, tween::FadeTo(*specialStageIcon, 1, kBeat))
      .Insert(0, tween::ScaleTo(box, 1, kBeat))
      .Insert(4 * kBeat, tween::ScaleTo(box, 0.8f, 7 * kBeat))
      .Insert(11 * kBeat, tween::ScaleTo(box, 0.5f, kBeat))
      .Insert(12 * kBeat, tween::ScaleTo(box, 2.5f, 2 * kBeat))
      .Insert(12 * kBeat, tween::FadeTo(*light, 0.8f, 2 * kBeat))
      .Insert(13 * kBeat, tween::FadeTo(*specialStageIcon, 0, kBeat))
      .OnComplete([this, prizes] { OpenBox(prizes); });
}

void SpecialStageBonusPop::OpenBox(const std::vector<Prize>& prizes) {
  Node& box = specialStageIcon->node();
  specialStageIcon->SetPicture("Goldbox2");
  // The burst left the light showing; both start unseen here so that the open box can fade in
  // alone.
  specialStageIcon->color.a = light->color.a = 0;
  box.SetScale(0);

  Sequence open(node());
  open.Insert(kBeat, tween::ScaleTo(box, 1, kBeat))
      .Insert(kBeat, tween::FadeTo(*specialStageIcon, 1, kBeat))
      .InsertCallback(3 * kBeat, [] { PlaySound("reward"); });
  for (const Prize& prize : prizes) {
    Node& group = *prize.group;
    group.GetInChildren<Label>()->SetText("+" + prize.amount);
    group.Show();
    group.SetScale(0);
    group.localPosition = {kPrizeX, 0, 0};
    // Each prize rises to its peak at half size from beat 1 to 3, when the sound plays, then drops
    // to its rest and reaches full size by beat 6.
    open.Insert(kBeat, tween::ScaleTo(group, 0.5f, 2 * kBeat))
        .Insert(kBeat, tween::LocalMoveY(group, kPrizePeakY, 2 * kBeat).SetEase(Ease::InQuad))
        .Insert(3 * kBeat, tween::ScaleTo(group, prize.scale, 3 * kBeat))
        .Insert(3 * kBeat, tween::LocalMoveTo(group, {prize.x, kPrizeRestY, 0}, 3 * kBeat));
  }
}

void SpecialStageBonusPop::SetButtons(float yPos) {
  // The first bonus never offers the video, and later ones do so only if an ad is ready at this
  // moment.
  const bool video = !isFirstBonus && AdManager::Instance->IsAdRewardedReady(kBonusPlace);
  showADButton->SetActive(video);
  buttonParent->localPosition = {video ? 0 : kLoneButtonShift, yPos, 0};
  buttonParent->Show();
}

void SpecialStageBonusPop::BackButtonClick() {
  // The flag is cleared on leaving, so a stage without a bonus, which skips this method, does not
  // use up the first time.
  if (isFirstBonus) SecurityPrefs::SetBool(IS_FIRST_SPECIAL_STAGE_BONUS_KEY, false);
  CloseAndOpenResultPopup();
}

void SpecialStageBonusPop::CloseAndOpenResultPopup() {
  DialogManager::Instance->Close(DialogIds::SpecialStageBonusPopup);
  MatchManager::Instance->SetResultPopupIndex();
}

void SpecialStageBonusPop::ShowAdButtonClicked() {
  // With adMultiply at 2 and a bonus of 100 gold, the video adds another 100. The product is
  // formed in 64 bits so that it cannot overflow an int.
  AdManager::Instance->ShowRewardedVideo(kBonusPlace, [this] {
    // One share was paid at the clear.
    Progress().AddGold(int64_t{adMultiply - 1} * bonusGold);
    boardPorts.air->AddMyAir(bonusWater * (adMultiply - 1));
    boardPorts.air->SaveMyAir();
    // The reward is paid even if the popup has gone meanwhile, but only a popup still on show may
    // move on to the result.
    if (node().IsShown()) BackButtonClick();
  });
}

}  // namespace velmorra
