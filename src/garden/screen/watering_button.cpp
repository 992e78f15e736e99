/*
 * Runs the button that waters the garden in return for a rewarded video. A tap leads to the video,
 * by way of an explanation until a first video has paid out, and the reward callback starts the
 * watering and the rest that follows it. A refresh on every fixed update compares the stored end
 * of the rest with the clock and sets the button's look. The end of the rest, the day and the
 * number of uses are kept in SecurityPrefs, so a restart does not cut the rest short, provided
 * Init is called to take it up.
 */
#include "garden/screen/watering_button.h"

#include "engine/draw/particles.h"
#include "engine/motion/animator.h"
#include "engine/platform/host.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "garden/popups/question.h"
#include "garden/screen/garden_pop.h"
#include "garden/shortcuts.h"
#include "services/ads/ad_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

constexpr std::string_view GARDEN_WATERING_COOL_KEY = "GardenWateringCoolTime";
constexpr std::string_view GARDEN_WATERING_COOL_INDEX_KEY = "GardenWateringCoolIndex";
constexpr std::string_view GARDEN_LAST_WATERING_DATE_KEY = "GardenLastWateringDate";
constexpr std::string_view GARDEN_IS_FIRST_WATERING_KEY = "GardenIsFirstWatering";

constexpr auto kPlace = RewardVideoPlace::Garden_TopRight;
constexpr float kWateringTime = 10;
/// After a day's first use, its second, and every other.
constexpr std::array kCoolTimes{60, 120, 300};

constexpr Question kExplanation{.title = 396, .notice = 394, .okText = 395};

}  // namespace

void Garden_WateringButton::Describe(Fields& f) {
  f("rainEffect", rainEffect)("wateringButtonAni", wateringButtonAni);
  f("wateringCoolTimeLabel", wateringCoolTimeLabel)("wateringButtonEffect", wateringButtonEffect);
}

void Garden_WateringButton::OnCreate() {
  OnClick(*this, ".", [this] { OnWateringButtonClicked(); });
}

void Garden_WateringButton::Init() {
  currentCoolTime = DateTime::FromTicks(SecurityPrefs::GetLong(GARDEN_WATERING_COOL_KEY));
  Refresh();
}

bool Garden_WateringButton::CheckCoolTime(DateTime time) { return time > LocalNow(); }

void Garden_WateringButton::Refresh() {
  SetCoolTimeText();
  // The ads are asked only once the rest is over. The question is more than a look: the AdMob
  // adapter starts a load when it has no video, so asking here also fetches the next one.
  if (CheckCoolTime(currentCoolTime) || !AdManager::Instance->IsAdRewardedReady(kPlace))
    return DisableButton();
  EnableButton();
}

void Garden_WateringButton::SetCoolTimeText() {
  // The cap keeps the cast to int in range when the stored end lies very far ahead. An end already
  // past gives a negative number and so an empty label.
  const double left =
      std::min<double>(currentCoolTime.SecondsSince(LocalNow()), std::numeric_limits<int>::max());
  wateringCoolTimeLabel->SetText(left > 0 ? TimeManager::GetStringTimeFromSecond(static_cast<int>(left))
                                          : "");
}

// Keeps the two animator flags opposite to each other. The label is shown whenever the button is
// off, so with the rest over but no video ready it is visible and empty.
void Garden_WateringButton::SetLook(bool enabled) {
  wateringButtonAni->SetBool(enabled ? "IDLE_ANI" : "IDLE_STOP", true);
  wateringButtonAni->SetBool(enabled ? "IDLE_STOP" : "IDLE_ANI", false);
  wateringButtonEffect->SetActive(enabled);
  wateringCoolTimeLabel->node().SetActive(!enabled);
}

void Garden_WateringButton::OnWateringButtonClicked() {
  // SetLook changes only the appearance, so a tap during the rest has to be turned away here.
  if (CheckCoolTime(currentCoolTime)) return;
  // The flag is only read here. Water clears it, so a player who declines, or gets no reward, sees
  // the explanation again.
  if (SecurityPrefs::GetBool(GARDEN_IS_FIRST_WATERING_KEY, true)) {
    Analytics().LogEvent_GardenFirstWatering();
    ShowTwoButtonPopup();
  } else {
    StartRoutine(ShowAd());
  }
}

void Garden_WateringButton::ShowTwoButtonPopup() {
  GardenPop& garden = *GardenPop::instance;
  const auto accept = [this, &garden] {
    garden.HidePopupBG();
    StartRoutine(ShowAd());
  };
  // Both answers hide the dim, since it was raised separately from the popup.
  kExplanation.Prepare(accept, [&garden] { garden.HidePopupBG(); });
  garden.ShowPopupBG(DepthOf(garden.OpenGardenRemovePlantTwoButtonPopup()) - 1);
}

Routine Garden_WateringButton::ShowAd() {
  co_await NextFrame();
  co_await NextFrame();
  AdManager::Instance->ShowRewardedVideo(kPlace, [this] { Water(); });
}

void Garden_WateringButton::Water() {
  if (IsFirstTime(GARDEN_IS_FIRST_WATERING_KEY)) Analytics().LogEvent_GardenFirstWateringADShow();
  GardenPop::instance->StartWatering(kWateringTime);
  // GetCoolTime counts a use with every call, so it is called once for each watering. The new end
  // is set before Refresh, which then turns the button off at once.
  currentCoolTime = GetCoolTime();
  SecurityPrefs::SetLong(GARDEN_WATERING_COOL_KEY, currentCoolTime.Ticks());
  Refresh();
  for (ParticleSystem* rain : rainEffect->GetAllInChildren<ParticleSystem>()) rain->Play();
  PlaySound("rain");
  Invoke(kWateringTime, StopRainSound);
}

DateTime Garden_WateringButton::LoadLastDate() {
  const auto stored = DateTime::Parse(SecurityPrefs::GetString(GARDEN_LAST_WATERING_DATE_KEY));
  // Without a readable date, yesterday stands in, so the next use counts as the first of its day.
  return stored.value_or(LocalNow().AddDays(-1)).Date();
}

DateTime Garden_WateringButton::GetCoolTime() {
  const DateTime now = LocalNow();
  int coolTimeIndex = 0;
  if (LoadLastDate() == now.Date()) {
    const int before = SecurityPrefs::GetInt(GARDEN_WATERING_COOL_INDEX_KEY);
    // The clamp holds the earlier index to 0 or 1 before one is added. A second use turns 0 into 1
    // and rests 120 seconds, a third turns 1 into 2 and rests 300, and later ones stay at 2. A new
    // day starts at 0 with 60 seconds.
    coolTimeIndex = std::clamp<int>(before, 0, kCoolTimes.size() - 2) + 1;
  } else {
    SecurityPrefs::SetString(GARDEN_LAST_WATERING_DATE_KEY, now.Date().ToSlashed());
  }
  SecurityPrefs::SetInt(GARDEN_WATERING_COOL_INDEX_KEY, coolTimeIndex);
  return now.AddSeconds(kCoolTimes[coolTimeIndex]);
}

void Garden_WateringButton::StopRainSound() { SoundManager::Instance->StopEffect("rain"); }

}  // namespace velmorra
