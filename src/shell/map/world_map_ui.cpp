#include "shell/map/world_map_ui.h"

#include "core/save/security_prefs.h"
#include "engine/platform/host.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "services/analytics/firebase_manager.h"
#include "shell/display/button_ani_manager.h"
#include "shell/display/countdown.h"
#include "shell/display/number_text.h"
#include "shell/map/menu_manager.h"
#include "shell/map/stage_item_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/rewards/daily_gift_pop.h"
#include "shell/rewards/free_coin_button.h"
#include "shell/rewards/gold_counter.h"
#include "shell/shop/offers.h"
#include "shell/shortcuts.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

/// The packages are offered once this many stages are cleared.
constexpr int kPackageLevel = 29;

bool IsOnDay(std::string_view storedTime, DateTime day) {
  const std::optional<DateTime> time = DateTime::Parse(storedTime);
  return time && time->Date() == day.Date();
}

}  // namespace

void WorldMapUI::OnCreate() {
  instance = this;
  menuManager = &Child<MenuManager>("BottomBar");
  BottomUIGrid = &Child<Grid>("BottomBar/Buttons");
  freecoin = &Child<FreeCoinButton>("FreeCoin");
  addItemsAni = &Child("ItemGain");
  gold_ = &Child<GoldCounter>("Gold");
  gold_->onSettled = [] {
    UnlockInput();
    if (shellPorts.garden->IsOpen()) shellPorts.garden->UpdateGoldLabel();
  };

  OnClick(*this, "GoldPlus", [this] { goldplusclick(); });
  OnClick(*this, "FreeCoin", [this] { freecoinclick(); });
  OnClick(*this, "Mission", [this] { MissionIconClick(); });
  for (const auto offer : {"Sale", "Package1", "Package2"}) OnClick(*this, offer, [this] { ShareClick(); });
}

void WorldMapUI::OnStart() {
  if (IsOnDay(SecurityPrefs::GetString("LastOpenDate"), LocalNow())) return;
  SecurityPrefs::SetString("LastOpenDate", LocalNow().ToSlashed());
  ReportGardenYesterday();
}

void WorldMapUI::ReportGardenYesterday() {
  shellPorts.garden->LoadCloseTime();
  if (IsOnDay(shellPorts.garden->StrLastCloseTime(), LocalNow().AddDays(-1))) {
    FirebaseManager::Instance->LogEvent_OpenGardenYesterday();
  }
}

void WorldMapUI::WorldmapStart() {
  StageItemManager::Instance->StageSartSetting(StageItemManager::Instance->rewardstar);
  if (DailyGiftPop::CheckPendingGift()) menuManager->SetDailyGiftBadge(true);
  FreeCoinSetting();
  SetMoreGameButton();
  if (GameManager::Instance->IsAlreadyReachedWorldMap && !shellPorts.gardenGuide->IsGardenTutorialDone() &&
      GetOpenGardenButton().IsActive()) {
    shellPorts.gardenGuide->ShowGardenTutorial();
  }
}

void WorldMapUI::UpdateGoldLabel() { gold_->Refresh(); }

void WorldMapUI::UpdateStarLabel() { Child<Label>("Stars/Amount").SetText(WithThousands(Progress().MyStar)); }

void WorldMapUI::RefreshIcons() {
  const TimeManager& timers = *TimeManager::Instance;
  Child("Sale").SetActive(timers.supersaletimechk);
  Child<ButtonAniManager>("Sale").set_special_ani(timers.supersaletimechk);
  if (!timers.missiontimechk) HideMissionIcon();

  const bool offered = StageItemManager::Instance->highestLevel >= kPackageLevel && !OwnsEveryPackage();
  const bool belowMission = Child("Mission").IsActive();
  Child("Package1").SetActive(offered && belowMission);
  Child("Package2").SetActive(offered && !belowMission);
}

void WorldMapUI::HideMissionIcon() { Child("Mission").Hide(); }

void WorldMapUI::saletimedisplay(std::string_view text) { ShowCountdown(Child("Sale/Countdown"), text); }

void WorldMapUI::missiontimedisplay(std::string_view text) {
  ShowCountdown(Child("Mission/Countdown"), text);
}

void WorldMapUI::goldplusclick() {
  if (IsInputLocked()) return;
  PlaySound("button_click");
  DialogManager::Instance->Open(DialogIds::ShopPopup);
  Child<ButtonAniManager>("GoldPlus").Init();
}

void WorldMapUI::MissionIconClick() {
  if (IsInputLocked()) return;
  PlaySound("button_click");
  Child<ButtonAniManager>("Mission").Init();
}

void WorldMapUI::ShareClick() {
  if (!IsInputLocked()) DialogManager::Instance->Open(DialogIds::ShopPopup);
}

void WorldMapUI::SetMoveButton(bool toFirst) {
  isMoveToFirst = toFirst;
  BottomUIGrid->Reposition();
}

void WorldMapUI::SetMoreGameButton() { menuManager->SetMoreGameButton(); }

Node& WorldMapUI::GetOpenGardenButton() const { return menuManager->GetOpenGardenButton(); }

void WorldMapUI::AddOpenGardenButtonClickEvent(const void* owner,
                                               std::function<void(GardenTutorialTarget)> handler) {
  menuManager->onOpenGardenButtonClicked.Add(owner, std::move(handler));
}

void WorldMapUI::RemoveOpenGardenButtonClickEvent(const void* owner) {
  menuManager->onOpenGardenButtonClicked.Remove(owner);
}

}  // namespace velmorra
