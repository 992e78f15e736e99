/*
 * Passes requests from the outside services on to the popup manager, or to a single popup that it
 * already holds.
 */
#include "shell/popups/service_popups.h"

#include "shell/options/social_popups.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/shop/shop_pop.h"

namespace velmorra {

bool ServicePopups::IsActive(DialogIds id) { return DialogManager::Instance->IsActive(id); }

void ServicePopups::CloseAll() { DialogManager::Instance->CloseAll(); }

void ServicePopups::OpenNoticePopup(const std::string& text, Action action) {
  OpenNotice(text, std::move(action));
}

void ServicePopups::RefreshGameCenter() {
  // `GetDialog` loads nothing, so a popup that was never opened is passed over; it needs no
  // refresh, since its `OnInit` calls `PopUpSetting` at each opening.
  if (auto* popup = DialogManager::Instance->GetDialog<Game_Center>(DialogIds::GameCenterPopup)) {
    popup->PopUpSetting();
  }
}

void ServicePopups::PayShopVideoReward() {
  if (auto* shop = DialogManager::Instance->GetDialog<ShopPop>(DialogIds::ShopPopup))
    shop->VideoAdsRewardResult();
}

}  // namespace velmorra
