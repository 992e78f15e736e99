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

constexpr int kFirstPack = 1;
constexpr int kLastPack = 6;

Label& ButtonLabelOf(const Component& row) {
  return *row.node().GetInChildren<Button>()->node().GetInChildren<Label>();
}

}  // namespace

void ShopItem::OnCreate() {
  if (!isNoShopItem) node().GetInChildren<Button>()->onClick.Add(this, [this] { BuyCoinClick(); });
}

void ShopItem::Init(int index) {
  itemindex = index;
  if (isNoShopItem) return;
  const bool onSale = TimeManager::Instance->supersaletimechk;
  Child("Sale").SetActive(onSale);
  Child("PackGold").SetActive(!onSale);
}

void ShopItem::GoldSetting(int gold) {
  if (gold != 0 && !isNoShopItem) Child<Label>("PackGold").SetText(WithThousands(gold));
}

void ShopItem::SaleGoldSetting(int beforeglod, int nowgold) {
  if (isNoShopItem) return;
  Label& before = Child<Label>("Before");
  before.SetText(WithThousands(beforeglod));
  Child<Sprite>("Strike").size.x = before.Size().x;
  Child<Label>("Now").SetText(WithThousands(nowgold));
}

void ShopItem::PaySetting(std::string_view text) { ButtonLabelOf(*this).SetText(text); }

void ShopItem::GoldSpriteSetting(std::string_view name) { Child<Sprite>("Picture").SetPicture(name); }

void ShopItem::BuyCoinClick() {
  PlaySound("button_click");
  if (itemindex < kFirstPack || itemindex > kLastPack) return;
  const ShopList& pack = Tables().m_ShopList[itemindex];
  node().GetInParents<ShopPop>()->GoldSetting(TimeManager::Instance->supersaletimechk ? pack.salegold
                                                                                      : pack.gold);
}

void Restore::OnCreate() {
  OnClick(*this, "RemoveAds", [this] { BuyCoinClick(); });
}

void Restore::SetOwned(bool owned) {
  Child("Owned").SetActive(owned);
  Child("RemoveAds").SetActive(!owned);
}

void Restore::PaySetting(std::string_view text) { ButtonLabelOf(*this).SetText(text); }

void Restore::BuyCoinClick() {
  if (itemindex == kRow) GrantAdRemoval();
}

}  // namespace velmorra
