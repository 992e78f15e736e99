#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/enum.h"

namespace velmorra {

class Fields;

/// The outside services for which the desktop has a stand-in.
VELMORRA_ENUM(StandIn, AdMobVideo, AudienceVideo, ThirdVideo, Banner, Interstitial, NativeAd, SignIn, Reports,
              SavedGame, Analytics, Sharing, Privacy, Network);

/// How a stand-in behaves, so that every failure path can be run.
VELMORRA_ENUM(StandInMode, Works, Late, Empty, Fails);

/// The ids under which the outside services know the game.
struct ServiceSettings {
  struct AdMob {
    std::string App_ID, Video_ID, Banner_ID, Medium_ID, Full_ID, NativeAd_ID;
    void Describe(Fields& f);
  };

  struct VideoAds {
    std::string App_Id;
    bool TestMode = false;
    /// The names of the rewarded and the interstitial placement.
    std::string RewordAd_Id, SkipAd_ID;
    void Describe(Fields& f);
  };

  /// The codes of the product that a garden banner promotes, by the player's language.
  struct Product {
    std::string korean, other;
    void Describe(Fields& f);
  };

  AdMob admob;
  /// Placement ids, by "RVID_" and the placement's name.
  std::map<std::string, std::string> audience;
  VideoAds videoAds;
  std::vector<Product> gardenBannerProducts;
  /// One that is not listed works.
  std::map<StandIn, StandInMode> standIns;

  void Describe(Fields& f);
};

}  // namespace velmorra
