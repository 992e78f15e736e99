#include "engine/ui/grid.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_manager.h"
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
  if (!TimeManager::Instance->timemanagerInitchk) TimeManager::Instance->Init();
  MyDataSetting();
  SoundManager::Instance->PlayBGM("intro_bgm");
  WorldMapUI::instance->WorldmapStart();
}

void UI_WorldMap::MyDataSetting() {
  StageItemManager::Instance->MyPostionSetting();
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
