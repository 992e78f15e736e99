/*
 * Sets its object straight below the parent's origin: by the banner's height, or by 53 once the
 * ads are removed.
 */
#include "core/screens/ads_hight_controller.h"

#include "core/game_manager.h"
#include "core/ports.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

constexpr float kDropWithoutAds = 53;

}  // namespace

void AdsHightController::RefreshAll() {
  for (AdsHightController* controller : Engine::Get().root().GetAllInChildren<AdsHightController>()) {
    if (controller->IsLive()) controller->Place();
  }
}

void AdsHightController::Place() {
  // Without a game manager the ad state is unknown, so the object stays where it is.
  if (!GameManager::Instance) return;
  const bool ad_free = GameManager::Instance->GameData.AdsFreeChk;
  node().localPosition = {0, -(ad_free ? kDropWithoutAds : corePorts.banners->BannerHeight()), 0};
}

}  // namespace velmorra
