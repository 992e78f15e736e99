#pragma once

#include <string_view>

namespace velmorra {

constexpr std::string_view GARDEN_SLOT_DATA_KEY = "GardenSlotDatas";
/// When the open garden was last saved; empty once that absence has been paid.
constexpr std::string_view GARDEN_CLOSE_TIME_KEY = "GardenCloseTime";
constexpr std::string_view GARDEN_MY_AIR_KEY = "GardenMyAir";
/// "True|False|False".
constexpr std::string_view GARDEN_UNLOCK_CONTAINER_KEY = "GardenUnlockPlantSlotContainers";

}  // namespace velmorra
