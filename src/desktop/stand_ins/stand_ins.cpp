#include "desktop/stand_ins/stand_ins.h"

#include "desktop/stand_ins/ads/ad_networks.h"
#include "desktop/stand_ins/ads/tip_card.h"
#include "desktop/stand_ins/analytics_file.h"
#include "desktop/stand_ins/games/games_stand_in.h"
#include "desktop/stand_ins/link_services.h"
#include "engine/scene/template.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

/// Owns the stand-ins, and runs their couriers.
class StandIns final : public Component {
 public:
  static inline StandIns*& Instance = PerScene<StandIns*>();

  explicit StandIns(DeviceLocale locale) : activity_(std::move(locale)) {
    Instance = this;
    // These are addresses of members, good only as long as this component lives. One AnalyticsFile
    // fills three of the places, so firebase, attribution and marketing calls all reach the same
    // object.
    sdks = {.activity = &activity_,
            .admob = &admob_,
            .audience = &audience_,
            .videoAds = &video_ads_,
            .firebase = &analytics_,
            .attribution = &analytics_,
            .marketing = &analytics_,
            .games = &games_,
            .social = &social_,
            .privacy = &privacy_};
  }

  bool IsFullScreenAdUp() const { return video_card_.IsShown() || admob_.IsShowingInterstitial(); }

 private:
  DesktopActivity activity_;
  VideoCard video_card_{"VideoPopup"};
  AdMobStandIn admob_{*this, video_card_};
  AudienceStandIn audience_{*this, video_card_};
  VideoAdsStandIn video_ads_{*this, video_card_};
  AnalyticsFile analytics_;
  GamesStandIn games_{*this};
  SocialStandIn social_{*this};
  PrivacyStandIn privacy_{*this};
};

}  // namespace

void RegisterStandInComponents(ComponentRegistry& registry) {
  registry.Add<TipCard>("TipCard");
  registry.Add<FullScreenAd>("FullScreenAd");
  registry.Add<AchievementsScreen>("AchievementsScreen");
  registry.Add<LeaderboardsScreen>("LeaderboardsScreen");
  registry.Add<ServiceToast>("ServiceToast");
}

void InstallStandIns(Node& root, DeviceLocale locale) {
  root.AddChild("StandIns").Add<StandIns>(std::move(locale));
}

bool IsFullScreenAdUp() { return StandIns::Instance && StandIns::Instance->IsFullScreenAdUp(); }

}  // namespace velmorra
