/*
 * Prepares the world-map screen each time it starts: the banner is hidden, the timers are readied,
 * the scroll position and the bars are refreshed, and only then does WorldmapStart show the result
 * of the last stage. The data refresh can also be requested through WorldMapUI, which forwards it
 * to this root.
 */
#include <fmt/core.h>

#include "engine/draw/preload.h"
#include "engine/ui/grid.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/map/lands.h"
#include "shell/map/stage_item_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/options/switches.h"
#include "shell/popups/message_popups.h"
#include "shell/shortcuts.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

constexpr int kSpecialOfferText = 202;

}  // namespace

void UI_WorldMap::StartUI() {
  AdMob_Manager::Instance->AdMob_Banner_Hide();
  FirebaseManager::Instance->LogScreen("WorldMap Screen", -1);
  WorldMapUI::instance->BottomUIGrid->Reposition();
  // The timers must be ready before MyDataSetting, since RefreshIcons reads their flags, and
  // before WorldmapStart, which sets the free coin from them.
  if (!TimeManager::Instance->timemanagerInitchk) TimeManager::Instance->Init();
  MyDataSetting();
  SoundManager::Instance->PlayBGM("intro_bgm");
  WorldMapUI::instance->WorldmapStart();
}

// The stage on offer is the likeliest next screen: its land's backdrop is read ahead before the pages of any
// other screen.
void UI_WorldMap::ExpectFrontiersBackdrop() {
  // highestLevel counts cleared stages, so after 12 clears the backdrop is that of stage 13's
  // land.
  const int frontier = StageItemManager::Instance->highestLevel + 1;
  const Picture* backdrop = Picture::Find(fmt::format("backdrops/{}", LandOfStage(frontier)));
  Child<Preload>("FrontierBackdrop").pictures = {backdrop};
}

void UI_WorldMap::MyDataSetting() {
  StageItemManager::Instance->MyPostionSetting();
  ExpectFrontiersBackdrop();
  WorldMapUI& bars = *WorldMapUI::instance;
  bars.UpdateGoldLabel();
  bars.UpdateStarLabel();
  bars.RefreshIcons();
  FollowStoredSwitches();
}

Routine UI_WorldMap::SpecialPopDisplay() {
  co_await Seconds(1);
  OpenNotice(Localized(kSpecialOfferText));
}

}  // namespace velmorra
