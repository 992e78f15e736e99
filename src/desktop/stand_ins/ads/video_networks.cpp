/*
 * Implements the rewarded videos of the two other networks on the shared card. Each one translates
 * the card's ending into the calls or the result that its own SDK uses.
 */
#include "desktop/stand_ins/ads/ad_networks.h"

namespace velmorra {
namespace {

using Ending = FullScreenAd::Ending;

class AudienceVideo final : public AudienceSdk::RewardedVideo {
 public:
  AudienceVideo(Component& runner, VideoCard& card) : slot_(runner, StandIn::AudienceVideo), card_(card) {}

  void Register(Node& /*receiver*/) override {}

  void Load() override {
    slot_.Load([this](bool loaded) { loaded ? Run(onLoaded) : Run(onFailedToLoad, AdSlot::kNoFill); });
  }

  void Show() override {
    slot_.Play(card_, [this](Ending ending) {
      // A finished video runs all four handlers in this order, a skipped one leaves out
      // `onComplete`, and a failed one runs only the first and the last.
      Run(onImpression);
      if (ending == Ending::Finished) Run(onComplete);
      if (ending != Ending::Failed) Run(onClosed);
      Run(onActivityDestroyed);
    });
  }

 private:
  AdSlot slot_;
  VideoCard& card_;
};

ShowResult ResultOf(Ending ending) {
  if (ending == Ending::Finished) return ShowResult::Finished;
  return ending == Ending::Skipped ? ShowResult::Skipped : ShowResult::Failed;
}

}  // namespace

std::unique_ptr<AudienceSdk::RewardedVideo> AudienceStandIn::CreateRewardedVideo(
    const std::string& /*placementId*/) {
  return std::make_unique<AudienceVideo>(runner_, card_);
}

void VideoAdsStandIn::Show(const std::string& /*placement*/, std::function<void(ShowResult)> onResult) {
  slot_.Play(card_, [this, onResult = std::move(onResult)](Ending ending) {
    // The slot is vacant by now, so the next load is already under way when the caller hears the
    // result.
    Refill();
    onResult(ResultOf(ending));
  });
}

}  // namespace velmorra
