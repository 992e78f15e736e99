#pragma once

#include <string>

#include "core/dialog_ids.h"
#include "engine/base/event.h"
#include "engine/base/per_scene.h"

namespace velmorra {

/// The stage in play.
class StagePlayPort {
 public:
  virtual ~StagePlayPort() = default;
  /// Counted from 1; 0 before any stage.
  virtual int StageIndex() = 0;
  virtual void ContinueBonus(int continueType) = 0;
};

/// The popups that the services ask about and report to.
class ServicePopupsPort {
 public:
  virtual ~ServicePopupsPort() = default;
  virtual bool IsActive(DialogIds id) = 0;
  virtual void CloseAll() = 0;
  /// Opens `NoticePopup` with this text and button action, which may be empty.
  virtual void OpenNoticePopup(const std::string& text, Action action) = 0;
  /// Runs `PopUpSetting` of the game-service popup.
  virtual void RefreshGameCenter() = 0;
  /// Runs `DisableAdButton` and then `VideoAdsRewardResult` of the open shop popup.
  virtual void PayShopVideoReward() = 0;
};

/// The world map's bar.
class MapBarPort {
 public:
  virtual ~MapBarPort() = default;
  virtual void DisableAdButton() = 0;
  virtual void VideoAdsRewardResult() = 0;
  /// Also called while the scene is loading, and while the map is hidden.
  virtual void FreeCoinSetting() = 0;
  /// Refreshes the map's labels from the progress.
  virtual void MyDataSetting() = 0;
  /// Shows the balance at once, with thousands separators.
  virtual void ShowGold(int gold) = 0;
};

/// The popup that offers to continue a failed stage.
class ContinueOfferPort {
 public:
  virtual ~ContinueOfferPort() = default;
  /// Its `continueType`; asked after the popup has been closed.
  virtual int ContinueType() = 0;
};

/// The garden's own copy of the shop.
class GardenShopPort {
 public:
  virtual ~GardenShopPort() = default;
  virtual bool IsGardenGoldShopOpen() = 0;
  virtual void OnGoldShopRewardVideoEnd() = 0;
};

struct ServicesPorts {
  StagePlayPort* play = nullptr;
  ServicePopupsPort* popups = nullptr;
  MapBarPort* mapBar = nullptr;
  ContinueOfferPort* continueOffer = nullptr;
  GardenShopPort* gardenShop = nullptr;
};

inline ServicesPorts& servicesPorts = PerScene<ServicesPorts>();

}  // namespace velmorra
