#pragma once

#include "services/ads/ad_base.h"
#include "services/sdk/audience_sdk.h"

namespace velmorra {

/// The Audience Network adapter: each placement has a video of its own.
class FANManager final : public AdBase {
 public:
  static inline FANManager*& Instance = PerScene<FANManager*>();

  FANManager() : AdBase("FANManager") {}

  void Init() override;
  bool IsAdReady(Place place) override;
  void ShowAd(Place place) override;
  /// A frame later.
  void ReLoadRewardedVideoAds(Place place) override;
  void GetReward() { StartRoutine(GetRewardRoutine()); }

 private:
  /// One placement's video. It loads again after each showing, and a second after each failure.
  class FAN_RewardVideoAD {
   public:
    explicit FAN_RewardVideoAD(std::string placementId) : id(std::move(placementId)) {}

    /// Starts the first load. `owner` runs the slot's routines.
    void Init(Action onReward, Component& owner);
    bool IsAdReady() const { return isLoaded; }
    void ShowAd() { ShowRewardedVideo(); }
    /// A frame later.
    void ReLoadRewardedVideoAds() { receiver->StartRoutine(LoadAfter(0)); }

   private:
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    Routine LoadAfter(double seconds);
    void OnLoaded();
    void OnFailedToLoad(const std::string& error);
    void OnComplete();
    void OnClosed();
    void OnActivityDestroyed();
    void EndShowing();

    std::string id;
    Action getReward;
    Component* receiver = nullptr;
    std::unique_ptr<AudienceSdk::RewardedVideo> rewardedVideoAd;
    RoutineHandle retry_;
    bool isLoaded = false;
    bool didClose = false;
    bool showing_ = false;
  };

  void OnCreate() override { Instance = this; }
  /// The videos go while the SDK that made them still stands.
  void OnDestroy() override { fanRewardVideoADs.clear(); }

  Routine GetRewardRoutine() { return Co_Reward(); }
  FAN_RewardVideoAD* SlotOf(Place place) const;

  /// By placement; empty until `Init`.
  std::vector<std::unique_ptr<FAN_RewardVideoAD>> fanRewardVideoADs;
};

}  // namespace velmorra
