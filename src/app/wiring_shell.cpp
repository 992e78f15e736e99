/*
 * Connects the shell's objects to the ports of the core, the services and the board.
 */
#include "app/wiring.h"
#include "shell/map/stage_item_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/popups/service_popups.h"
#include "shell/rewards/reward_box.h"
#include "shell/timers/time_manager.h"

namespace velmorra {

void ConnectShell(Node& root) {
  // Not part of the scene: one static instance serves every scene, and its address outlasts the
  // call.
  static ServicePopups popups;
  corePorts.stageList = root.GetInChildren<StageItemManager>();
  corePorts.saleTimers = root.GetInChildren<TimeManager>();
  servicesPorts.popups = &popups;
  servicesPorts.mapBar = root.GetInChildren<WorldMapUI>();
  boardPorts.rewardBox = root.GetInChildren<RewardBox>();
}

}  // namespace velmorra
