/*
 * Hands out ad removal and the one-time packages, and records both as flags in the player's
 * progress. The popup and the package panel draw themselves from those flags, so a grant sets its
 * flag and then redraws. A package's index ties together its table row, its flag and its pictures.
 */
#include "shell/shop/offers.h"

#include "board/turn/match_manager.h"
#include "core/save/security_prefs.h"
#include "core/screens/ads_hight_controller.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/admob_manager.h"
#include "shell/language/localization.h"
#include "shell/map/world_map_ui.h"
#include "shell/shop/shop_pop.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

// The position is the package index, so reordering these would attach a player's taken flags to
// other packages.
constexpr std::array kPackageFlags = {&GameData::Packageitem1buychk, &GameData::Packageitem2buychk,
                                      &GameData::Packageitem3buychk, &GameData::Packageitem4buychk};

/// Null for what is no package.
const Packageitem* PackageAt(int index) {
  const std::vector<Packageitem>& table = Tables().m_packageitem;
  // Signed sizes let a negative index compare correctly. The shorter list sets the limit: with six
  // rows, index 4 is still null, so a non-null result also means that kPackageFlags has an entry
  // for the index.
  return index >= 0 && index < std::min(std::ssize(table), std::ssize(kPackageFlags)) ? &table[index]
                                                                                      : nullptr;
}

}  // namespace

void GrantAdRemoval() {
  // Set first, so that the refreshes below already find it.
  Progress().Set(&GameData::AdsFreeChk, true);
  GameManager::Instance->m_add_displaychk = true;
  AdMob_Manager::Instance->AdMob_Banner_Destory();
  AdsHightController::RefreshAll();
  for (ShopPop* shop : ShopPop::All()) shop->RestoreSetting();
}

bool OwnsEveryPackage() {
  return std::ranges::all_of(kPackageFlags, [](auto flag) { return Progress().*flag; });
}

void AD_Free::OnCreate() {
  OnClick(*this, "RemoveAds", [this] { okbtnclick(); });
  OnClick(*this, "Close", [this] { EXitClick(); });
}

void AD_Free::OnInit() { Child<Button>("RemoveAds").SetInteractable(!Progress().AdsFreeChk); }

void AD_Free::okbtnclick() {
  GrantAdRemoval();
  // Runs the setup again to disable the button now that AdsFreeChk is set.
  OnInit();
}

void AD_Free::EXitClick() {
  Close();
  // With playquitchk set during a match, leaving this popup also ends the match. The back button
  // takes the same path.
  if (GameManager::Instance->playquitchk && GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) {
    MatchManager::Instance->EndGame();
  }
}

void AD_Free::Adfreeinapp() {
  GameManager::Instance->m_add_displaychk = true;
  SecurityPrefs::SetInt("addfreechk", 1);
}

void Specialitem::OnCreate() {
  // The gold label must stay last, because Init recognises it by that position.
  for (const auto name : {"Count0", "Count1", "Count2", "GoldCount"})
    itemcntlist.push_back(&Child<Label>(name));
  specialkind = &Child<Sprite>("Kind");
  goldcoin = &Child<Sprite>("Coins");
  closebutton = &Child("Taken");
  oktxt = &OnClick(*this, "Take", [this] { SpecialbuyClick(); }).node();
}

void Specialitem::Init(int index) {
  // Kept even when no package has this index; SpecialbuyClick looks it up again and then does
  // nothing.
  itemindex = index;
  const Packageitem* package = PackageAt(index);
  if (!package) return;
  for (Label* count : itemcntlist) {
    count->SetNumber(count == itemcntlist.back() ? package->glodcnt : package->itemcnt);
  }
  // Index 0 shows "step1" and "gold_03", index 3 "step4" and "gold_06".
  specialkind->SetPicture(fmt::format("step{}", index + 1));
  goldcoin->SetPicture(fmt::format("gold_0{}", index + 3));
  const bool taken = Progress().*kPackageFlags[index];
  closebutton->SetActive(taken);
  oktxt->SetActive(!taken);
}

void Specialitem::SpecialbuyClick() {
  PlaySound("button_click");
  const Packageitem* package = PackageAt(itemindex);
  if (!package || Progress().*kPackageFlags[itemindex]) return;
  // Marked as taken before anything is given, so that nothing set off by the grants can take the
  // package twice.
  Progress().Set(kPackageFlags[itemindex], true);
  // The count is per booster, not shared: an itemcnt of 3 gives three of every kind.
  for (int slot = 0; slot < GameData::kBoosterCount; ++slot) Progress().AddItem(slot, package->itemcnt);
  WorldMapUI::instance->GoldSetting(package->glodcnt);
  Init(itemindex);
}

void InappPop::Init() { Relocalize(node()); }

}  // namespace velmorra
