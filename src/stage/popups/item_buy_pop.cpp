/*
 * Sells a pack of one booster for gold. SetItem chooses the booster and fixes itemprice, which
 * itembuy later compares and charges, so it has to run before a purchase. During a stage, touch on
 * the board is off while the popup is shown and restored when it hides.
 */
#include "stage/popups/item_buy_pop.h"

#include <fmt/core.h>

#include "board/turn/match_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/analytics/firebase_manager.h"
#include "shell/display/number_text.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "stage/popups/prices.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

constexpr int kPackSize = 4;
// Names and descriptions are consecutive by kind: kind 2 reads 50 and 53. A kind 3 would read 51
// as its name, which is already the first description.
constexpr int kFirstName = 48;
constexpr int kFirstDescription = 51;

bool InStage() { return GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch); }

}  // namespace

void ItemBuyPop::OnCreate() {
  OnClick(*this, "Buy", [this] { itembuy(); });
  OnClick(*this, "Close", [this] { Close(); });
  Child<Label>("Pack/Count").SetText(fmt::format("x{}", kPackSize));
}

void ItemBuyPop::OnShown() {
  BackBaseDialog::OnShown();
  // Only a running stage has board touches to block; OnHidden makes the same test before restoring
  // them.
  if (InStage()) MatchManager::Instance->SetTouchState(TouchState::NotTouch);
}

void ItemBuyPop::OnHidden() {
  BackBaseDialog::OnHidden();
  if (InStage()) UI_ThreeMatch::Instance->RestoreTouchState();
}

void ItemBuyPop::SetItem(int kind) {
  itemkind = kind;
  for (int i = 0; i < GameData::kBoosterCount; ++i) Child(fmt::format("Picture{}", i)).SetActive(i == kind);
  Child<Label>("Name").SetText(Localized(kFirstName + kind));
  Child<Label>("Info").SetText(Localized(kFirstDescription + kind));
  itemprice = PriceAt(PriceRow::BoosterPack, kind);
  Child<Label>("Price").SetNumber(itemprice);
  Child<Label>("Purse/Amount").SetText(WithThousands(Progress().MyGold));
}

void ItemBuyPop::itembuy() {
  GameData& data = Progress();
  // Closed before the balance is checked, so the shop does not open over this offer.
  Close();
  if (data.MyGold < itemprice) {
    DialogManager::Instance->Open(DialogIds::ShopPopup);
  } else {
    PlaySound("buy");
    data.AddGold(-itemprice);
    data.AddItem(itemkind, kPackSize);
    FirebaseManager::Instance->LogEvent_UseGold(MatchManager::Instance->m_StageIndex,
                                                Localized(kFirstName + itemkind), itemprice);
  }
  // Runs after a refusal too, when the booster count has not changed.
  UI_ThreeMatch::Instance->CashItemUpdate(itemkind);
}

}  // namespace velmorra
