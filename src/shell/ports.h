#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/per_scene.h"

namespace velmorra {

class ShopPop;

/// What a step of the garden tutorial points at.
VELMORRA_ENUM(GardenTutorialTarget, GardenButton, FirstPlantSlot, FirstMyGardenSlot);

/// The tutorial pages, which take the back key while they show.
class TutorialPages {
 public:
  virtual ~TutorialPages() = default;
  virtual bool IsTutorial() const = 0;
  virtual void OnSkipButtonClicked() = 0;
};

/// The tutorial that leads from the map into the garden.
class GardenGuide {
 public:
  virtual ~GardenGuide() = default;
  virtual bool IsGardenTutorialDone() const = 0;
  virtual void ShowGardenTutorial() = 0;
};

/// The booster buttons of the in-stage screen.
class BoosterTray {
 public:
  virtual ~BoosterTray() = default;
  virtual void CashItemUpdate(int slot) = 0;
};

/// The garden, as the map and the shop know it.
class GardenScreen {
 public:
  virtual ~GardenScreen() = default;
  virtual void Open() = 0;
  virtual bool IsOpen() const = 0;
  virtual void LoadCloseTime() = 0;
  /// Empty, or a text that `DateTime::Parse` reads.
  virtual std::string StrLastCloseTime() const = 0;
  virtual void UpdateGoldLabel() = 0;
  /// The garden's own copy of the shop, shown or not; null when it has none.
  virtual ShopPop* GetShopPopup() const = 0;
  virtual void OnGoldShopClosed() = 0;
};

struct ShellPorts {
  TutorialPages* tutorial = nullptr;
  GardenGuide* gardenGuide = nullptr;
  BoosterTray* boosters = nullptr;
  GardenScreen* garden = nullptr;
};

inline ShellPorts& shellPorts = PerScene<ShellPorts>();

}  // namespace velmorra
