#pragma once

#include <vector>

#include "core/data/stage.h"
#include "core/dialog_ids.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/per_scene.h"
#include "engine/scene/routine.h"

namespace velmorra {

class Admob_NativeAdUI;
class Board;
class Decimal;
class Node;

/// What the board shows on the in-stage screen.
class StageView {
 public:
  virtual ~StageView() = default;

  virtual void UI_Init() = 0;
  /// The edges of the area that the board is centred in, in screen points.
  virtual Vec2 TopScreenPoint() const = 0;
  virtual Vec2 BottomScreenPoint() const = 0;

  virtual void ScoreUIInit() = 0;
  /// `pos` is in the match camera's world.
  virtual void ScoreText(int score, Vec3 pos, ColorType type) = 0;
  virtual void ScoreUpdate(int score) = 0;
  virtual void ComboText(int combo) = 0;
  virtual void ShufflingText() = 0;

  virtual void MoveLimitSetting(int cnt) = 0;
  virtual void MoveWarning() = 0;

  virtual void MissionInit(const std::vector<MissionInfo>& listInfo) = 0;
  virtual void MissionUpdate(int index, const MissionInfo& info) = 0;
  /// Flies an icon to goal slot `index` and then runs `action`. `target` is put away soon after the routine
  /// starts. The routine is stopped, without `action`, when the stage is restarted or left.
  virtual Routine GetMissionItemAnim(Node* target, int index, MissionKind kind, int sequence, bool scale,
                                     Action action) = 0;

  virtual void BonusTime() = 0;
  virtual void ShowSkipButton(Action onClick) = 0;
  virtual void HideSkipButton() = 0;

  /// Fires the armed booster at a cell.
  virtual void CashItemUse(Board* board) = 0;
  /// How often the hammer (0), the bomb (1) or the lightning (2) was used in this play.
  virtual int CashUseCount(int booster) const = 0;
};

/// The popups that begin and end a stage.
class StagePopups {
 public:
  virtual ~StagePopups() = default;

  virtual void CloseAll() = 0;
  virtual void Open(DialogIds id) = 0;
  /// Its closing calls `TutorialCheck` and then `SetMatchState(Playing)`.
  virtual void OpenMissionPopup(const Stage& stage) = 0;
  virtual void OpenContinuePopup(int continueType, int failCnt) = 0;
  /// The holder inside the native-ad result popup, which is left closed; null when there is none.
  virtual Admob_NativeAdUI* NativeAdUI() = 0;
};

class StageTutorial {
 public:
  virtual ~StageTutorial() = default;

  virtual bool IsShowingPage() const = 0;
  virtual bool StartTutorial(int level, int start_page, int end_page) = 0;
  virtual void OnTutorialEnd() = 0;
};

/// The reward box that flies over a stage.
class StageRewardBox {
 public:
  virtual ~StageRewardBox() = default;

  virtual void ReStart() = 0;
};

/// The garden's balance, into which a special stage pays.
class AirAccount {
 public:
  virtual ~AirAccount() = default;

  virtual void AddMyAir(const Decimal& amount) = 0;
  virtual void SaveMyAir() = 0;
};

/// The effects of pieces and blockers. Each hands itself back to the pool; `index` picks its frame.
class BoardEffects {
 public:
  virtual ~BoardEffects() = default;

  // These two play on a default effect.
  virtual void SwitchEffect(Node& target) = 0;
  virtual void DefaultBrustEffect(Vec3 pos, ColorType color) = 0;

  virtual void PieceEffect(Vec3 pos, ColorType color) = 0;
  virtual void DonutEffect(Vec3 pos) = 0;
  virtual void SpiralEffect(Vec3 pos) = 0;
  virtual void TimeBombEffect(Vec3 pos, int index) = 0;
  virtual void BombEffect(Vec3 pos, ColorType color) = 0;
  virtual void BigBrustEffect(Vec3 pos) = 0;
  virtual void ItemChangeEffect(Vec3 pos) = 0;
  virtual void BonusItemChangeEffect(Vec3 pos) = 0;

  virtual void WaferEffect(Vec3 pos, int index) = 0;
  virtual void BreadEffect(Vec3 pos, int index) = 0;
  virtual void LollyCageEffect(Vec3 pos, int index) = 0;
  virtual void IceCageEffect(Vec3 pos, int index) = 0;
  virtual void IceCreamEffect(Vec3 pos, int index) = 0;
  virtual void CakeEffect(Vec3 pos, int index) = 0;
  virtual void CrackerEffect(Vec3 pos, int index) = 0;
  virtual void BottleEffect(Vec3 pos, int index) = 0;
  /// The playing effect's object, so that it can travel with a key; null when nothing plays.
  virtual Node* BottleShine(Vec3 pos) = 0;
  virtual void JamEffect(Vec3 pos) = 0;
  virtual void MagicColorEffect(Vec3 pos) = 0;
  virtual void S_TreeEffect(Vec3 pos) = 0;
  virtual void JewelTreeEffect(Vec3 pos) = 0;
};

/// The abilities that the board itself sets off.
class BoardAbilities {
 public:
  virtual ~BoardAbilities() = default;

  virtual void Ability_CakePanel(Board* board, Action complete) = 0;
  /// Sends the selected jelly monster to a cell.
  virtual void JellyMonDrop(Board* board) = 0;
  /// A stage starts or is left: abilities, flights and jumps stop, and a selected monster is forgotten.
  virtual void CancelAbilities() = 0;
};

struct BoardPorts {
  StageView* view = nullptr;
  StagePopups* popups = nullptr;
  StageTutorial* tutorial = nullptr;
  StageRewardBox* rewardBox = nullptr;
  AirAccount* air = nullptr;
  BoardEffects* effects = nullptr;
  BoardAbilities* abilities = nullptr;
};

inline BoardPorts& boardPorts = PerScene<BoardPorts>();

}  // namespace velmorra
