#pragma once

#include "board/cells/board.h"
#include "board/steps/base_step.h"
#include "core/ports.h"
#include "core/save/game_data.h"
#include "services/ports.h"

namespace velmorra {

class Border;
struct SpecialStage;

/// Runs a stage: it owns the cells and the steps of a turn, and keeps the colours, the combo and the score.
class MatchManager final : public Component, public MatchPort, public StagePlayPort {
 public:
  static inline MatchManager*& Instance = PerScene<MatchManager*>();
  /// Fires once for every move that is used.
  static inline auto& SwitchingApply = PerScene<Event<>>();

  /// The number of a stage that is none of the game's own. It keeps no record and gets no relief.
  static constexpr int kLooseStage = GameData::kLastMapStage + 1;

  void Describe(Fields& f) override;

  // Starting, and the step machine (match_manager.cpp)

  /// A stage that cannot be read is logged, and leads back to the map.
  void StartGame(int stage) override;
  /// The same stage again.
  void StartGame();
  void StartGame(Stage stage);
  /// Plays a definition as stage `kLooseStage`.
  void StartLooseStage(Stage stage);
  void MissionPopupSetting(const Stage& stage);
  bool TutorialCheck();
  int StageIndex() override { return m_StageIndex; }

  void SetStep(StepType step);
  /// Enters the Matching step unless it is current.
  void ResumeMatching();
  void SetMatchState(MatchState state);
  void SetTouchState(TouchState state) { m_TouchState = state; }

  /// A booster, a free piece or a jumping monster is on its way: the board takes no gestures until as many
  /// releases have come. Starting or leaving a stage drops all holds.
  void HoldInput() { ++input_holds_; }
  void ReleaseInput() { input_holds_ = std::max(0, input_holds_ - 1); }
  /// No cell is busy.
  bool IsAtRest() const;
  /// Play is on, the turn is in Wait, and no swap or hold is under way.
  bool IsPlayersTurn() const;
  /// It is the player's turn, and nothing on the board is at work.
  bool IsWaitingForPlayer() const { return IsPlayersTurn() && !SpecialEffect && IsAtRest(); }

  /// Adds to the score, and shows the points on `board` unless that is null.
  void ScoreTextShow(int score, const Board* board, ColorType color);
  /// One more wave of the cascade.
  void ComboPlus(bool sound);
  /// Ends the cascade's count, with praise for a long one.
  void ComboText();
  void MatchBrust(const std::vector<Board*>& boards);

  // Finding cells (match_manager_cells.cpp). Only cells whose blockers let a piece stand and burst are found.

  /// Null outside the grid.
  Board* GetBoard(int x, int y) const;
  /// Up to `cnt` cells at random whose ordinary piece is at rest.
  std::vector<Board*> GetNormalItemBoards(int cnt) const;
  Board* GetNormalItemBoard() const;
  /// The first special piece that bonus time has to burst.
  Board* GetSpecialItem() const;
  std::vector<Board*> GetBoardByStep(int level) const;
  template <class T>
  std::vector<Board*> GetItemBoards() const {
    return OpenBoards([](const Board& bd) { return dynamic_cast<T*>(bd.m_Item) != nullptr; });
  }
  template <class T>
  std::vector<Board*> GetPanelBoards() const {
    return OpenBoards([](const Board& bd) { return bd.GetPanel<T>() != nullptr; });
  }

  // The swap (match_manager_swap.cpp)

  /// `A` was pressed and `B` entered.
  void Switching(Item* A, Item* B);

  // Possible moves and the shuffle (match_manager_shuffle.cpp)

  /// True when no swap would do anything.
  bool ShufflingCheck() const;
  std::vector<Board*> GetCanSwitching(const Board* bd) const;
  /// Whether a piece of that colour, coming in from the side `exception`, would stand in a line.
  bool IsPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) const;
  /// The partners it would have.
  std::vector<Board*> GetPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) const;
  bool IsPossibleCombin(const Board* a, const Board* b) const;
  void Shuffling();
  /// The shuffle without its show.
  void start_Shuffling();

  // Hints (match_manager_hints.cpp)

  void HintOffer();
  void HintInit();
  std::vector<Board*> GetHintBoard() const;
  void FocusShow();
  void FocusInit();
  template <class T>
  bool FocusContainsItem() const {
    return std::ranges::any_of(List_FocusItem, [](const Pulse& p) { return dynamic_cast<T*>(p.item.get()); });
  }
  void ShowGravity();

  // Laying a stage out (match_manager_layout.cpp, match_manager_gravity.cpp)

  void BoardSetting(const Stage& stage);
  void PanelSetting(const Stage& stage);
  void ConveyerBeltAddSetting();
  static ConveyerBeltPanel* GetNextCoveyerBelt(const ConveyerBeltPanel* panel);
  void BoardPosionSetting();
  void AnimateField();
  void ItemSetting() { StartRoutine(RegenMatches()); }
  void GenerateNewItems(const Stage& stage);
  /// One pass of recolouring ready-made lines; true when it changed a colour.
  bool MatchsCheckAndChange(const Stage& stage);
  void ObjectPool_ItemInit();

  void GetBoardDropStartSetting();
  /// Chooses the start cells of a board whose pieces all fall straight down.
  void DropStartSetting();
  /// The downstream ends of the chains through a cell.
  std::vector<Board*> FindListDropBoards(Board* board) const;
  static bool IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir);
  void GetGravitySetting();
  /// Whether every cell of a column holds a piece.
  bool CheckDropEnd(int x) const;

  // Colours and relief (match_manager_colors.cpp)

  void StageSetting(const Stage& stage);
  /// Extra moves and fewer colours for a player who keeps failing.
  void CrazyLevelSetting();
  void AddBonusTimeAdditionalColorItemAppearColor();

  // Bonus time and continues (match_manager_bonus_time.cpp)

  void BonusTime();
  void OnSkipAction();
  void ResetTimeScale();
  void ContinueBonus(int continueType) override;
  void Continue_BonusItem(int continueType, Action complete);
  Routine Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);

  // The end of a stage (match_manager_end.cpp)

  void CheckAndOpenResultPopup();
  void SetResultPopupIndex();
  void StageFailCount(bool isfail);
  void Analytics_GameEnd(bool isClear);
  void Anlytics_BonusTime();
  void PlayTimeCheck();
  void CheckFirstClearAndSendAdbrix(int stage);
  void InitSpecialStageData();
  /// Leaves for the map.
  void EndGame();
  void GoToEditor();

  // Set by the scene
  /// The parent of the cells, the pieces and the effects.
  Node* GameField = nullptr;
  /// Another set of stage files; it has no tutorials.
  int m_DataSet = 0;
  float bgmVolume = 1;
  /// Seconds of bonus time after which the skip button shows, and after which a colour joins the pool.
  float delayTimeShowSkipButton = 8;
  float appearAdditionalItemTime = 15;

  /// By X + 9 Y.
  std::vector<Board*> m_ListBoard;
  /// Where the gravity pass starts, and the cells that nothing feeds.
  std::vector<Board*> m_ListDropStart;
  std::vector<Board*> m_ListDropHead;
  /// Rows of holes above and below the playfield.
  int TopEmptyCnt = 0;
  int BottomEmptyCnt = 0;

  StepType m_StepType = StepType::Wait;
  /// Null until play begins.
  BaseStep* m_Step = nullptr;
  MatchState m_MatchState = MatchState::Playing;
  TouchState m_TouchState = TouchState::Switching;
  bool isSwitching = false;
  /// A long ability holds the Matching step.
  bool SpecialEffect = false;
  bool m_IsFocus = false;
  bool m_HintOffer = false;

  /// Counted from 1; 0 before any stage.
  int m_StageIndex = 0;
  /// Its `limit_Move` is the live count of moves.
  Stage m_CSD;
  bool IsSpecialStage = false;
  const SpecialStage* SpecialStageData = nullptr;

  /// The colours of new pieces. A damped one stands last, and is in `m_CrazyColorProb` of ten draws.
  std::vector<ColorType> m_AppearColor;
  int m_CrazyColorProb = 0;
  bool IsAppearAdditionalColorItem = false;

  /// 1 while no combo runs.
  int ComboCnt = 1;
  /// The failures of this play.
  int CountineFail = 0;
  int GameScore = 0;

 private:
  /// A piece that throbs to draw the eye.
  struct Pulse {
    Lease<Item> item;
    Tween tween;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

  bool KeepsRecord() const { return m_StageIndex <= GameData::kLastMapStage; }
  void InitNativeAd();
  void LoadAndStart(int set);
  void StopPlay();
  void VariableInit();
  std::vector<Board*> OpenBoards(bool (*wanted)(const Board&)) const;

  Routine Coroutine_Switching(Item* A, Item* B);
  Routine Co_Combine(Item* A, Item* B, bool firstFires);
  Routine Co_Exchange(Item* A, Item* B);
  void ConsumeMove();

  Routine Co_Shuffling();
  void ScaleOrdinaryPieces(float scale);
  bool RecolorUntilPlayable();
  void GiveUpShuffling();

  static Pulse StartPulse(Item& item);
  static void StopPulses(std::vector<Pulse>& pulses);
  Routine Co_StopHint();
  Routine Co_StopFocus();

  Routine RegenMatches();
  Routine CalculateAppearAdditionalColorItemRoutine();
  void RelieveColor(int failures);

  Routine Co_BonusTime();
  Routine Co_SpendMoves();
  Routine CreateBonusItem(Board* board);
  Routine Co_AllBrustSpecialPiece();
  Routine ShowSkipButtonRoutine();
  Routine Co_Continue_BonusItem(int continueType, Action complete);

  void GameClear();
  void GameFail();

  Border* m_Border = nullptr;
  const Template* Board_Prefab = nullptr;
  std::map<StepType, std::unique_ptr<BaseStep>> m_DicStep;
  std::optional<Stage> loose_stage_;
  int input_holds_ = 0;
  std::vector<Pulse> List_FocusItem;
  std::vector<Pulse> List_HintItem;
  /// The last cascade ended with praise.
  bool IsShowComboText = false;
  /// Bonus pieces being made.
  int CreateCnt = 0;
  RoutineHandle showSkipButtonRouine;
  /// The application has not been away since the stage started.
  bool IsPlaytimeChk = false;
  double GameStartTime = 0;
};

}  // namespace velmorra
