/*
 * Implements the shop's rows, which are packs of gold and the removal of ads. OnCreate looks up a
 * row's child nodes, Init gives the row its table index, and a click then hands gold to the
 * ShopPop among the node's parents or grants the ad removal. A row with only a picture leaves its
 * other pointers null, so the methods that use them return early or check first.
 */
#include "shell/shop/shop_rows.h"

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/display/number_text.h"
#include "shell/shop/offers.h"
#include "shell/shop/shop_pop.h"
#include "shell/shortcuts.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

// Both bounds are included. A click on a row outside them plays the sound and grants nothing, as
// does one before Init, when the index is still 0.
constexpr int kFirstPack = 1;
constexpr int kLastPack = 6;

}  // namespace

void ShopItem::OnCreate() {
  goldicon = &Child<Sprite>("Picture");
  if (isNoShopItem) return;
  goldlabel = &Child<Label>("PackGold");
  shopsale = &Child("Sale");
  salegold = &Child<Label>("Now");
  beforesalegold = &Child<Label>("Before");
  mostpopular = &Child("MostPopular");
  bestvalue = &Child("BestValue");
  Button& button = *node().GetInChildren<Button>();
  button.onClick.Add(this, [this] { BuyCoinClick(); });
  paylabel = &button.Child<Label>("Text");
}

void ShopItem::Init(int index) {
  itemindex = index;
  if (isNoShopItem) return;
  const bool onSale = TimeManager::Instance->supersaletimechk;
  shopsale->SetActive(onSale);
  goldlabel->node().SetActive(!onSale);
}

void ShopItem::GoldSetting(int gold) {
  // A zero amount leaves the label's present text alone.
  if (gold != 0 && !isNoShopItem) goldlabel->SetText(WithThousands(gold));
}

void ShopItem::SaleGoldSetting(int beforeglod, int nowgold) {
  if (isNoShopItem) return;
  beforesalegold->SetText(WithThousands(beforeglod));
  // The strike is as wide as the text, so the text has to be set before its size is read.
  beforesalegold->Child<Sprite>("Strike").size.x = beforesalegold->Size().x;
  salegold->SetText(WithThousands(nowgold));
}

void ShopItem::PaySetting(std::string_view text) {
  if (paylabel) paylabel->SetText(text);
}

void ShopItem::GoldSpriteSetting(std::string_view name) { goldicon->SetPicture(name); }

void ShopItem::displaybestvalue() {
  if (bestvalue) bestvalue->Show();
}

void ShopItem::displaymostpopular() {
  if (mostpopular) mostpopular->Show();
}

void ShopItem::BuyCoinClick() {
  PlaySound("button_click");
  if (itemindex < kFirstPack || itemindex > kLastPack) return;
  const ShopList& pack = Tables().m_ShopList[itemindex];
  // The sale flag is read at the click. With gold 100 and salegold 150, a click during a sale
  // grants 150.
  node().GetInParents<ShopPop>()->GoldSetting(TimeManager::Instance->supersaletimechk ? pack.salegold
                                                                                      : pack.gold);
}

void Restore::OnCreate() {
  m_restorebg = &Child("Owned");
  button_ = &OnClick(*this, "RemoveAds", [this] { BuyCoinClick(); }).node();
  pricetxt = &Child<Label>("RemoveAds/Text");
}

// Just one of the two shows, so an owned removal cannot be chosen again.
void Restore::SetOwned(bool owned) {
  m_restorebg->SetActive(owned);
  button_->SetActive(!owned);
}

void Restore::PaySetting(std::string_view text) { pricetxt->SetText(text); }

void Restore::BuyCoinClick() {
  if (itemindex == kRow) GrantAdRemoval();
}

}  // namespace velmorra
