/*
 * Answers the board in place of the screens, popups, effects and accounts around it, and records
 * what it is told. Events go into `calls` as short texts in the order they happen, while the shown
 * values keep just the latest state. Where the board hands over an action to continue with, the
 * fake runs it or stores it for the test. BoardTest empties `calls` and `scoreTexts` at each
 * Start, but the other fields carry over from stage to stage.
 */
#pragma once

#include <fmt/core.h>

#include "board/cells/board.h"
#include "board/ports.h"
#include "core/base/decimal.h"

namespace velmorra {

/// Everything above the board. It keeps what a player would see, and notes the rarer calls by name.
class FakeBoardPorts : public StageView,
                       public StagePopups,
                       public StageTutorial,
                       public StageRewardBox,
                       public AirAccount,
                       public BoardEffects,
                       public BoardAbilities {
 public:
  // How long a collected piece is on its way to its goal, in the time that routines wait by.
  static constexpr double kIconFlightSeconds = 0.6;

  void UI_Init() override {}
  Vec2 TopScreenPoint() const override { return {320, 230}; }
  Vec2 BottomScreenPoint() const override { return {320, 1000}; }
  void ScoreUIInit() override {}
  void ScoreText(int points, Vec3, ColorType) override { scoreTexts.push_back(points); }
  void ScoreUpdate(int) override {}
  void ComboText(int combo) override { calls.push_back(fmt::format("praise {}", combo)); }
  void ShufflingText() override { calls.push_back("shuffle"); }
  void MoveLimitSetting(int cnt) override { shownMoves = cnt; }
  void MoveWarning() override { calls.push_back("few moves"); }
  void MissionInit(const std::vector<MissionInfo>& goals) override { shownGoals = goals; }
  // Writes straight into the list, so MissionInit must have given at least `index` + 1 goals
  // before.
  void MissionUpdate(int index, const MissionInfo& goal) override { shownGoals[index] = goal; }
  // The action is taken by value, so it stays alive in the routine during the wait. It runs after
  // the flight, not at the call.
  Routine GetMissionItemAnim(Node*, int, MissionKind, int, bool, Action land) override {
    co_await Seconds(kIconFlightSeconds);
    land();
  }
  void BonusTime() override { calls.push_back("bonus time"); }
  // Kept so that a test can press the button by calling it. An empty action means that no button
  // is shown.
  void ShowSkipButton(Action onClick) override { skipButton = std::move(onClick); }
  void HideSkipButton() override { skipButton = nullptr; }
  // A booster on column 3 of row 4 is noted as "booster 3 4".
  void CashItemUse(Board* bd) override { calls.push_back(fmt::format("booster {} {}", bd->X, bd->Y)); }
  int CashUseCount(int) const override { return 0; }

  void CloseAll() override {}
  void Open(DialogIds id) override { calls.emplace_back(NameOf(id)); }
  void OpenMissionPopup(const Stage&) override {}
  void OpenContinuePopup(int type, int failCnt) override {
    // Stored apart from the text, because a test that continues the stage has to hand this type
    // back to ContinueBonus.
    continueType = type;
    calls.push_back(fmt::format("continue {} after failure {}", type, failCnt));
  }
  Admob_NativeAdUI* NativeAdUI() override { return nullptr; }

  bool IsShowingPage() const override { return false; }
  bool StartTutorial(int, int, int) override { return false; }
  void OnTutorialEnd() override {}
  void ReStart() override {}
  // Added amounts reach `savedAir` only through SaveMyAir. If both are 5 and 2 is added, `air` is
  // 7 and `savedAir` stays 5 until the next save.
  void AddMyAir(const Decimal& amount) override { air = air + amount; }
  void SaveMyAir() override { savedAir = air; }

  void SwitchEffect(Node&) override {}
  void DefaultBrustEffect(Vec3, ColorType) override {}
  void PieceEffect(Vec3, ColorType) override {}
  void DonutEffect(Vec3) override {}
  void SpiralEffect(Vec3) override {}
  void TimeBombEffect(Vec3, int) override {}
  void BombEffect(Vec3, ColorType) override {}
  // The one effect that leaves a note; the others are dropped without a trace.
  void BigBrustEffect(Vec3) override { calls.push_back("explosion"); }
  void ItemChangeEffect(Vec3) override {}
  void BonusItemChangeEffect(Vec3) override {}
  void WaferEffect(Vec3, int) override {}
  void BreadEffect(Vec3, int) override {}
  void LollyCageEffect(Vec3, int) override {}
  void IceCageEffect(Vec3, int) override {}
  void IceCreamEffect(Vec3, int) override {}
  void CakeEffect(Vec3, int) override {}
  void CrackerEffect(Vec3, int) override {}
  void BottleEffect(Vec3, int) override {}
  Node* BottleShine(Vec3) override { return nullptr; }
  void JamEffect(Vec3) override {}
  void MagicColorEffect(Vec3) override {}
  void S_TreeEffect(Vec3) override {}
  void JewelTreeEffect(Vec3) override {}

  void Ability_CakePanel(Board*, Action complete) override {
    calls.push_back("cake blast");
    // Completes within the call itself, so the blast takes no time and hits nothing.
    complete();
  }
  void JellyMonDrop(Board* bd) override { calls.push_back(fmt::format("monster {} {}", bd->X, bd->Y)); }
  void CancelAbilities() override {}

  std::vector<std::string> calls;
  std::vector<int> scoreTexts;
  std::vector<MissionInfo> shownGoals;
  int shownMoves = 0;
  int continueType = 0;
  Action skipButton;
  Decimal air;
  Decimal savedAir;
};

}  // namespace velmorra
