// The popup manager's part in the daily gift.

#include "shell/map/world_map_ui.h"
#include "shell/popups/dialog_manager.h"
#include "shell/rewards/daily_gift_pop.h"
#include "shell/rewards/reward_pictures.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kSecondRewardDelay = 0.6f;

void Credit(int type, std::string_view name, int amount) {
  if (type == DailyGiftPop::kGold) Progress().AddGold(amount);
  const int slot = DialogManager::GetItemIdxFromGameData(name);
  if (type == DailyGiftPop::kBooster && slot >= 0) Progress().AddItem(slot, amount);
}

/// The map's animations take the input lock and release it, so a reward without one never holds it.
void Celebrate(int type, std::string_view name, int amount) {
  if (type == DailyGiftPop::kGold) WorldMapUI::instance->ShowGoldGain(amount);
  if (type == DailyGiftPop::kBooster) WorldMapUI::instance->ShowAddItemAnimation(name);
}

}  // namespace

int DialogManager::GetItemIdxFromGameData(std::string_view itemName) {
  for (int slot = 0; slot < GameData::kBoosterCount; ++slot) {
    if (itemName == BoosterPictureName(slot)) return slot;
  }
  return -1;
}

bool DialogManager::GetDailyGift(bool isAdReward) {
  const auto* popup = GetDialog<DailyGiftPop>(DialogIds::DailyGiftPopup);
  if (!popup || !std::exchange(GameManager::Instance->isNewDailyGift, false)) return false;
  const DailyGift& gift = Tables().m_DailyGifts.at(popup->NewGiftIdx);
  const int rate = isAdReward ? 2 : 1;
  // Both rewards are stored in the frame of the claim, so no ending of the game comes between them.
  Credit(gift.type1, gift.name1, gift.reward1 * rate);
  Credit(gift.type2, gift.name2, gift.reward2 * rate);
  Celebrate(gift.type1, gift.name1, gift.reward1 * rate);
  if (gift.type2 > DailyGiftPop::kNothing) StartRoutine(GetNextDailyGiftRoutine(gift, rate));
  return true;
}

Routine DialogManager::GetNextDailyGiftRoutine(DailyGift gift, int rewardRate) {
  co_await Seconds(kSecondRewardDelay);
  if (gift.type2 == DailyGiftPop::kBooster && GetItemIdxFromGameData(gift.name2) < 0) co_return;
  Celebrate(gift.type2, gift.name2, gift.reward2 * rewardRate);
}

}  // namespace velmorra
