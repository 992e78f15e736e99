#pragma once

#include "core/data/world_data.h"
#include "core/save/game_data.h"
#include "core/ui_base.h"
#include "engine/draw/camera.h"

namespace velmorra {

/// Loads the game scene, switches its three screens, and holds the progress and the flags that they share.
class GameManager final : public Component {
 public:
  static constexpr std::string_view IS_ALREADY_REACHED_WORLDMAP = "IsAlreadyReachedWorldMap";

  /// The `type` of a leaderboard report.
  enum Leaderboard { kScoreBoard = 0, kStageBoard = 2, kStarBoard = 3 };
  /// The `type` of an achievement series, as the achievement table numbers them.
  enum Series { kStageSeries = 0, kStarSeries = 2, kComboSeries = 3, kScoreSeries = 4 };

  static inline GameManager*& Instance = PerScene<GameManager*>();

  void Describe(Fields& f) override;

  // Screens

  void SetGameState(GAMESTATE gamestate);
  GAMESTATE GetGameState() const { return m_CrruntUI ? m_CrruntUI->m_GameState : GAMESTATE::Main; }
  static bool EqualCurrentGameState(GAMESTATE state);

  /// Starts a stage, counted from 1, a frame later. The caller has switched to `ThreeMatch`.
  void GameStart(int stage);
  /// Whether the stage's file can be played. If not, one error says why.
  static bool CanStartStage(int stage);
  /// Switches to the stage screen and starts the stage, unless its file is bad: then the screen stays.
  bool EnterStage(int stage);
  /// From `EnterStage` until the stage is laid out, a frame later, the stage that it starts; 0 otherwise.
  int EnteringStage() const { return entering_stage_; }

  // Loading

  /// Whether the loading routine has reached its end.
  bool IsLoaded() const { return loaded_; }
  void MyDataload();
  /// Asks the time server and marks the sale hours.
  void GetCurrentTime();
  /// UTC; the smallest date when the request fails.
  static DateTime GetNetworkTime();

  // Progress

  void SetRewardIndexToNext();
  void SetAndSaveAlreadyReachedWorldMap();

  // Reports to the game service. They do nothing unless the player is signed in.

  void GPGS_LeaderBoardUpdate(int type, int value);
  /// Unlocks the series' next achievement if `value` reaches it: at most one a call.
  void GPGS_AchivenmentCompare(int type, int value);
  void GPGS_AchivementUpdate(int type);

  // Ad pacing

  void GameResultAddChk();
  void ResumeAdsTimechk();
  void Init();

  Camera* UICamera = nullptr;
  Camera* WorldCamera = nullptr;
  Camera* MatchCamera = nullptr;
  Node* m_WorldMap = nullptr;
  std::vector<UI_Base*> m_UIRootInfo;
  UI_Base* m_CrruntUI = nullptr;
  std::optional<WorldData> m_WorldData;
  /// A cloud load assigns a whole new one.
  velmorra::GameData GameData;

  bool isPlayFromEditor = false;
  bool m_gameresult_add_displaychk = false;
  bool m_add_displaychk = false;
  /// The player left through the game-over popup.
  bool playquitchk = false;
  /// A stage was cleared for the first time, and the map has yet to move on.
  bool newstageclear = false;
  /// The screen to open once the sign-in succeeds.
  bool m_Achivementloginchk = false;
  bool m_LeadBoardloginchk = false;
  bool m_specialPopchk = false;
  bool m_ratechk = false;
  bool m_ratepopchk = false;
  /// The running video pays a free continue.
  bool gamecontinuefree = false;
  /// While false, the back key and the map's buttons do nothing.
  bool m_isTouch = true;
  /// For developers: loading marks the first `openStage` stages as cleared.
  bool isTest = false;
  int openStage = 0;
  bool isNewDailyGift = false;
  /// Read it freely; only `SetAndSaveAlreadyReachedWorldMap` raises it.
  bool IsAlreadyReachedWorldMap = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnQuit() override { SetAndSaveAlreadyReachedWorldMap(); }

  Routine Process();
  Routine Co_GameStart(int stage);
  Routine AddTimechk();
  Routine Add_Display_Time();
  void LoadTexts() const;
  void OpenStagesForTest();
  void CheckSalePeriod() const;
  void CheckMissionPeriod();

  RoutineHandle result_ad_timer_;
  RoutineHandle display_ad_timer_;
  bool loaded_ = false;
  int entering_stage_ = 0;
};

}  // namespace velmorra
