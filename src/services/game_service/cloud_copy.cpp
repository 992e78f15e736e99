/*
 * Turns the text of a saved game into `GameData`, or into nothing if any part is unusable. The
 * text is read first as an outline, then as the full data, and then its members are checked
 * against their ranges. Some limits come from the settings, the reward table and the stage list,
 * so these must be ready before a copy is read.
 */
#include "services/game_service/cloud_copy.h"

#include <algorithm>

#include "core/ports.h"
#include "core/settings.h"
#include "core/tables/table_data_manager.h"
#include "engine/data/json.h"

namespace velmorra {
namespace {

constexpr std::string_view kSource = "saved game";
constexpr size_t kDaysOfGifts = 7;

bool IsMemberOfProgress(const std::string& name) {
  // Searches the JSON of a default `GameData`, so the known names follow that type without a
  // second list. The match relies on the colon standing directly after the closing quote.
  return ToJson(GameData()).find('"' + name + "\":") != std::string::npos;
}

/// What `GameData` would pass over in silence: a text with none of its members, and a list of another length.
struct Outline {
  std::array<int, GameData::kBoosterCount> MyItemCnt{};

  void Describe(Fields& f) {
    // One known member is enough to pass; unknown ones beside it do no harm here.
    if (std::ranges::none_of(f.BeginMap(), IsMemberOfProgress)) f.Fail("holds no progress");
    f("MyItemCnt", MyItemCnt);
  }
};

bool Within(int64_t value, int64_t least, int64_t most) { return value >= least && value <= most; }

/// The name of a member whose value the game cannot use; empty when there is none.
std::string_view BadMember(const GameData& data) {
  const Settings::Achievements& series = Settings::Current().achievements;
  // An empty table gives -1, which the check below raises to 0, so index 0 stays valid.
  const int64_t lastFreeReward = std::ssize(TableDataManager::Instance->m_FreeRewardlist) - 1;
  // Each character of `BestStartData` is one digit: '2' becomes 2, and a character below '0' turns
  // negative and fails.
  const auto isStars = [](char digit) { return Within(digit - '0', 0, GameData::kMaxStars); };
  const auto isStage = [](int64_t stage) { return Within(stage, 0, GameData::kLastMapStage); };

  // The series indexes may equal the size, one past the last entry: with 10 entries, 0 to 10 pass.
  // The order here decides which member is named when several are bad.
  const std::pair<std::string_view, bool> checks[] = {
      {"BestStartData",
       isStage(std::ssize(data.BestStartData)) && std::ranges::all_of(data.BestStartData, isStars)},
      {"MyGold", data.MyGold >= 0},
      {"MyStar", Within(data.MyStar, 0, GameData::kMaxStars * GameData::kLastMapStage)},
      {"MyItemCnt", std::ranges::all_of(data.MyItemCnt, [](int count) { return count >= 0; })},
      {"NowMissionLevel", data.NowMissionLevel >= 0},
      {"NowClearStageIndex", Within(data.NowClearStageIndex, 0, std::ssize(series.stage))},
      {"NowMyStarIndex", Within(data.NowMyStarIndex, 0, std::ssize(series.star))},
      {"NowComboIndex", Within(data.NowComboIndex, 0, std::ssize(series.combo))},
      {"NowClearPointIndex", Within(data.NowClearPointIndex, 0, std::ssize(series.score))},
      {"MyBestScore", data.MyBestScore >= 0},
      {"CurrentStage", Within(data.CurrentStage, 0, corePorts.stageList->GetLastStage())},
      {"FreeRewardnowindex", Within(data.FreeRewardnowindex, 0, std::max<int64_t>(lastFreeReward, 0))},
      {"DailyGiftTimes", data.DailyGiftTimes.size() <= kDaysOfGifts},
      {"ClearedSpecialStages", std::ranges::all_of(data.ClearedSpecialStages, isStage)},
  };
  for (const auto& [member, sound] : checks) {
    if (!sound) return member;
  }
  return {};
}

}  // namespace

std::optional<GameData> ReadCloudCopy(std::string_view text) {
  try {
    // The result is dropped; this reading matters only for the error it throws.
    FromJson<Outline>(text, kSource);
    GameData data = FromJson<GameData>(text, kSource);
    const std::string_view bad = BadMember(data);
    // A single bad member rejects the whole copy; nothing is clamped or repaired.
    if (bad.empty()) return data;
    Debug::LogWarning("{}: {} is out of range", kSource, bad);
  } catch (const ContentError& error) {
    Debug::LogWarning(error.what());
  }
  return std::nullopt;
}

}  // namespace velmorra
