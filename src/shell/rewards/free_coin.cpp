/*
 * Offers a reward for a video and pays out the free rewards in rotation. A stored index selects
 * the current table row; PayFreeReward gives that row's gold or booster, starts its cooldown and
 * only then advances the index.
 */
#include "shell/rewards/free_coin.h"

#include "core/save/security_prefs.h"
#include "engine/platform/host.h"
#include "shell/map/world_map_ui.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/rewards/reward_pictures.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr int kOfferTitleText = 288;
constexpr int kOfferNoticeText = 289;

void GiveBooster(const FreeReward& reward) {
  // Kinds count from 1 and slots from 0: kind 1 is slot 0, while kind 0 becomes -1 and is refused.
  const int slot = reward.kind - 1;
  if (slot < 0 || slot >= GameData::kBoosterCount) {
    return Debug::LogError("Free reward {} names no booster: {}", reward.index, reward.kind);
  }
  Progress().AddItem(slot, reward.reward);
  WorldMapUI::instance->ShowAddItemAnimation(BoosterPictureName(slot));
  shellPorts.boosters->CashItemUpdate(slot);
}

}  // namespace

void OfferVideoReward(int count, std::string pictureName, Action accept, Action decline) {
  OneButtonPopup::TitleIndex = kOfferTitleText;
  OneButtonPopup::NoticeIndex = kOfferNoticeText;
  OneButtonPopup::Count = count;
  OneButtonPopup::ImageName = std::move(pictureName);
  OneButtonPopup::OKButtonAction = std::move(accept);
  TwoButtonPopup::CloseButtonAction = std::move(decline);
  DialogManager::Instance->Open(DialogIds::TwoButtonPopup);
}

const FreeReward* CurrentFreeReward() {
  // With five rows, a stored index of 7 wraps to row 2.
  const std::vector<FreeReward>& rows = Tables().m_FreeRewardlist;
  // A stored index may come from a build with a longer table.
  return rows.empty() ? nullptr : &rows[static_cast<size_t>(Progress().FreeRewardnowindex) % rows.size()];
}

std::string PictureNameOf(const FreeReward& reward) {
  return reward.type <= kFreeGold ? "gold_03" : BoosterPictureName(reward.kind - 1);
}

void PayFreeReward(int64_t& cooldownEnd, std::string_view cooldownKey,
                   const std::function<void(int)>& giveGold) {
  // Taken once, before the index moves, so that the cooldown and the payout belong to the same
  // row.
  const FreeReward* reward = CurrentFreeReward();
  if (!reward) return;
  // The caller's variable already holds the new end when giveGold runs.
  cooldownEnd = LocalNow().AddSeconds(reward->cooltime).Ticks();
  // A row that names no booster is logged and gives nothing, but the cooldown and the index still
  // move on, so it cannot hold up the rotation.
  if (reward->type == kFreeBooster) GiveBooster(*reward);
  if (reward->type == kFreeGold) giveGold(reward->reward);
  SecurityPrefs::SetLong(cooldownKey, cooldownEnd);
  GameManager::Instance->SetRewardIndexToNext();
}

}  // namespace velmorra
