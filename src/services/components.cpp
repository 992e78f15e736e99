/*
 * Makes the service components known to the registry by name, and hands the device, banner and
 * game service fronts to the core, which reaches them through its ports.
 */
#include "services/components.h"

#include "engine/scene/template.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ad_mark.h"
#include "services/ads/admob_manager.h"
#include "services/ads/admob_native_ad_ui.h"
#include "services/ads/fan_manager.h"
#include "services/ads/video_ads_manager.h"
#include "services/analytics/adbrix_analytic_controller.h"
#include "services/analytics/firebase_manager.h"
#include "services/game_service/gcic_manager.h"
#include "services/game_service/gpgs_manager.h"
#include "services/native_brige.h"
#include "services/social/facebook_manager.h"
#include "services/social/general_share.h"

namespace velmorra {

void RegisterServicesComponents(ComponentRegistry& registry) {
  // The name is a string separate from the type, so renaming a class does not change the name it
  // is registered under.
  registry.Add<AdManager>("AdManager");
  registry.Add<AdMob_Manager>("AdMob_Manager");
  registry.Add<Admob_NativeAdUI>("Admob_NativeAdUI");
  registry.Add<AdMark>("AdMark");
  registry.Add<FANManager>("FANManager");
  registry.Add<VideoAds_Manager>("VideoAds_Manager");
  registry.Add<FirebaseManager>("FirebaseManager");
  registry.Add<AdbrixAnalyticController>("AdbrixAnalyticController");
  registry.Add<GPGS_Manager>("GPGS_Manager");
  registry.Add<GCIC_Manager>("GCIC_Manager");
  registry.Add<FaceBook_Manager>("FaceBook_Manager");
  registry.Add<GeneralShare>("GeneralShare");
  registry.Add<Native_Brige>("Native_Brige");
}

// The lookups run once, at this call, so the components must already be below `root`; one added
// later is not connected until this runs again.
void ConnectCoreToServices(Node& root) {
  corePorts.device = &Native_Brige::Device();
  // `AdMob_Manager` fits this port because it implements `BannerPort` besides being an ad adapter.
  corePorts.banners = root.GetInChildren<AdMob_Manager>();
  corePorts.gameService = root.GetInChildren<GPGS_Manager>();
}

}  // namespace velmorra
