/*
 * Builds a stage in code instead of loading one. The whole board is filled first and the two
 * middle cells are changed after that, since the fill would overwrite their colour.
 */
#include "playtest/showpiece.h"

namespace velmorra::playtest {

Stage ShowpieceStage() {
  constexpr int kMiddle = MatchDefine::MaxCell / 2;
  constexpr int kMostMoves = 45;

  Stage stage;
  stage.panels.fill({{{PanelType::Default_Full, -1}, {PanelType::Wafer_floor, 2}}});
  stage.colors.fill(ColorType::Rnd);
  // The rainbows take no colour of their own, so the random one is cleared.
  for (const int cell : {kMiddle, kMiddle + 1}) {
    stage.items[cell] = ItemType::Rainbow;
    stage.colors[cell] = ColorType::None;
  }
  stage.defaultSpawnLine.fill(true);
  stage.appearColor = {true, true, true, true, true, false};
  stage.limit_Move = kMostMoves;
  stage.scoreStar1 = 10'000;
  stage.scoreStar2 = 50'000;
  stage.scoreStar3 = 100'000;
  // These flags match the two mission types listed below, so change them together.
  stage.isOrderNMission = stage.isOrderSMission = true;
  stage.missionInfo = {{MissionType::OrderS, MissionKind::Rainbow_Rainbow, 1},
                       {MissionType::OrderN, MissionKind::Red, 8},
                       {MissionType::OrderN, MissionKind::Green, 8},
                       {MissionType::OrderN, MissionKind::Blue, 8}};
  return stage;
}

}  // namespace velmorra::playtest
