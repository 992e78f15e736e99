#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Moves its object down, out of the top banner's way, whenever it is shown.
class AdsHightController final : public Component {
 public:
  /// Places every one that is on show again; for when the ads have just been removed.
  static void RefreshAll();

 private:
  void OnShown() override { Place(); }
  void Place();
};

}  // namespace velmorra
