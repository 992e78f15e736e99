#pragma once

#include <fmt/core.h>

#include "core/save/security_prefs.h"
#include "services/analytics/firebase_manager.h"
#include "shell/map/stage_item_manager.h"
#include "shell/shortcuts.h"

// Short names for what much of the garden reaches for.

namespace velmorra {

inline FirebaseManager& Analytics() { return *FirebaseManager::Instance; }

/// True once for each installation.
inline bool IsFirstTime(std::string_view key) {
  if (!SecurityPrefs::GetBool(key, true)) return false;
  SecurityPrefs::SetBool(key, false);
  return true;
}

inline bool HasCleared(int stages) { return StageItemManager::Instance->highestLevel >= stages; }

inline bool IsKorean() { return Tables().currentLanguage == TableDataManager::Language::KO; }

/// "Level 20", on what waits for that stage.
inline std::string RequiredStageText(int stage) {
  constexpr int kStageText = 379;
  return fmt::format("{}{}{}", Localized(kStageText), IsKorean() ? "" : " ", stage);
}

}  // namespace velmorra
