#pragma once

#include "services/ads/ad_base.h"

namespace velmorra {

/// The screens' one door to the ads: shows a rewarded video on the first network that has one, and hands its
/// reward to whoever is waiting.
class AdManager final : public Component {
 public:
  static inline AdManager*& Instance = PerScene<AdManager*>();
  /// The one-shot receiver of the running video's reward.
  static inline Action& AdsRewardResult = PerScene<Action>();
  /// Runs once when an AdMob video closes, watched or not.
  static inline Action& HandlerSkipAds = PerScene<Action>();

  void Describe(Fields& f) override;

  bool IsAdRewardedReady(RewardVideoPlace place);
  /// Whether a video started.
  bool ShowRewardedVideo(RewardVideoPlace place);
  /// Stores the callback, also when no video starts.
  bool ShowRewardedVideo(RewardVideoPlace place, Action callback);
  /// For the adapters. The reward goes by what is open, not by the video's placement.
  static void GameReward();

  void Banner_Top_Show();
  void Banner_Top_Hide();
  void Banner_Bottom_Show();
  void Banner_Bottom_Hide();
  /// Runs `interstitialCall` at once, without waiting for the ad to close.
  void ShowInterstitial(const Action& interstitialCall = {});

  /// In the order in which they are asked.
  std::vector<AdBase*> AdManagers;
  /// The adapter that is offered a video first.
  int ShowIndex = 0;
  /// A rewarded video is on screen.
  bool IsRewardShowAd = false;

 private:
  void OnCreate() override;
  AdBase* ChooseAdapter(RewardVideoPlace place);
};

}  // namespace velmorra
