#pragma once

#include "core/ports.h"
#include "core/screens/loading.h"
#include "services/sdk/games_sdk.h"

namespace velmorra {

/// The game-service front: sign-in, achievements, leaderboards, and the cloud copy of the progress.
class GPGS_Manager final : public Component, public GameServicePort {
 public:
  enum class SaveGameType { None, Save, Load };

  /// The saved game that holds the progress.
  static constexpr const char* kSavedGame = "rf_sd";
  static inline GPGS_Manager*& Instance = PerScene<GPGS_Manager*>();

  // Sign-in

  void InitializeGPGS();
  void LoginGPGS();
  void LogoutGPGS();
  bool IsSignedIn() override;
  /// These are empty while signed out.
  std::string GetIDGPGS() const;
  std::string GetNameGPGS() const;
  const Picture* GetImageGPGS() const;

  // Screens and reports

  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void ShowLeaderBoardUI_One(const std::string& lb_id);
  void ReportProgress(const std::string& id, float value) override;
  void IncrementAchievement(const std::string& id, int step);
  void ReportScore(const std::string& id, int64_t value) override;
  void TestResetupPopups() override;

  // Cloud save

  /// Saves or loads, and tells the player how it went. While signed out, it signs in first if `login` allows.
  void OpenSavedGame(const std::string& filename, SaveGameType type, bool login, LoadingType loading);
  void OpenNoticePopup(const std::string& text, Action action = {});

  /// The outcome of the last sign-in.
  bool bLogin = false;

 private:
  void OnCreate() override;
  void LoginCallBackGPGS(bool result, const std::string& message);
  void OpenScreenAskedFor();

  void OnSavedGameOpenedToSave(std::optional<SavedGame> game);
  void SaveGameData(SavedGame game, std::string data);
  void OnSavedGameWritten(bool success);
  void OnSavedGameOpenedToRead(const std::optional<SavedGame>& game);
  void LoadGameData(const SavedGame& game);
  void OnSavedGameDataRead(const std::optional<std::string>& data);
  void EndWithNotice(int text, std::string_view code = {});

  /// What waits for the sign-in to finish.
  SaveGameType m_SaveGameChk = SaveGameType::None;
};

}  // namespace velmorra
