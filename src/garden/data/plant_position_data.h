#pragma once

#include "garden/data/planted_slot_data.h"

namespace velmorra {

/// Where each picture of each plant stands on its pot.
class PlantPositionData {
 public:
  /// By image name, for the three pictures.
  using Positions = std::map<std::string_view, std::array<Vec2, 3>>;

  static const Positions& positions();
  /// Which picture, 1 to 3, shows a plant of that level.
  static int GetPlantImageNum(int growth) { return growth >= 30 ? 3 : growth >= 10 ? 2 : 1; }
  static Vec2 GetPlantOffsetByPot(PotType potType) { return {0, potType == PotType::plate ? -40 : 0}; }
};

}  // namespace velmorra
