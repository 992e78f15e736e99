/*
 * Runs the bars around the map: it finds the widgets, wires the buttons and shows counters, offers
 * and countdowns taken from the progress and the timers. Creation must come first, because later
 * calls use the widget pointers without checking them. WorldmapStart then runs at each start of
 * the screen, while the once-a-day work hangs on OnStart. Clicks are dropped while input is
 * locked, and the lock taken for a gold animation is released by the callback set at creation.
 */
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

// Text that does not parse matches no day, so a missing or unreadable date makes the caller treat
// this as the first opening today. Only the dates are compared: 00:05 and 23:50 of one day match.
bool IsOnDay(std::string_view storedTime, DateTime day) {
  const std::optional<DateTime> time = DateTime::Parse(storedTime);
  return time && time->Date() == day.Date();
}

}  // namespace

void WorldMapUI::OnCreate() {
  instance = this;
  FindWidgets();
  // Releases the lock that ShowGoldGain takes before it starts the counter. Without this the map
  // would stay locked after a gain. An open garden shows the balance too, so its label is
  // refreshed at the same moment.
  goldLabel->onSettled = [] {
    UnlockInput();
    if (shellPorts.garden->IsOpen()) shellPorts.garden->UpdateGoldLabel();
  };

  OnClick(*this, "GoldPlus", [this] { goldplusclick(); });
  OnClick(*this, "FreeCoin", [this] { freecoinclick(); });
  OnClick(*this, "Mission", [this] { MissionIconClick(); });
  // The sale and both packages lead to the same shop popup.
  for (const auto offer : {"Sale", "Package1", "Package2"}) OnClick(*this, offer, [this] { ShareClick(); });
}

void WorldMapUI::FindWidgets() {
  goldLabel = &Child<GoldCounter>("Gold");
  starLabel = &Child<Label>("Stars/Amount");
  goldplus = &Child<ButtonAniManager>("GoldPlus");
  supersaleicon = &Child("Sale");
  supersaleAnimation = &supersaleicon->Require<ButtonAniManager>();
  supersaletime = &supersaleicon->Child("Countdown");
  missionicon = &Child("Mission");
  missiontime = &missionicon->Child("Countdown");
  package1 = &Child("Package1");
  package2 = &Child("Package2");
  freecoin = &Child<FreeCoinButton>("FreeCoin");
  addItemsAni = &Child("ItemGain");
  menuManager = &Child<MenuManager>("BottomBar");
  BottomUIGrid = &Child<Grid>("BottomBar/Buttons");
}

void WorldMapUI::OnStart() {
  const std::string strLastOpenDate = SecurityPrefs::GetString("LastOpenDate");
  const bool isFirstOpenToday = !IsOnDay(strLastOpenDate, LocalNow());
  if (!isFirstOpenToday) return;
  // Storing today's date makes later starts on the same day return above, so the garden report is
  // sent at most once a day.
  SecurityPrefs::SetString("LastOpenDate", LocalNow().ToSlashed());
  ReportGardenYesterday();
}

void WorldMapUI::ReportGardenYesterday() {
  // The close time has to be loaded before StrLastCloseTime is read below.
  shellPorts.garden->LoadCloseTime();
  if (IsOnDay(shellPorts.garden->StrLastCloseTime(), LocalNow().AddDays(-1))) {
    FirebaseManager::Instance->LogEvent_OpenGardenYesterday();
  }
}

void WorldMapUI::WorldmapStart() {
  // The argument is copied before the call, which lets StageSartSetting reset rewardstar itself.
  StageItemManager::Instance->StageSartSetting(StageItemManager::Instance->rewardstar);
  if (DailyGiftPop::CheckPendingGift()) menuManager->SetDailyGiftBadge(true);
  FreeCoinSetting();
  SetMoreGameButton();
  // The guide is shown only if the map had been reached before, the tutorial is not done and the
  // garden button is visible, since the tutorial points at that button.
  if (GameManager::Instance->IsAlreadyReachedWorldMap && !shellPorts.gardenGuide->IsGardenTutorialDone() &&
      GetOpenGardenButton().IsActive()) {
    shellPorts.gardenGuide->ShowGardenTutorial();
  }
}

std::string_view WorldMapUI::GetAtlas(AtlasNames atlasName) const {
  // A negative enum value turns into a huge size_t in the cast, so this one comparison rejects
  // values on both sides of the range.
  if (const auto index = static_cast<size_t>(atlasName); index < atlases.size()) return atlases[index];
  if (atlases.empty()) {
    Debug::LogError("WorldMapUI.atlases is null");
  } else {
    Debug::LogError("{}: doesn't exist.", NameOf(atlasName));
  }
  return {};
}

void WorldMapUI::UpdateGoldLabel() { goldLabel->Refresh(); }

void WorldMapUI::UpdateStarLabel() { starLabel->SetText(WithThousands(Progress().MyStar)); }

void WorldMapUI::RefreshIcons() {
  const TimeManager& timers = *TimeManager::Instance;
  supersaleicon->SetActive(timers.supersaletimechk);
  supersaleAnimation->set_special_ani(timers.supersaletimechk);
  // The icon is only ever hidden here, never shown again. This must come before the packages are
  // placed, because their position depends on whether the icon is still active.
  if (!timers.missiontimechk) HideMissionIcon();

  // With 29 stages cleared, and stage 30 next, the offer begins, and it ends once the player owns
  // every package.
  const bool offered = StageItemManager::Instance->highestLevel >= kPackageLevel && !OwnsEveryPackage();
  const bool belowMission = missionicon->IsActive();
  // At most one of the two icons shows: package1 while the mission icon is there, package2 when
  // its place is free.
  package1->SetActive(offered && belowMission);
  package2->SetActive(offered && !belowMission);
}

void WorldMapUI::HideMissionIcon() { missionicon->Hide(); }

void WorldMapUI::saletimedisplay(std::string_view text) { ShowCountdown(*supersaletime, text); }

void WorldMapUI::missiontimedisplay(std::string_view text) { ShowCountdown(*missiontime, text); }

void WorldMapUI::goldplusclick() {
  if (IsInputLocked()) return;
  PlaySound("button_click");
  DialogManager::Instance->Open(DialogIds::ShopPopup);
  goldplus->Init();
}

void WorldMapUI::MissionIconClick() {
  if (IsInputLocked()) return;
  PlaySound("button_click");
  missionicon->Require<ButtonAniManager>().Init();
}

void WorldMapUI::ShareClick() {
  if (!IsInputLocked()) DialogManager::Instance->Open(DialogIds::ShopPopup);
}

void WorldMapUI::SetMoveButton(bool toFirst) {
  // The flag is only stored here for others to read; the grid is laid out again in either case.
  isMoveToFirst = toFirst;
  BottomUIGrid->Reposition();
}

void WorldMapUI::SetMoreGameButton() { menuManager->SetMoreGameButton(); }

Node& WorldMapUI::GetOpenGardenButton() const { return menuManager->GetOpenGardenButton(); }

// The bottom bar keeps the handler under the owner pointer, so removal needs the same pointer that
// was passed here.
void WorldMapUI::AddOpenGardenButtonClickEvent(const void* owner,
                                               std::function<void(GardenTutorialTarget)> handler) {
  menuManager->AddOpenGardenButtonClickEvent(owner, std::move(handler));
}

void WorldMapUI::RemoveOpenGardenButtonClickEvent(const void* owner) {
  menuManager->RemoveOpenGardenButtonClickEvent(owner);
}

}  // namespace velmorra
