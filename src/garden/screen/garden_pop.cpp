// The garden's comings and goings, and its rows.

#include "garden/screen/garden_pop.h"

#include "core/pool/object_pool.h"
#include "engine/draw/layer.h"
#include "engine/motion/animator.h"
#include "engine/platform/host.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garden/data/away_earnings.h"
#include "garden/popups/air_shop_popup.h"
#include "garden/popups/my_garden_list.h"
#include "garden/popups/plant_info_popup.h"
#include "garden/rows/air_label.h"
#include "garden/rows/banner_slot.h"
#include "garden/rows/plant_slot_container.h"
#include "garden/screen/garden_keys.h"
#include "garden/screen/watering_button.h"
#include "garden/shortcuts.h"
#include "services/ads/ad_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/shop/shop_pop.h"
#include "specials/effects/particle_manager.h"

namespace velmorra {
namespace {

constexpr int kPooledEffects = 30;
constexpr float kDropsZ = -2;
/// The banner lies above the row of this index.
constexpr int kBannerSlotPosIdx = 3;
constexpr Vec2 kFirstRowTop{-2, 92};
/// About this much of the sky over the roof is out of sight at first.
constexpr float kFirstScroll = 350;
/// A shorter absence is paid without a popup.
constexpr double kLongAbsenceSeconds = 5 * 60;

}  // namespace

void GardenPop::Describe(Fields& f) {
  f("root", root)("bannerSlot", bannerSlot)("wateringButton", wateringButton);
  f("tempPlantSlotContainer", tempPlantSlotContainer)("containerHeight", containerHeight);
  f("plantSlotContainerParentTrans", plantSlotContainerParentTrans);
  f("plantSlotScrollView", plantSlotScrollView)("afkSecondLimit", afkSecondLimit);
  f("openSlotLevels", openSlotLevels)("unlockBonusAirMinutes", unlockBonusAirMinutes);
  f("popupBG", popupBG)("plantInfoPopup", plantInfoPopup)("myGardenList", myGardenList);
  f("collectPopup", collectPopup)("airShopPopup", airShopPopup)("goldShopPopup", goldShopPopup);
  f("removePlantTwoButtonPopup", removePlantTwoButtonPopup)("gardenTwoButtonPopup", gardenTwoButtonPopup);
  f("myGoldLabels", myGoldLabels)("myAirLabels", myAirLabels);
  f("airLabelEffect", airLabelEffect)("addAirParticle", addAirParticle)("addAirAnimator", addAirAnimator);
  // One index serves both lists: BindRow reads the level by it and UnlockPlantSlotContainer the
  // bonus, so a shorter bonus list would be read past its end.
  if (openSlotLevels.empty() || unlockBonusAirMinutes.size() != openSlotLevels.size()) {
    f.Fail("there must be a row, and each row needs its level and its bonus");
  }
}

void GardenPop::OnCreate() {
  if (!instance) instance = this;
  root->Child("GardenBar/Close").Require<Button>().onClick.Add(this, [this] { Close(); });
  for (const auto name : {"AirPlus", "AirShop"}) {
    root->Child(name).Require<Button>().onClick.Add(this, [this] { OpenAirShop(); });
  }
}

void GardenPop::OnStart() {
  ObjectPool::Instance->CreatePool(airLabelEffect, kPooledEffects);
  ObjectPool::Instance->CreatePool(addAirParticle, kPooledEffects);
  // A special stage may pay before the garden has been opened.
  LoadMyAir();
  root->Hide();
}

void GardenPop::Open() {
  if (!is_open_) Enter();
}

// The order carries the data. LoadDatas supplies the records and the close time, the absence is
// then harvested on those records, and only afterwards are they copied into the rows. Binding
// first would leave the slots with copies from before the harvest.
void GardenPop::Enter() {
  if (IsFirstTime("IsGardenFirstOpen")) Analytics().LogEvent_GardenFirstOpen();
  Analytics().LogEvent_GardenOpen();
  AdManager::Instance->Banner_Top_Show();
  root->Show();
  is_open_ = true;
  CloseAllPopup();
  LoadDatas();
  OpenCollectPopup_AFK();
  SetPlantSlotContainers();
  // The absence has just been struck from the store, so what it earned has to go in.
  SaveHoldings();
  UpdateCurrencyLabels();
  wateringButton->Init();
  PlaySound("popup");
}

void GardenPop::Close() {
  if (!is_open_) return;
  SaveDatas();
  root->Hide();
  is_open_ = false;
  // Labels and drops hang from the garden's own node and not from root, so hiding root does not
  // remove those still rising; they go back to their pools here.
  ObjectPool::Instance->Restore_Obj(airLabelEffect);
  ObjectPool::Instance->Restore_Obj(addAirParticle);
  PlaySound("popup");
  AdManager::Instance->Banner_Top_Hide();
}

void GardenPop::OnPause(bool paused) {
  // A repeated notice of the same state is dropped. Without this, a second resume would run Enter
  // again.
  if (!is_open_ || paused == away_) return;
  away_ = paused;
  if (paused) {
    // Read before CloseAllPopup, which could close the shop that is being asked about.
    shop_awaits_video_ = AdManager::Instance->IsRewardShowAd && IsGardenGoldShopOpen();
    CloseAllPopup();
    SaveDatas();
  } else {
    // One of the networks pays its reward before the application is back; loading must not undo that.
    SavePlantedContainerDatas();
    // Plants and air are stored without touching the close time, because Enter has yet to pay the
    // absence that is measured from it.
    SaveMyAir();
    Enter();
    // Cleared only after Enter, since OpenCollectPopup_AFK reads it to keep its popup off the
    // waiting shop.
    shop_awaits_video_ = false;
  }
}

void GardenPop::OnQuit() {
  if (!is_open_) return;
  // Air on offer is taken as collected, so that the saving below includes it in the balance.
  if (collectPopup->IsOpen()) collectPopup->OnCollectButtonClicked();
  if (!away_) return SaveDatas();
  // The absence began when the application went away, so that close time stands.
  SavePlantedContainerDatas();
  SaveMyAir();
}

// Pays for the time since the last save. With the default limit, a gap of 50000.7 seconds is cut
// to 50000 and then capped at 43200. A gap of 299 seconds is credited silently, while one of 300
// opens the popup. If the harvest comes to nothing, the stored close time is left as it is.
void GardenPop::OpenCollectPopup_AFK() {
  if (last_close_time_.empty()) return;
  const DateTime now = LocalNow();
  const double gap = now.SecondsSince(DateTime::Parse(last_close_time_).value_or(DateTime()));
  const double seconds = std::min(std::trunc(gap), afkSecondLimit);
  const Decimal total = HarvestAbsence({plantSlotContainerDatas.data(), openSlotLevels.size()}, seconds, now);
  if (total <= 0) return;

  if (gap < kLongAbsenceSeconds || collectPopup->IsOpen() || shop_awaits_video_) {
    // Also the way out when a collect popup is already open, so its offer is not replaced by this
    // one.
    AddMyAir(total);
  } else {
    OpenCollectPopup(Garden_CollectPopup::AFK, seconds, afkSecondLimit, total);
  }
  // Emptied once the air is credited or on offer, so that the same absence cannot be paid twice.
  SecurityPrefs::SetString(GARDEN_CLOSE_TIME_KEY, "");
}

// Rows

void GardenPop::SetPlantSlotContainers() {
  const bool firstTime = plantSlotContainers.empty();
  for (size_t i = 0; i < openSlotLevels.size(); ++i) {
    if (firstTime) CreateSlotContainer(i);
    BindRow(i, plantSlotContainerDatas[i].slotDatas);
  }
  // With a row height of 150 the banner's top is at 92 - 3 * 150 = -358. RowDepth leaves the
  // matching gap by pushing down the rows from index 3 on.
  bannerSlot->Init({kFirstRowTop.x, kFirstRowTop.y - containerHeight * kBannerSlotPosIdx, 0});
  if (!firstTime) return;
  root->Child("Footing").localPosition.y = kFirstRowTop.y - RowDepth(openSlotLevels.size());
  // The drag amount is a share of the content's height: 350 out of 1400 would be 0.25. The bounds
  // are therefore read after the rows and the footing are in place.
  plantSlotScrollView->SetDragAmount(kFirstScroll / plantSlotScrollView->ContentBounds().Size().y);
}

// Appends, so it has to be called in rising order of index; BindRow finds a row by its position in
// the list.
void GardenPop::CreateSlotContainer(int index) {
  Node& row = tempPlantSlotContainer->Instantiate(plantSlotContainerParentTrans);
  row.localPosition = {0, -RowDepth(index), 0};
  plantSlotContainers.push_back(&row.Require<PlantSlotContainer>());
}

void GardenPop::BindRow(size_t index, std::vector<SlotRecord> records) {
  plantSlotContainers[index]->Init(index, openSlotLevels[index], isUnlockPlantSlotContainers[index],
                                   std::move(records));
}

// If rows are 150 high and the banner 100, row 2 lies at 300 and row 3 at 550. Given the number of
// rows, it yields the depth just below the last one, where the footing goes.
int GardenPop::RowDepth(int index) const {
  return containerHeight * index + (index >= kBannerSlotPosIdx ? bannerSlot->SlotHeight() : 0);
}

void GardenPop::UnlockPlantSlotContainer(int unlockContainerIndex) {
  // The second argument is in minutes: if the slots yield 10 air a second, a bonus of 30 minutes
  // offers 18000.
  const Decimal bonus = GetAirAmountPerTime(0, unlockBonusAirMinutes[unlockContainerIndex], 0);
  OpenCollectPopup(Garden_CollectPopup::OpenContainer, 0, 0, bonus);
  // The row keeps a flag of its own, but each opening binds it again from this one after loading,
  // so this has to be set and stored or the row would be locked again.
  isUnlockPlantSlotContainers[unlockContainerIndex] = true;
  SaveUnlockPlantSlotContainer();
  SaveDeal();
}

void GardenPop::StartWatering(float wateringTime) {
  for (PlantSlotContainer* row : plantSlotContainers) row->StartWatering(wateringTime);
}

void GardenPop::ShowAirLabelEffect(std::string_view text, Node& plantSlot) {
  // Takes x and y from the slot but the depth from the garden, as the effects are children of the
  // garden and do not scroll with the row.
  const Vec3 place{Vec2(plantSlot.Position()), node().Position().z};
  auto& label = ObjectPool::Instance->GetObject<Garden_PlantAddAirLabel>(airLabelEffect, &node());
  label.node().SetPosition(place);
  label.Init(text);
  ObjectPool::Instance->GetObject<ParticleManager>(addAirParticle, &node()).Play(place, kWhite, kDropsZ);
}

// The tutorial's targets

PlantSlot* GardenPop::GetFirstPlantSlot() const {
  // Null before the first opening. Rows are never made anew by later openings, so the slot, and a
  // handler hooked to it, stay valid while the garden is closed and reopened.
  return plantSlotContainers.empty() ? nullptr : &plantSlotContainers.front()->GetFirstPlantSlot();
}

void GardenPop::AddFirstPlantSlotClickEvent(const void* owner, TutorialHook::Handler handler) {
  GetFirstPlantSlot()->AddClickEvent(owner, std::move(handler));
}

void GardenPop::RemoveFirstPlantSlotClickEvent(const void* owner) {
  // Handlers are told apart by owner, so this needs the pointer that was given when hooking.
  GetFirstPlantSlot()->RemoveClickEvent(owner);
}

MyGardenSlot* GardenPop::GetFirstMyGardenSlot() const { return myGardenList->GetFirstMyGardenSlot(); }

void GardenPop::AddFirstMyGardenSlotClickEvent(const void* owner, TutorialHook::Handler handler) {
  GetFirstMyGardenSlot()->AddClickEvent(owner, std::move(handler));
}

void GardenPop::RemoveFirstMyGardenSlotClickEvent(const void* owner) {
  GetFirstMyGardenSlot()->RemoveClickEvent(owner);
}

}  // namespace velmorra
