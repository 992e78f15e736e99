#pragma once

#include "board/ports.h"
#include "core/save/game_data.h"
#include "core/ui_base.h"
#include "engine/scene/template.h"
#include "shell/ports.h"
#include "specials/ports.h"
#include "stage/tutorial/tutorial_info.h"

namespace velmorra {

class Animator;
class ButtonAniManager;
class GoalItem;
class Item;
class Label;
class Sprite;
class Tweener;

/// The in-stage screen: the counters, the goals, the boosters, and what floats over the board.
class UI_ThreeMatch final : public UI_Base, public StageView, public JellyMonPrompt, public BoosterTray {
 public:
  VELMORRA_MEMBER_ENUM(CashItem, None = -1, Hammer, Bomb, Lightning);
  template <class T>
  using PerBooster = std::array<T, GameData::kBoosterCount>;
  template <class T>
  using PerStar = std::array<T, GameData::kMaxStars>;

  static inline UI_ThreeMatch*& Instance = PerScene<UI_ThreeMatch*>();

  void Describe(Fields& f) override;

  // The screen as a whole (ui_three_match.cpp)

  void StartUI() override;
  void EndUI() override;
  void UI_Init() override;
  Vec2 TopScreenPoint() const override;
  Vec2 BottomScreenPoint() const override;
  /// Goes by the object's name.
  void ButtonClick(Node& obj);
  void GoldSetting(int rewardmoney);

  // Moves and score (ui_three_match_counters.cpp)

  void MoveLimitSetting(int cnt) override;
  void MoveWarning() override;
  void MovesAnimationSetting(bool useFast);
  void ScoreUIInit() override;
  void ScoreUpdate(int score) override;

  // Goals (ui_three_match_goals.cpp)

  void MissionInit(const std::vector<MissionInfo>& listInfo) override;
  void MissionUpdate(int index, const MissionInfo& info) override;
  Routine GetMissionItemAnim(Node* target, int index, MissionKind kind, int sequence, bool scale,
                             Action action) override;
  /// Ends every flight, without its action.
  void ClearMissionItemAnim();

  // Floating texts and bonus time (ui_three_match_texts.cpp)

  void ScoreText(int score, Vec3 pos, ColorType type) override;
  void ComboText(int combo) override;
  void ShufflingText() override;
  void BonusTime() override;
  /// Flies a star from the move counter to each cell.
  void ItemEffect(const std::vector<Board*>& boards);
  void ShowSkipButton(Action onClick) override;
  void SkipButtonClick();
  void HideSkipButton() override;

  // Boosters (ui_three_match_boosters.cpp)

  /// Arms a booster, offers a pack of one that has run out, or disarms with `None`.
  void CashItemSelect(CashItem c_item);
  void CashItemUpdate(int index) override;
  /// Uncovers a booster that has just been unlocked.
  void TutorialCashItemInit(int index);
  void CashItemUse(Board* board) override;
  int CashUseCount(int booster) const override { return CashUseCnt[booster]; }
  /// Makes a press on the board do what the armed booster, or the lack of one, promises.
  void RestoreTouchState();
  void JellyMon_Select(bool selected) override;

  // The special piece for a video (ui_three_match_free_piece.cpp)

  void OnClickFreeCashItemButton();
  static std::string GetItemTypeToSpritName(ItemType itemType, ColorType colorType);

  std::array<GoalItem*, velmorra::Stage::kMaxGoals> m_ListGoalItem{};
  std::vector<TutorialTarget> List_Tutorial_Target;
  CashItem SelectCashItem = CashItem::None;
  /// The boosters used in this play.
  PerBooster<int> CashUseCnt{};

 private:
  void ShowLand(int stage);
  void OnCreate() override;
  void OnStart() override;
  void OnShown() override;
  void OnHidden() override;

  void FindCounters();
  void FindBoosters();
  void DescribeTemplates(Fields& f);
  /// A pooled object over the board, in the middle of the screen.
  Node& TakeEffect(const Template* source);
  /// The same, where the match camera shows a point of its world.
  Node& TakeEffect(const Template* source, Vec3 boardPos);
  /// That point in the UI camera's world, as near as the effects.
  Vec3 OverBoard(Vec3 boardPos) const;

  void MoveWarning_Sound();
  void LightStar(int index, bool celebrate);
  void ResetGirlAndStarAnim();
  void ShowStarAnim();
  void ShowJumpingGirlAnim();
  void Replace(Animator* leaving, Animator& coming);
  Routine DelayedDisableObjectRoutine(Node* obj, float delay);

  Routine Co_BonusTimeEffect(Board* board);

  void CashItemInit();
  void Arm(CashItem c_item);
  void CashItemUseApply();
  Routine C0_CashItemUse(Board* board, CashItem c_item);
  Routine Co_Hammer_Scene(Board* board, Action ability);
  Routine Co_Bomb_Scene(Board* board, Action ability);
  Routine Co_Thunder_Scene(Board* board, Action ability);
  Routine Co_StrikeScene(const Template* scene, Board* board, Action ability);

  void FreeCoinSetting();
  void freecoindisplay();
  void GiveFreePiece();
  void PlaceFreePiece(Item& piece, Board& cell);

  Ref<Node> ThreeMatch_Obj;
  Node* effects_ = nullptr;
  Node* Top_Point = nullptr;
  Node* Bottom_Point = nullptr;
  Label* Stage = nullptr;
  /// For developers: they restart the stage, and fail it.
  Node* m_StartButton = nullptr;
  Node* m_EndButton = nullptr;

  Label* MoveLabel = nullptr;
  Tweener* MovesScale = nullptr;
  Tweener* MovesRotate = nullptr;
  float MovesAnimationLoopTime = 2;
  Color MovesColor;
  Color MovesEffectColor;

  Label* ScoreLabel = nullptr;
  Sprite* ScoreGauge = nullptr;
  /// The markers on the gauge, and the lit stars on them.
  PerStar<Node*> Score_trm{};
  PerStar<Node*> Star{};
  /// The thresholds, as shares of the third.
  PerStar<float> Start_Score_Percent{0, 0, 1};
  /// How full the gauge is at the third threshold.
  float Start3_Gauge_Percent = 1;
  Animator* normalGirl = nullptr;
  Animator* jumpingGirl = nullptr;
  PerStar<Animator*> starAnims{};
  int starNum = 0;

  std::vector<Lease<Sprite>> LoadedMissionItemTemps;

  ButtonAniManager* skipButton = nullptr;
  Action skipAction;
  /// Of a bonus star, in the UI camera's world.
  float speed = 4;

  PerBooster<Node*> cash_item_buttons_{};
  PerBooster<Label*> List_CashItemLabel{};
  PerBooster<Node*> List_CashItemPlus{};
  PerBooster<Node*> CashItemCovers{};
  PerBooster<Node*> CashItemEffect{};
  Node* UI_Block = nullptr;
  Node* UI_JellyMonText = nullptr;

  Node* FreecoinObj = nullptr;
  Animator* freecoin = nullptr;
  Node* freecoineffect = nullptr;

  const Template* PF_GetMissionItem = nullptr;
  const Template* PF_ScoreText = nullptr;
  const Template* PF_ComboText = nullptr;
  const Template* PF_MoveWarning = nullptr;
  const Template* PF_BonusTime = nullptr;
  const Template* PF_BonusTime_GretelCelebrating = nullptr;
  const Template* PF_BonusStar = nullptr;
  const Template* PF_BonusCircle = nullptr;
  const Template* PF_Cash_Hammer = nullptr;
  const Template* PF_Cash_Bomb = nullptr;
  const Template* PF_Cash_Thunder = nullptr;
};

}  // namespace velmorra
