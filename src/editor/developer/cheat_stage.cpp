/*
 * Runs the developer panel: the right code shows it, and its Reset button overwrites the stored
 * progress. While it is visible it takes the back key, and hiding gives the key up again. The
 * reset writes stage records, preferences and boosters, and saves before it reports that it is
 * done.
 */
#include "editor/developer/cheat_stage.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/save/security_prefs.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace velmorra {
namespace {

constexpr int kLastResetStage = 600;

// These strings are storage keys, so their spelling must stay as it is, or the reset would write
// to other entries.
constexpr std::pair<std::string_view, int> kFirstPlay[] = {
    {"GamePalyFirst", 1},
    {"Login", 0},
    {"CurrenPart", 0},
    {"CurrentStage", 0},
    {"MyGold", 0},
    {"MyStar", 0},
    {"GPGSclearstageindex", 0},
    {"GPGSmystarindex", 0},
    {"GPGScomboindex", 0},
    {"GPGSclearpoint", 0},
    {"addfreechk", 0},
    {"raterecodechk", 0},
    {"ratestageindex", 24},
    {"FreeRewardnowindex", 0},
    {"SpecialPopchk", 0},
    {"Packageitem1buychk", 0},
    {"Packageitem2buychk", 0},
    {"Packageitem3buychk", 0},
    {"Packageitem4buychk", 0},
    {"FreeUsecnt", 0},
    {"sharechk", 0},
};

void ResetStageRecords(GameData& data) {
  for (int stage = 1; stage <= kLastResetStage; ++stage) {
    // Init changes the local record, so SSD_Save is needed to put the result back. Stages 1 to 600
    // are covered, both included.
    SSD record = data.SSD_GetData(stage);
    record.Init();
    data.SSD_Save(stage, record);
  }
  // The next start would take the old stars from it.
  SecurityPrefs::DeleteKey("BestStartData");
}

}  // namespace

void CheatStage::OnCreate() {
  OnClick(*this, "Reset", [this] { OnClickReSet(); });
  OnClick(*this, "Close", [this] { OnClickClose(); });
}

void CheatStage::OnShown() {
  RunResetCommand();
  Child("Done").Hide();
  // The handler captures this component, so OnHidden must drop it, also on destruction while live.
  Engine::Get().input().backKeyTaker = [this] { OnClickClose(); };
}

void CheatStage::OnHidden() { Engine::Get().input().backKeyTaker = nullptr; }

void CheatStage::SubmitPassword(std::string_view value) {
  // Testing for empty input first keeps an empty submission from matching an empty access code.
  if (!value.empty() && value == Settings::Current().accessCode) node().Show();
}

void CheatStage::OnClickReSet() {
  ResetStageRecords(GameManager::Instance->GameData);
  for (const auto& [key, value] : kFirstPlay) SecurityPrefs::SetInt(key, value);
  // The table holds ints, so this long is written separately.
  SecurityPrefs::SetLong("FreeCoinTime", 0);
  for (int booster = 0; booster < GameData::kBoosterCount; ++booster) {
    SecurityPrefs::SetInt(fmt::format("MyItem{}", booster), 0);
    SecurityPrefs::SetBool(fmt::format("ItemCovers{}", booster), true);
  }
  SecurityPrefs::Save();
  Child("Done").Show();
}

}  // namespace velmorra
