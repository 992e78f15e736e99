#pragma once

#include "engine/scene/component.h"
#include "services/ads/reward_video_place.h"

namespace velmorra {

/// The adapter of one network of rewarded videos.
class AdBase : public Component {
 public:
  using Place = velmorra::RewardVideoPlace;

  /// The placement of the video last shown.
  static inline Place& RewardVideoPlace = PerScene(Place::None);

  explicit AdBase(std::string_view className) : class_name_(className) {}
  void Describe(Fields& f) override { f("IsPlayOnEditor", IsPlayOnEditor); }

  virtual bool IsAdReady(Place /*place*/) { return false; }
  virtual void Init() {}
  virtual void ReLoadRewardedVideoAds(Place /*place*/) {}
  /// An override calls this first.
  virtual void ShowAd(Place place);

  static void SendRewardADAnalyticsInfo();
  /// Whether a reward has been earned and waits for the application to come back.
  static bool IsRewardWaiting() { return waiting_rewards_ > 0; }
  std::string_view ClassName() const { return class_name_; }

  /// For a development run without the ad services: every video counts as ready.
  bool IsPlayOnEditor = false;

 protected:
  /// Delivers and reports the reward, as soon as the application is not paused.
  Routine Co_Reward();
  /// Lets the next video start. Unless a reward waits, a free continue that the video was to pay is dropped.
  static void EndVideo();

 private:
  void OnPause(bool paused) override { isPaused = paused; }

  static inline int& waiting_rewards_ = PerScene(0);

  std::string_view class_name_;
  bool isPaused = false;
};

}  // namespace velmorra
