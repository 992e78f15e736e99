/*
 * Implements the AdMob replacement: rewarded videos, banners, interstitials and native ads, all
 * filled with play tips or plain cards. Videos and interstitials keep their loading state in an
 * `AdSlot` and report the card's ending through the SDK's handlers. Banners and native ads have no
 * slot and get their answers directly from a courier.
 */
#include "desktop/stand_ins/ads/ad_networks.h"
#include "desktop/stand_ins/ads/tip_card.h"
#include "engine/draw/picture.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/ui/button.h"
#include "services/sdk/game_facts.h"

namespace velmorra {
namespace {

using Ending = FullScreenAd::Ending;

constexpr int kCallToActionText = 1053;

class TipVideo final : public AdMobSdk::RewardedVideo {
 public:
  TipVideo(Component& runner, VideoCard& card) : slot_(runner, StandIn::AdMobVideo), card_(card) {}

  bool IsLoaded() const override { return slot_.IsLoaded(); }
  std::string MediationAdapterName() const override { return "TipVideo"; }

  void Load(const std::string& /*unitId*/) override {
    // A call while the slot is loading or loaded is ignored by the slot, so neither handler runs
    // for it.
    slot_.Load([this](bool loaded) { loaded ? Run(onLoaded) : Run(onFailedToLoad, AdSlot::kNoFill); });
  }

  void Show() override {
    slot_.Play(card_, [this](Ending ending) {
      // The reward comes before the closing and only for an ad watched to its end; a skipped or
      // failed one reports just the closing.
      if (ending == Ending::Finished) Run(onRewarded);
      Run(onClosed);
    });
  }

 private:
  AdSlot slot_;
  VideoCard& card_;
};

class TipBanner final : public AdMobSdk::Banner {
 public:
  TipBanner(Component& runner, std::string_view card) : courier_(runner, StandIn::Banner), card_(card) {}
  ~TipBanner() override { card_.Hide(); }

  void Load() override {
    courier_.Send([this] {
      loaded_ = courier_.Succeeds();
      if (!loaded_) Run(onFailedToLoad, AdSlot::kNoFill);
      // `wanted_` starts true, so a banner appears by itself once loaded, unless `Hide` was called
      // in the meantime. After a failed load `Show` finds `loaded_` false and leaves the card
      // alone.
      if (wanted_) Show();
    });
  }

  void Show() override {
    // Remembered even before the load is answered, so that the answer can show the card.
    wanted_ = true;
    if (loaded_) card_->node().Show();
  }

  void Hide() override {
    wanted_ = false;
    card_.Hide();
  }

 private:
  Courier courier_;
  LazyCard<TipCard> card_;
  bool loaded_ = false;
  bool wanted_ = true;
};

class TipInterstitial final : public AdMobSdk::Interstitial {
 public:
  TipInterstitial(Component& runner, LazyCard<FullScreenAd>& card)
      : slot_(runner, StandIn::Interstitial), card_(card) {}

  bool IsLoaded() const override { return slot_.IsLoaded(); }

  void Load() override {
    slot_.Load([this](bool loaded) { loaded ? Run(onLoaded) : Run(onFailedToLoad, AdSlot::kNoFill); });
  }

  void Show() override {
    // The ending makes no difference here: a broken interstitial reports its closing too, so a
    // caller waiting for that can go on.
    slot_.Play(card_, [this](Ending) { Run(onClosed); });
  }

 private:
  AdSlot slot_;
  LazyCard<FullScreenAd>& card_;
};

class NativeTip final : public AdMobSdk::NativeAd {
 public:
  explicit NativeTip(const Tip& tip) {
    headline = GameFacts::Text(tip.headline);
    body = GameFacts::Text(tip.body);
    callToAction = GameFacts::Text(kCallToActionText);
    images = {tip.picture};
    adChoicesLogo = Picture::Get("ui/icon_info");
  }

  bool Register(Asset asset, Node& widget) override {
    // Only the call to action reacts to clicks; the other assets are accepted as they are.
    if (asset != Asset::CallToAction) return true;
    Button* button = widget.GetInParents<Button>();
    if (!button) return false;
    // The last ad's handler is still on the button.
    button->onClick.Remove(&widget);
    // The handler is filed under the widget, the same key that the removal uses, so registering
    // again replaces it and a click opens one link.
    button->onClick.Add(&widget, [] { Engine::Get().host().OpenLink(GameFacts::StoreLink()); });
    return true;
  }
};

}  // namespace

AdMobStandIn::AdMobStandIn(Component& runner, VideoCard& videoCard)
    : runner_(runner),
      native_courier_(runner, StandIn::NativeAd),
      video_(std::make_unique<TipVideo>(runner, videoCard)) {}

std::unique_ptr<AdMobSdk::Banner> AdMobStandIn::CreateBanner(const std::string& /*unitId*/, BannerSize size,
                                                             BannerPosition /*position*/) {
  // Each size has its one place on the screen.
  return std::make_unique<TipBanner>(runner_, size == BannerSize::Standard ? "TopBanner" : "Rectangle");
}

std::unique_ptr<AdMobSdk::Interstitial> AdMobStandIn::CreateInterstitial(const std::string& /*unitId*/) {
  // Every interstitial plays on the one card; a second one shown while the first is still up ends
  // at once as failed.
  return std::make_unique<TipInterstitial>(runner_, interstitial_card_);
}

void AdMobStandIn::LoadNativeAd(const std::string& /*unitId*/, NativeAdHandler onLoaded,
                                FailureHandler onFailed) {
  native_courier_.Send([this, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
    // Checked before `Tip::Next`, so a failed load does not use up a tip.
    if (!native_courier_.Succeeds()) return onFailed(AdSlot::kNoFill);
    onLoaded(std::make_unique<NativeTip>(Tip::Next()));
  });
}

}  // namespace velmorra
