#pragma once

#include "board/blockers/panel.h"

namespace velmorra {

class KeyItem;

/// A cage that only keys open.
class BottleCagePanel final : public Panel {
 public:
  /// Flies a copy of the key here, to take one layer.
  void BottleBrust(const KeyItem& key);
  void MissionApply() override { Report(MissionType::OrderN, MissionKind::Bottle); }

 private:
  Routine Co_BottleBrust(Board* from, ColorType color);
  void LoseLayer();
  void Open();
};

}  // namespace velmorra
