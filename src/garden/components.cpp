/*
 * Ties the garden's component classes to string names in the registry it is given. It creates no
 * component itself; it only makes the classes known by name.
 */
#include "garden/components.h"

#include "garden/garden_tutorial.h"
#include "garden/popups/air_shop_popup.h"
#include "garden/popups/collect_popup.h"
#include "garden/popups/my_garden_list.h"
#include "garden/popups/plant_info_popup.h"
#include "garden/rows/air_label.h"
#include "garden/rows/banner_slot.h"
#include "garden/rows/plant_slot_container.h"
#include "garden/rows/potted_plant.h"
#include "garden/screen/garden_pop.h"
#include "garden/screen/watering_button.h"

namespace velmorra {

void RegisterGardenComponents(ComponentRegistry& registry) {
  // The string is separate from the C++ class name, though the two match throughout this list.
  // Templates name components by string, so changing one here would leave templates that still use
  // the old name without their component.
  registry.Add<GardenPop>("GardenPop");
  registry.Add<GardenTutorial>("GardenTutorial");
  registry.Add<Garden_AirShopPopup>("Garden_AirShopPopup");
  registry.Add<Garden_AirShopSlot>("Garden_AirShopSlot");
  registry.Add<Garden_BannerSlot>("Garden_BannerSlot");
  registry.Add<Garden_CollectPopup>("Garden_CollectPopup");
  registry.Add<Garden_PlantAddAirLabel>("Garden_PlantAddAirLabel");
  registry.Add<Garden_WateringButton>("Garden_WateringButton");
  registry.Add<MyGardenList>("MyGardenList");
  registry.Add<MyGardenSlot>("MyGardenSlot");
  registry.Add<PlantInfoPopup>("PlantInfoPopup");
  registry.Add<PlantSlot>("PlantSlot");
  registry.Add<PlantSlotContainer>("PlantSlotContainer");
  registry.Add<PottedPlant>("PottedPlant");
  registry.Add<StripView>("StripView");
}

}  // namespace velmorra
