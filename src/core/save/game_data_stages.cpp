/*
 * Keeps the per-stage records and the best stars. A full record is stored under a key of its own
 * for each stage, while the best stars also live in the BestStars map and in one string with a
 * digit per stage. Loading goes from the string to the map, and a new result goes from the map
 * back to the string.
 */
#include <algorithm>
#include <climits>

#include "core/data/data_manager.h"
#include "core/ports.h"
#include "core/save/game_data.h"

namespace velmorra {
namespace {

constexpr std::string_view kBestStarsKey = "BestStartData";

// Only logs; the caller carries on with the stage it was given.
void CheckMapStage(std::string_view operation, int stage) {
  if (stage > GameData::kLastMapStage) {
    Debug::LogError("{} : 미션스테이지는 세이브데이타에 접근하지 않도록 해주세요!", operation);
  }
}

/// Calls `visit(stage, stars)` for each digit; whatever is no star count is passed over.
template <class Visit>
void ForEachStarDigit(std::string_view digits, Visit visit) {
  // Caps the text at 10,000 digits. "302" calls visit with (1, 3), (2, 0) and (3, 2).
  digits = digits.substr(0, GameData::kLastMapStage);
  for (size_t i = 0; i < digits.size(); ++i) {
    const int stars = digits[i] - '0';
    if (stars >= 0 && stars <= GameData::kMaxStars) visit(static_cast<int>(i) + 1, stars);
  }
}

}  // namespace

void SSD::Describe(Fields& f) {
  f("BestScore", BestScore)("BestStartCnt", BestStartCnt)("FailCount", FailCount);
  f("TotalPlayCnt", TotalPlayCnt)("TotalClearCnt", TotalClearCnt)("TotalFailCnt", TotalFailCnt);
}

SSD GameData::SSD_GetData(int stage) const {
  CheckMapStage("GetData", stage);
  return SSD_Load(stage).value_or(SSD{});
}

std::optional<SSD> GameData::SSD_Load(int stage) const {
  CheckMapStage("Load", stage);
  return DataManager::LoadFromPrefs<SSD>(fmt::format("{}{}", sd_key, stage));
}

void GameData::SSD_Save(int stage, const SSD& sd) {
  CheckMapStage("Save", stage);
  DataManager::SaveToPrefs(fmt::format("{}{}", sd_key, stage), sd);
}

int GameData::CountUp(int stage, int SSD::*total) {
  SSD record = SSD_GetData(stage);
  // Stops at INT_MAX, because going past it would be undefined behaviour.
  if (record.*total < INT_MAX) ++(record.*total);
  SSD_Save(stage, record);
  return record.*total;
}

int GameData::GetBestStarCount(int stage) {
  // The first question about a stage reads its record; later ones are answered from the map.
  if (!BestStars.contains(stage))
    BestStars[stage] = std::clamp(SSD_GetData(stage).BestStartCnt, 0, kMaxStars);
  return BestStars[stage];
}

void GameData::SetBestStarCount(int stage, int starCount, bool isGoogleLoad) {
  // A stage not in the map starts at 0. With 2 stars held, a result of 1 leaves 2 and a result of
  // 5 gives 3.
  BestStars[stage] = std::clamp(starCount, BestStars[stage], kMaxStars);
  if (isGoogleLoad) return;

  // Covers the stages cleared and the next one: 4 gives 5 digits. Taking the minimum before adding
  // 1 keeps the total at 10,000 or less.
  const int reached = std::min(corePorts.stageList->GetCurrentStage(), kLastMapStage - 1) + 1;
  BestStartData.clear();
  for (int number = 1; number <= reached; ++number) BestStartData += std::to_string(GetBestStarCount(number));
  SecurityPrefs::SetString(kBestStarsKey, BestStartData);
}

void GameData::LoadBestStars() {
  BestStartData = SecurityPrefs::GetString(kBestStarsKey);
  // Passing true matters: otherwise SetBestStarCount would clear the very string whose digits are
  // being walked.
  ForEachStarDigit(BestStartData, [this](int stage, int stars) { SetBestStarCount(stage, stars, true); });
}

void GameData::SaveBestStars() {
  ForEachStarDigit(BestStartData, [this](int stage, int stars) {
    SetBestStarCount(stage, stars, true);
    // Replaces the whole record, so its score and totals go back to 0.
    SSD_Save(stage, {.BestStartCnt = stars});
  });
  SecurityPrefs::SetString(kBestStarsKey, BestStartData);
}

}  // namespace velmorra
