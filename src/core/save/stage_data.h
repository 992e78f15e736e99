#pragma once

#include "core/tables/records.h"

namespace velmorra {

/// One stage as the world map shows it.
struct StageData {
  int StageNum = 0;
  bool StageOpen = false;
  bool isGoldBox = false;
  bool isGoldBoxOpen = false;
  int Gold = 0;
  int StarCount = 0;
  SpecialStageTheme stageTheme = SpecialStageTheme::Default;
  int BonusGold = 0;
};

}  // namespace velmorra
