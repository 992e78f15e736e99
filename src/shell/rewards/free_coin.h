#pragma once

#include <string>

#include "engine/base/event.h"

namespace velmorra {

struct FreeReward;

/// The `type` of a free reward.
enum FreeRewardType { kFreeGold, kFreeBooster };

/// Opens the popup that offers a reward for watching a video.
void OfferVideoReward(int count, std::string pictureName, Action accept, Action decline = nullptr);

/// The reward that the next free-coin video pays, on the map or in a shop; null when the table is empty.
const FreeReward* CurrentFreeReward();
/// The picture that stands for it in the offer.
std::string PictureNameOf(const FreeReward& reward);

/// Pays the current reward, gold through `giveGold`, and moves on to the next one. The cooldown's end goes
/// into `cooldownEnd` and is stored under `cooldownKey`.
void PayFreeReward(int64_t& cooldownEnd, std::string_view cooldownKey,
                   const std::function<void(int)>& giveGold);

}  // namespace velmorra
