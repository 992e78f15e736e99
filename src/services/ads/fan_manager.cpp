/*
 * Keeps one rewarded video slot for each placement and passes the manager's calls to the slot that
 * the placement's number selects. A slot starts loading in `Init`, turns ready in `OnLoaded`, and
 * loads again after a showing ends or a load fails. The reward travels from `OnComplete` through
 * `getReward` to the manager, while the end of the video is reported apart from it, on closing or
 * on the activity's destruction. Play in the editor uses no slot: it rewards and ends at once.
 */
#include "services/ads/fan_manager.h"

#include <cctype>

#include "core/base/debug.h"
#include "core/settings.h"
#include "services/ads/ad_manager.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

constexpr double kRetrySeconds = 1;

std::string SettingOf(RewardVideoPlace place) {
  // The setting for this place has underscores between its words, which upper-casing the member's
  // name cannot give. The others follow the rule below: GameShop becomes RVID_GAMESHOP.
  if (place == RewardVideoPlace::InGame_SpecialStageBonusMultiply) return "RVID_SPECIAL_STAGE_BONUS_MULTIPLY";
  std::string name = "RVID_";
  for (const unsigned char letter : NameOf(place)) name += static_cast<char>(std::toupper(letter));
  return name;
}

std::string PlacementId(RewardVideoPlace place) {
  const auto& ids = Settings::Current().services.audience;
  const auto id = ids.find(SettingOf(place));
  return id == ids.end() ? std::string() : id->second;
}

}  // namespace

void FANManager::Init() {
  for (const Place place : ValuesOf<Place>()) {
    // Slots are added in the enum's order, None included, because `SlotOf` uses the place's number
    // as the index. MAX gets no slot.
    if (place == Place::MAX) break;
    fanRewardVideoADs.push_back(std::make_unique<FAN_RewardVideoAD>(PlacementId(place)));
  }
  for (const auto& slot : fanRewardVideoADs) slot->Init([this] { GetReward(); }, *this);
}

FANManager::FAN_RewardVideoAD* FANManager::SlotOf(Place place) const {
  const auto index = static_cast<size_t>(place);
  // Before `Init` the list is empty, so each place gives null here, and callers must check for it.
  return index < fanRewardVideoADs.size() ? fanRewardVideoADs[index].get() : nullptr;
}

bool FANManager::IsAdReady(Place place) {
  const FAN_RewardVideoAD* slot = SlotOf(place);
  return IsPlayOnEditor || (slot && slot->IsAdReady());
}

void FANManager::ShowAd(Place place) {
  AdBase::ShowAd(place);
  FAN_RewardVideoAD* slot = SlotOf(place);
  if (IsPlayOnEditor) {
    GetReward();
    EndVideo();
  } else if (slot) {
    slot->ShowAd();
  } else {
    // With no slot no callback will come, so the end is reported here.
    EndVideo();
  }
}

void FANManager::ReLoadRewardedVideoAds(Place place) {
  if (FAN_RewardVideoAD* slot = SlotOf(place)) slot->ReLoadRewardedVideoAds();
}

void FANManager::FAN_RewardVideoAD::Init(Action onReward, Component& owner) {
  getReward = std::move(onReward);
  receiver = &owner;
  LoadRewardedVideo();
}

void FANManager::FAN_RewardVideoAD::LoadRewardedVideo() {
  rewardedVideoAd = sdks.audience->CreateRewardedVideo(id);
  AudienceSdk::RewardedVideo& video = *rewardedVideoAd;
  video.Register(receiver->node());
  // The callbacks are in place before `Load`, so that an early result is not missed. They hold
  // `this`, which stays valid when the list grows because each slot is allocated on its own.
  video.onLoaded = [this] { OnLoaded(); };
  video.onFailedToLoad = [this](const std::string& error) { OnFailedToLoad(error); };
  video.onImpression = [] { Debug::Log("RewardedVideo ad logged impression."); };
  video.onClick = [] { Debug::Log("RewardedVideo ad clicked."); };
  video.onComplete = [this] { OnComplete(); };
  video.onClosed = [this] { OnClosed(); };
  video.onActivityDestroyed = [this] { OnActivityDestroyed(); };
  video.Load();
}

void FANManager::FAN_RewardVideoAD::ShowRewardedVideo() {
  if (!isLoaded) {
    Debug::Log("Ad not loaded. Click load to request an ad.");
    return EndVideo();
  }
  rewardedVideoAd->Show();
  // A shown video is used up, so the slot is not ready again until the next `OnLoaded`. Clearing
  // `didClose` lets `OnActivityDestroyed` judge this showing and not the one before.
  isLoaded = didClose = false;
  showing_ = true;
}

Routine FANManager::FAN_RewardVideoAD::LoadAfter(double seconds) {
  co_await Seconds(seconds);
  rewardedVideoAd->Load();
}

void FANManager::FAN_RewardVideoAD::OnLoaded() {
  isLoaded = true;
  retry_.Stop();
}

void FANManager::FAN_RewardVideoAD::OnFailedToLoad(const std::string& error) {
  Debug::Log("RewardedVideo ad failed to load with error: {}", error);
  // Stopping the earlier retry leaves at most one waiting.
  retry_.Stop();
  retry_ = receiver->StartRoutine(LoadAfter(kRetrySeconds));
}

void FANManager::FAN_RewardVideoAD::OnComplete() {
  Debug::Log("FANManager.RewardedVideoAdComplete");
  getReward();
}

void FANManager::FAN_RewardVideoAD::OnClosed() {
  Debug::Log("Rewarded video ad did close.");
  didClose = true;
  EndShowing();
}

void FANManager::FAN_RewardVideoAD::OnActivityDestroyed() {
  if (didClose) return;
  Debug::Log("Rewarded video activity destroyed without being closed first.");
  Debug::Log("Game should resume. User should not get a reward.");
  EndShowing();
}

void FANManager::FAN_RewardVideoAD::EndShowing() {
  // The exchange reports the end once for each showing, even if more than one closing event
  // arrives.
  if (std::exchange(showing_, false)) EndVideo();
  rewardedVideoAd->Load();
}

}  // namespace velmorra
