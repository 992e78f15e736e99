#pragma once

#include "core/screens/loading.h"

namespace velmorra {

/// The twin of `GPGS_Manager` for a platform whose game service keeps no saved games. No scene has one.
class GCIC_Manager final : public Component {
 public:
  static inline GCIC_Manager*& Instance = PerScene<GCIC_Manager*>();

  void Login();
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void ReportProgress(const std::string& id, float value);
  void ReportScore(const std::string& id, int64_t value);
  /// Only shows the loading icon for a moment.
  void OpenSavedGame() { StartRoutine(Co_OpenSavedGame()); }

  /// The outcome of the last sign-in.
  bool bLogin = false;

 private:
  void OnCreate() override { Instance = this; }
  Routine Co_OpenSavedGame();
};

}  // namespace velmorra
