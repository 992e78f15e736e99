/*
 * Fills the rows of a shop that trades gold for so many minutes' worth of air, and carries out the
 * purchase. Opening it gives each row its minutes and price; the row works out its amount of air
 * and hands that back with its index when its button is clicked. The popup then starts the air
 * animation and takes the gold, or offers the gold shop if the balance is too low. Rows, minutes
 * and prices are matched by position alone. While bought air is still being animated, neither
 * buying nor closing has an effect.
 */
#include "garden/popups/air_shop_popup.h"

#include "core/base/thousands.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garden/popups/question.h"
#include "garden/screen/garden_pop.h"
#include "garden/shortcuts.h"
#include "shell/map/world_map_ui.h"
#include "shell/popups/message_popups.h"

namespace velmorra {
namespace {

// Text indices that run on from the first, so kDays is 391. Reordering the names would change the
// texts.
enum DurationTexts { kHour = 388, kHours, kDay, kDays };
constexpr int kMinutesPerDay = 24 * 60;

constexpr Question kShortOfGold{.title = 371, .notice = 372};

std::string Filled(int textIndex, Decimal number, int decimals = 0) {
  constexpr std::string_view kBlank = "{0}";
  std::string text = Localized(textIndex);
  // Only the first blank is filled, and a text without one comes back unchanged.
  if (const size_t at = text.find(kBlank); at != text.npos)
    text.replace(at, kBlank.size(), WithDecimalMark(number.ToFixed(decimals)));
  return text;
}

}  // namespace

// Exactly one or two days get day texts, and everything else is told in hours: 30 minutes gives
// "0.5", 180 gives "3" and 4320 gives "72". From an hour up no decimals are shown, so those
// durations should be whole hours.
std::string Garden_AirShopSlot::DurationText(int productMinute) {
  if (productMinute == 2 * kMinutesPerDay) return Filled(kDays, 2);
  if (productMinute == kMinutesPerDay) return Filled(kDay, 1);
  return Filled(productMinute <= 60 ? kHour : kHours, Decimal(productMinute) / 60,
                productMinute < 60 ? 1 : 0);
}

void Garden_AirShopSlot::Describe(Fields& f) {
  f("AirLabel", AirLabel)("productLabel", productLabel)("priceLabel", priceLabel);
}

void Garden_AirShopSlot::OnCreate() {
  // The button is found from the price label upwards, so the label has to stay inside it.
  priceLabel->node().GetInParents<Button>()->onClick.Add(this, [this] { OnBuyButtonClicked(); });
}

void Garden_AirShopSlot::Init(int productIndex, int productMinute, int productPrice, BuyHandler onBuy) {
  index = productIndex;
  onBuyButtonClick = std::move(onBuy);
  priceLabel->SetNumber(productPrice);
  SetProductLabel(productMinute);
}

void Garden_AirShopSlot::SetProductLabel(int productMinute) {
  addAir = GardenPop::instance->GetAirAmountPerTime(0, productMinute, 0);
  AirLabel->SetText(GardenPop::GetAirCurrencyText(addAir));
  productLabel->SetText(DurationText(productMinute));
}

void Garden_AirShopPopup::Describe(Fields& f) {
  f("productMinutes", productMinutes)("productPrices", productPrices)("grid", grid)("scrollView", scrollView);
  const size_t rows = grid ? grid->node().Children().size() : 0;
  if (productMinutes.size() != rows || productPrices.size() != rows) {
    f.Fail("each row of the grid needs its minutes and its price");
  }
}

void Garden_AirShopPopup::OnCreate() {
  OnClick(*this, "Close", [this] { BackButtonClick(); });
}

void Garden_AirShopPopup::OnInit() {
  Depth = DepthOf(*this);
  GridSetting();
  grid->Reposition();
  scrollView->ResetPosition();
  UpdateCurrencyLabel();
  GardenPop::instance->ShowPopupBG(Depth - 1);
}

// The shop's counter is one of the garden's gold labels.
void Garden_AirShopPopup::UpdateCurrencyLabel() { GardenPop::instance->UpdateGoldLabel(); }

void Garden_AirShopPopup::GridSetting() {
  for (int i = 0; i < std::ssize(productMinutes); ++i) {
    grid->node().Children()[i]->Require<Garden_AirShopSlot>().Init(
        i, productMinutes[i], productPrices[i],
        [this](int index, Decimal addAir) { OnSlotBuyButtonClicked(index, addAir); });
  }
}

void Garden_AirShopPopup::OnSlotBuyButtonClicked(int index, Decimal addAir) {
  GardenPop& garden = *GardenPop::instance;
  if (garden.IsAddAirAnimating()) return;
  PlaySound("button_click");
  const int price = productPrices[index];
  if (Progress().MyGold < price) return OfferGoldShop();

  // This is the amount fixed when the row was set up, so the player gets what the label promised.
  garden.ShowAddAirAnimation(addAir);
  Progress().AddGold(-price);
  WorldMapUI::instance->UpdateGoldLabel();
  garden.UpdateGoldLabel();
  Analytics().LogEvent_GardenBuyAirShopProduct(index, price);
}

void Garden_AirShopPopup::OfferGoldShop() {
  GardenPop& garden = *GardenPop::instance;
  // Declining brings the background back to just below the shop.
  kShortOfGold.Prepare([&garden] { garden.OpenGoldShopPopup(); },
                       [this, &garden] { garden.ShowPopupBG(Depth - 1); });
  // The question lands at Depth + 4 and the background at Depth + 3, which puts the shop behind
  // both.
  SetDepth(garden.OpenGardenTwoButtonPopup(), Depth + 4);
  garden.ShowPopupBG(Depth + 3);
}

void Garden_AirShopPopup::BackButtonClick() {
  if (GardenPop::instance->IsAddAirAnimating()) return;
  GardenPop::instance->HidePopupBG();
  Close();
}

}  // namespace velmorra
