/*
 * Runs the in-stage screen: it finds its parts by name, prepares the pools, routes button presses
 * to the match and hands out floating effects. OnCreate gathers the nodes that the other methods
 * rely on. UI_Init then clears what the last play left behind before it sets up the next one.
 * Effects are placed by carrying a board position from the match camera over to the UI camera.
 */
#include "stage/screen/ui_three_match.h"

#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/admob_manager.h"
#include "shell/display/button_ani_manager.h"
#include "shell/map/lands.h"
#include "shell/map/stage_item_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "stage/screen/goal_item.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra {
namespace {

constexpr int kGoalIconPool = 50;
constexpr int kScoreLabelPool = 90;

// A name's index here is cast to CashItem, so the order must follow that enum.
constexpr std::string_view kBoosterButtons[] = {"C_Item1", "C_Item2", "C_Item3"};

}  // namespace

void UI_ThreeMatch::Describe(Fields& f) {
  UI_Base::Describe(f);
  f("MovesAnimationLoopTime", MovesAnimationLoopTime)("MovesColor", MovesColor);
  f("MovesEffectColor", MovesEffectColor)("speed", speed)("List_Tutorial_Target", List_Tutorial_Target);
  DescribeTemplates(f);
}

void UI_ThreeMatch::DescribeTemplates(Fields& f) {
  f("PF_GetMissionItem", PF_GetMissionItem)("PF_ScoreText", PF_ScoreText)("PF_ComboText", PF_ComboText);
  f("PF_MoveWarning", PF_MoveWarning)("PF_BonusTime", PF_BonusTime);
  f("PF_BonusTime_GretelCelebrating", PF_BonusTime_GretelCelebrating);
  f("PF_BonusStar", PF_BonusStar)("PF_BonusCircle", PF_BonusCircle);
  f("PF_Cash_Hammer", PF_Cash_Hammer)("PF_Cash_Bomb", PF_Cash_Bomb)("PF_Cash_Thunder", PF_Cash_Thunder);
}

void UI_ThreeMatch::OnCreate() {
  Instance = this;
  ThreeMatch_Obj = &Child("ThreeMatch");
  effects_ = &Child("Floating");
  Top_Point = &Child("Top_Point");
  Bottom_Point = &Child("Bottom_Point");
  Stage = &Child<Label>("Level/Text");
  // The goals keep the order in which the search finds them, and GoalItem picks its neighbours'
  // places by index in this list.
  std::ranges::copy(Child("Goals").GetAllInChildren<GoalItem>(), m_ListGoalItem.begin());
  FindCounters();
  FindBoosters();

  for (const std::string_view name :
       {"Pause", "C_Item1", "C_Item2", "C_Item3", "Button_Start", "Button_End"}) {
    // One handler serves all six buttons and tells them apart by node name, so a renamed node
    // needs its name changed there and here.
    OnClick(*this, name, [this, button = &Child(name)] { ButtonClick(*button); });
  }
  m_StartButton = &Child("Button_Start");
  m_EndButton = &Child("Button_End");
  for (Node* button : {m_StartButton, m_EndButton}) button->Hide();

  skipButton = &OnClick(*this, "SkipBonus", [this] { SkipButtonClick(); }).node().Require<ButtonAniManager>();
  FreecoinObj = &OnClick(*this, "FreePiece", [this] { OnClickFreeCashItemButton(); }).node();
  freecoin = &Child<Animator>("FreePiece/Candy");
  freecoineffect = &Child("FreePiece/Glow");
}

void UI_ThreeMatch::OnStart() {
  // Both pools are filled before play, so that bursts of icons and scores can draw on ready nodes.
  ObjectPool::Instance->CreatePool(PF_GetMissionItem, kGoalIconPool);
  ObjectPool::Instance->CreatePool(PF_ScoreText, kScoreLabelPool);
}

// The stage is laid out a frame after its screen comes on show, which already has the stage's land behind.
void UI_ThreeMatch::StartUI() {
  // A stage number of 0 leaves the backdrop as it is.
  if (const int stage = GameManager::Instance->EnteringStage()) ShowLand(stage);
  ThreeMatch_Obj->Show();
}

void UI_ThreeMatch::ShowLand(int stage) {
  Child<Sprite>("Backdrop").SetPicture("backdrops/" + std::string(LandOfStage(stage)));
}

void UI_ThreeMatch::EndUI() {
  if (ThreeMatch_Obj) ThreeMatch_Obj->Hide();
}

void UI_ThreeMatch::OnShown() {
  // The banner stays away for an ad-free player and while the highest level is still 0.
  if (!Progress().AdsFreeChk && StageItemManager::Instance->highestLevel != 0) {
    AdMob_Manager::Instance->AdMob_Banner_Show();
  }
}

void UI_ThreeMatch::OnHidden() {
  TutorialManager::Instance->AbandonStage();
  ClearMissionItemAnim();
  // Hiding is asked for without repeating the conditions under which the banner was shown.
  AdMob_Manager::Instance->AdMob_Banner_Hide();
}

void UI_ThreeMatch::UI_Init() {
  // Nothing that the last play set going may reach this one.
  StopAllRoutines();
  CancelInvokes();
  TutorialManager::Instance->Interrupt();
  TutorialManager::Instance->AbandonStage();
  ClearMissionItemAnim();
  HideSkipButton();

  // The land is set here too, because a new play can begin without StartUI running again.
  ShowLand(MatchManager::Instance->m_StageIndex);
  CashItemInit();
  CashUseCnt = {};
  JellyMon_Select(false);
  // No booster may stay armed from the last play, or the first touch could spend it.
  Arm(CashItem::None);
  FreeCoinSetting();
  MovesAnimationSetting(false);
}

Vec2 UI_ThreeMatch::TopScreenPoint() const {
  return GameManager::Instance->UICamera->WorldToScreen(Top_Point->Position());
}

Vec2 UI_ThreeMatch::BottomScreenPoint() const {
  return GameManager::Instance->UICamera->WorldToScreen(Bottom_Point->Position());
}

void UI_ThreeMatch::ButtonClick(Node& obj) {
  MatchManager& match = *MatchManager::Instance;
  // Outside the player's turn every one of these buttons is ignored, Pause included.
  if (!match.IsWaitingForPlayer()) return;
  if (const auto* booster = std::ranges::find(kBoosterButtons, obj.name);
      booster != std::end(kBoosterButtons)) {
    const auto pressed = static_cast<CashItem>(booster - kBoosterButtons);
    // Pressing the booster that is already selected puts it down again: with C_Item2 chosen, a
    // second press on it selects None.
    CashItemSelect(pressed == SelectCashItem ? CashItem::None : pressed);
  } else if (obj.name == "Pause") {
    DialogManager::Instance->Open(DialogIds::PausePopup);
  } else if (obj.name == "Button_Start") {
    match.StartGame();
    PlaySound("play_click");
  } else if (obj.name == "Button_End") {
    // The reason is set before the state changes, so it is already in place when the failure is
    // handled.
    MissionManager::Instance->m_FailType = FailType::Limit_Move;
    match.SetMatchState(MatchState::GameFail);
  }
}

void UI_ThreeMatch::GoldSetting(int rewardmoney) { Progress().AddGold(rewardmoney); }

// Pooled nodes come back as their last use left them, so place, turn, size and opacity are all
// reset. The old tweens are killed first, since one still running would overwrite these values.
Node& UI_ThreeMatch::TakeEffect(const Template* source) {
  Node& effect = ObjectPool::Instance->GetObject(source, effects_);
  // A stage's start puts the effects away in mid-flight.
  tween::Kill(effect);
  effect.localPosition = Vec3(0);
  effect.localRotation = 0;
  effect.SetScale(1);
  effect.alpha = 1;
  return effect;
}

Node& UI_ThreeMatch::TakeEffect(const Template* source, Vec3 boardPos) {
  Node& effect = TakeEffect(source);
  // The position is set after the reset, which would otherwise move the effect back to its
  // parent's origin.
  effect.SetPosition(OverBoard(boardPos));
  return effect;
}

Vec3 UI_ThreeMatch::OverBoard(Vec3 boardPos) const {
  const GameManager& game = *GameManager::Instance;
  // Only x and y come from the board point; the depth is that of the effects' parent, which keeps
  // them on its layer.
  return {Vec2(game.UICamera->From(*game.MatchCamera, boardPos)), effects_->Position().z};
}

}  // namespace velmorra
