#pragma once

#include "engine/base/enum.h"

namespace velmorra {

/// Where a rewarded video was asked for. Analytics report the members' names.
VELMORRA_ENUM(RewardVideoPlace, None, GameShop, WorldMap_TopRight, DailyRewardMultiply, InGame_MovePlus,
              InGame_ResultMultiply, InGame_Continue, InGame_FlyingBox, InGame_RandomCandy, Garden_Collecting,
              Garden_Plant_Skip, Garden_Upgrade_Skip, Garden_Plant_Remove, Garden_TopRight,
              InGame_SpecialStageBonusMultiply, MAX);

}  // namespace velmorra
