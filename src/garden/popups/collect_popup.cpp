/*
 * Shows an offer of earned air and pays it out once the player takes it. Open stores the amount
 * and sets up the display; the plain button then collects it as it is, and a watched video
 * collects three times as much. Both ways meet in Collect, which closes the popup and starts the
 * animation that adds the air.
 */
#include "garden/popups/collect_popup.h"

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "garden/screen/garden_pop.h"
#include "garden/shortcuts.h"
#include "services/ads/ad_manager.h"

namespace velmorra {
namespace {

constexpr auto kPlace = RewardVideoPlace::Garden_Collecting;
constexpr int kAdMultiply = 3;
constexpr int kAwayText = 384;
constexpr int kNewRowText = 385;

}  // namespace

void Garden_CollectPopup::Describe(Fields& f) {
  f("uiObjects", uiObjects)("airLabels", airLabels)("descriptionLabel", descriptionLabel);
  f("multiplyButton", multiplyButton)("canImage", canImage)("limitLabel", limitLabel);
}

void Garden_CollectPopup::OnCreate() {
  OnClick(*this, "Collect", [this] { OnCollectButtonClicked(); });
  multiplyButton->onClick.Add(this, [this] { OnShowAdButtonClicked(); });
}

void Garden_CollectPopup::Open(CollectPopupType popupType, double gapSecond, double afkSecondLimit,
                               Decimal air) {
  // Has to come before SetUI, which prints this amount.
  earnedAir = air;
  // The exact comparison works because a gap over the limit arrives cut to the limit itself.
  SetUI(popupType, gapSecond == afkSecondLimit, afkSecondLimit);
  // Checked at opening only, so a video that becomes ready later does not enable the button.
  multiplyButton->SetInteractable(AdManager::Instance->IsAdRewardedReady(kPlace));
  node().Show();
  PlaySound("popup");
  Analytics().LogEvent_GardenCollectPopupOpen();
}

void Garden_CollectPopup::SetUI(CollectPopupType popupType, bool isFull, double afkSecondLimit) {
  descriptionLabel->SetText(GetDescription(popupType));
  airLabels[popupType]->SetText(GardenPop::GetAirCurrencyText(earnedAir));
  // The limit is rounded to whole hours: 7200 seconds reads "2H".
  limitLabel->SetText(fmt::format("{}H", std::lround(afkSecondLimit / 3600)));
  for (Node* group : uiObjects) group->SetActive(group == uiObjects[popupType]);
  canImage->SetPicture(isFull ? "Stored_water_can_full" : "Stored_water_can");
  canImage->MakePixelPerfect();
}

const std::string& Garden_CollectPopup::GetDescription(CollectPopupType popupType) {
  return Localized(popupType == AFK ? kAwayText : kNewRowText);
}

void Garden_CollectPopup::OnShowAdButtonClicked() {
  AdManager::Instance->ShowRewardedVideo(kPlace, [this] {
    Collect(GetMultiplyAir(earnedAir, kAdMultiply));
    Analytics().LogEvent_GardenCollectWaterX3();
  });
}

void Garden_CollectPopup::Collect(Decimal air) {
  // A video's reward can arrive after the offer was taken as it stood.
  if (!IsOpen()) return;
  // Hiding comes before paying, so a second call for the same offer stops at the check above.
  Close();
  GardenPop::instance->ShowAddAirAnimation(air);
}

void Garden_CollectPopup::Close() {
  node().Hide();
  PlaySound("popup");
  GardenPop::instance->HidePopupBG();
}

}  // namespace velmorra
