/*
 * Connects the garden's screen and tutorial to the ports of other floors.
 */
#include "app/wiring.h"
#include "garden/garden_tutorial.h"
#include "garden/screen/garden_pop.h"

namespace velmorra {

void ConnectGarden(Node& root) {
  // Static, because the port keeps this address after the call returns.
  static GardenAirFormat airFormat;
  GardenPop* garden = root.GetInChildren<GardenPop>();
  servicesPorts.gardenShop = garden;
  boardPorts.air = garden;
  shellPorts.garden = garden;
  shellPorts.gardenGuide = root.GetInChildren<GardenTutorial>();
  stagePorts.air = &airFormat;
}

}  // namespace velmorra
