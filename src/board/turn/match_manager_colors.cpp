#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "core/game_manager.h"

namespace velmorra {
namespace {

// Failures in a row.
constexpr int kFirstRelief = 3;
constexpr int kSecondRelief = 7;

constexpr int kFirstReliefMoves = 3;
constexpr int kSecondReliefMoves = 5;

/// How many draws in ten may still give a colour as it is damped further; after the last it is removed.
constexpr int kDampedWeights[] = {7, 5, 3};
/// A smaller pool is left alone.
constexpr size_t kFewestColorsToRelieve = 5;

bool IsGoalColor(const Stage& stage, ColorType color) {
  return stage.isOrderNMission &&
         std::ranges::count(stage.missionInfo, static_cast<MissionKind>(color), &MissionInfo::kind) > 0;
}

}  // namespace

void MatchManager::StageSetting(const Stage& stage) {
  m_AppearColor.clear();
  for (int i = 0; i < MatchDefine::MaxColor; ++i) {
    if (stage.appearColor[i]) m_AppearColor.push_back(static_cast<ColorType>(i + 1));
  }
}

void MatchManager::CrazyLevelSetting() {
  m_CrazyColorProb = 0;
  if (!KeepsRecord()) return;
  const int failures = GameManager::Instance->GameData.SSD_GetData(m_StageIndex).FailCount;
  if (failures < kFirstRelief) return;

  MissionManager::Instance->MoveAddCnt(MoveAddType::None,
                                       failures > kSecondRelief ? kSecondReliefMoves : kFirstReliefMoves);
  RelieveColor(failures - kFirstRelief);
  RelieveColor(failures - kSecondRelief);
}

/// Damps or removes the highest colour that is no goal, by the failures since its relief began.
void MatchManager::RelieveColor(int failures) {
  if (failures <= 0 || m_AppearColor.size() < kFewestColorsToRelieve) return;
  const auto eligible = std::find_if(m_AppearColor.rbegin(), m_AppearColor.rend(),
                                     [this](ColorType color) { return !IsGoalColor(m_CSD, color); });
  if (eligible == m_AppearColor.rend()) return;

  const ColorType color = *eligible;
  std::erase(m_AppearColor, color);
  if (failures > std::ssize(kDampedWeights)) return;
  m_AppearColor.push_back(color);
  m_CrazyColorProb = kDampedWeights[failures - 1];
}

Routine MatchManager::CalculateAppearAdditionalColorItemRoutine() {
  co_await Seconds(appearAdditionalItemTime);
  IsAppearAdditionalColorItem = true;
}

void MatchManager::AddBonusTimeAdditionalColorItemAppearColor() {
  IsAppearAdditionalColorItem = false;
  for (int i = 1; i <= MatchDefine::MaxColor; ++i) {
    const auto color = static_cast<ColorType>(i);
    if (std::ranges::count(m_AppearColor, color) == 0) return m_AppearColor.push_back(color);
  }
}

}  // namespace velmorra
