#pragma once

#include "services/ads/ad_base.h"
#include "services/sdk/video_ads_sdk.h"

namespace velmorra {

/// The third network's adapter. It hears one result for each video, and pays at once, paused or not.
class VideoAds_Manager final : public AdBase {
 public:
  static inline VideoAds_Manager*& Instance = PerScene<VideoAds_Manager*>();

  VideoAds_Manager() : AdBase("VideoAds_Manager") {}

  void Init() override;
  bool IsAdReady(Place /*place*/) override { return IsPlayOnEditor || IsVideoAdsReady(); }
  void ShowAd(Place place) override;

  bool IsVideoAdsReady() const;
  bool IsAdReady_Interstitial() const;

  static void NotSkip_Ad_Show(Place place);
  /// Shows the interstitial placement.
  static void Skip_Ad_Show();
  /// Whether the placement was ready to be shown.
  static bool ShowAdPlacement(const std::string& integratonid);
  static void HandleShowResult(ShowResult result);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace velmorra
