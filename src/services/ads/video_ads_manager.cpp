/*
 * Shows the rewarded and the interstitial placement of one SDK through a common path:
 * `ShowAdPlacement` checks readiness, and `HandleShowResult` receives the outcome. The place of a
 * rewarded video is remembered from the request until that outcome.
 */
#include "services/ads/video_ads_manager.h"

#include "core/base/debug.h"
#include "core/settings.h"
#include "services/ads/ad_manager.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

const ServiceSettings::VideoAds& VideoAdsIds() { return Settings::Current().services.videoAds; }

}  // namespace

void VideoAds_Manager::Init() { sdks.videoAds->Initialize(VideoAdsIds().App_Id, VideoAdsIds().TestMode); }

bool VideoAds_Manager::IsVideoAdsReady() const { return sdks.videoAds->IsReady(VideoAdsIds().RewordAd_Id); }
bool VideoAds_Manager::IsAdReady_Interstitial() const {
  return sdks.videoAds->IsReady(VideoAdsIds().SkipAd_ID);
}

void VideoAds_Manager::ShowAd(Place place) {
  AdBase::ShowAd(place);
  NotSkip_Ad_Show(place);
}

void VideoAds_Manager::NotSkip_Ad_Show(Place place) {
  RewardVideoPlace = place;
  // A video that was not ready brings no result, so the end is reported here; otherwise
  // `HandleShowResult` reports it.
  if (!ShowAdPlacement(VideoAdsIds().RewordAd_Id)) EndVideo();
}

void VideoAds_Manager::Skip_Ad_Show() { ShowAdPlacement(VideoAdsIds().SkipAd_ID); }

bool VideoAds_Manager::ShowAdPlacement(const std::string& integratonid) {
  if (!sdks.videoAds->IsReady(integratonid)) return false;
  sdks.videoAds->Show(integratonid, HandleShowResult);
  return true;
}

void VideoAds_Manager::HandleShowResult(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      Debug::LogError("Video failed to show.");
      // Cleared without a call to `GameReward`, so a failed video pays nothing; a skipped one is
      // treated alike.
      AdManager::AdsRewardResult = nullptr;
      break;
    case ShowResult::Skipped:
      Debug::LogWarning("Video was skipped.");
      AdManager::AdsRewardResult = nullptr;
      break;
    case ShowResult::Finished:
      Debug::Log("Video completed. Offer a reward to the player.");
      // The place is reset only after the switch, so it still stands while the analytics and the
      // reward run.
      SendRewardADAnalyticsInfo();
      AdManager::GameReward();
      break;
  }
  RewardVideoPlace = Place::None;
  EndVideo();
}

}  // namespace velmorra
