// The garden's popups, and the dim that lies under the topmost of them.

#include "engine/draw/layer.h"
#include "engine/ui/scroll_view.h"
#include "garden/popups/air_shop_popup.h"
#include "garden/popups/my_garden_list.h"
#include "garden/popups/plant_info_popup.h"
#include "garden/popups/question.h"
#include "garden/rows/plant_slot.h"
#include "garden/screen/garden_pop.h"
#include "shell/popups/message_popups.h"
#include "shell/shop/shop_pop.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr int kRowAboveList = -32;
constexpr float kSpringStrength = 10;

// Returns the popup it was given, so a caller can read its depth in the same expression.
template <class Popup>
Popup& OpenOwn(Popup& popup) {
  popup.Show();
  popup.OnInit();
  PlaySound("popup");
  return popup;
}

void CloseIfShown(BaseDialog& popup) {
  if (popup.node().IsActive()) popup.Close();
}

}  // namespace

// One dim serves the popups in turn, so each call moves it away from where it lay. Callers pass
// the popup's depth less one: a popup at 20 puts the dim at 19, under it but over what lies lower.
void GardenPop::ShowPopupBG(int depth) {
  popupBG->node().Show();
  popupBG->depth = depth;
}

void GardenPop::HidePopupBG() { popupBG->node().Hide(); }

void GardenPop::OpenCollectPopup(Garden_CollectPopup::CollectPopupType popupType, double gapSecond,
                                 double secondLimit, Decimal collectAir) {
  collectPopup->Open(popupType, gapSecond, secondLimit, collectAir);
  ShowPopupBG(DepthOf(*collectPopup) - 1);
}

TwoButtonPopup& GardenPop::OpenGardenTwoButtonPopup() { return OpenOwn(*gardenTwoButtonPopup); }

TwoButtonPopup& GardenPop::OpenGardenRemovePlantTwoButtonPopup() {
  return OpenOwn(*removePlantTwoButtonPopup);
}

void GardenPop::OpenAirShop() { OpenOwn(*airShopPopup); }

void GardenPop::OpenPlantInfoPopup(const PlantedSlotData& plantedSlotData, Action onUpgrade,
                                   Action onRemove) {
  plantInfoPopup->Open(plantedSlotData, std::move(onUpgrade), std::move(onRemove));
}

void GardenPop::OpenMyGardenList(PlantSlot& plantSlot) {
  // With a row depth of 400 and a containerHeight of 200, the view springs to 400 + 200 - 32 =
  // 568.
  const int y = RowDepth(plantSlot.ContainerIdx) + containerHeight + kRowAboveList;
  plantSlotScrollView->SpringTo({0, y}, kSpringStrength);
  myGardenList->Open(plantSlot);
}

void GardenPop::CloseMyGardenList() { myGardenList->Close(); }

bool GardenPop::IsMyGardenListOpen() const { return myGardenList->IsOpen(); }

void GardenPop::CloseAllPopup() {
  plantInfoPopup->Close();
  myGardenList->Close();
  // While shop_awaits_video_ is set, both shops stay open. AdManager::GameReward pays the gold
  // shop only if IsGardenGoldShopOpen says so, and a closed shop would let the reward go to
  // another receiver.
  if (!shop_awaits_video_) {
    CloseIfShown(*airShopPopup);
    CloseIfShown(*goldShopPopup);
  }
  CloseIfShown(*removePlantTwoButtonPopup);
  CloseIfShown(*gardenTwoButtonPopup);

  // The dim goes under a popup that stays open, and the gold shop comes before the collect popup.
  // It is hidden only when neither claims it.
  if (shop_awaits_video_) return ShowPopupBG(DepthOf(*goldShopPopup) - 1);
  if (collectPopup->IsOpen()) return ShowPopupBG(DepthOf(*collectPopup) - 1);
  HidePopupBG();
}

// The gold shop

void GardenPop::OpenGoldShopPopup() {
  // Just over the air shop, which leaves the layers inside it room below the popup manager's popups.
  SetDepth(*goldShopPopup, airShopPopup->Depth + 2);
  // The gap of two leaves a layer for the dim between the shops: with the air shop at 30, the gold
  // shop lies at 32 and the dim at 31.
  ShowPopupBG(DepthOf(OpenOwn(*goldShopPopup)) - 1);
}

bool GardenPop::IsGardenGoldShopOpen() { return goldShopPopup->node().IsShown(); }

void GardenPop::OnAddGoldAnimationEnd() { goldShopPopup->AddMyGold(); }

void GardenPop::OnGoldShopRewardVideoEnd() {
  // The button goes dead before the reward is handled, so the video that has just been paid out is
  // not offered again meanwhile.
  goldShopPopup->DisableAdButton();
  goldShopPopup->VideoAdsRewardResult();
}

void GardenPop::OnGoldShopClosed() {
  // The dim drops back under the air shop and is not hidden: with that shop at 30 it moves from 31
  // to 29.
  popupBG->depth = airShopPopup->Depth - 1;
  // The shop may close before it has counted its gold up.
  UpdateGoldLabel();
}

}  // namespace velmorra
