#pragma once

#include "board/ports.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace velmorra {

struct FreeBox;

/// The gift that now and then flies across a stage and pays for a video. The in-stage screen places it with
/// `{"use": "UI/RewardBox"}`, and moves "BoosterGain0" to "BoosterGain2" over its booster buttons.
class RewardBox final : public Component, public StageRewardBox {
 public:
  static inline RewardBox*& Instance = PerScene<RewardBox*>();

  void Describe(Fields& f) override;

  int m_StartDelayTiemMin = 30;
  int m_StartDelayTiemMax = 120;
  int m_ExtensionDelayTiem = 3;
  int MaxCount = 1;
  /// The chance that a stage has a flight.
  int Percentage = 7;
  /// The seconds of each leg: in, hovering, out.
  int VisibleTime = 7;

  /// Arms or disarms the box for a new stage.
  void ReStart() override { Init(); }
  void PlayRewardBox(bool isMoveChoose);
  void OnRewardBoxClick();
  void ResetTime();
  void GoldSetting(int rewardmoney);

 private:
  void OnCreate() override;
  void OnShown() override { Init(); }
  void OnUpdate() override;

  void Init();
  void ChooseCurrentReward(bool isMoveChoose);
  void ShowAd();
  void Close();
  void HideBox();
  void RewardResult();
  void GiveBooster();
  void GiveGold();
  void CashItemEffectdisable();

  Node* m_RewardBoxObj = nullptr;
  Node* m_ShaftObj = nullptr;
  std::array<Node*, 3> ChshItemEffects{};
  int m_StartDelayTiem = 30;
  float m_Time = 0;
  bool isPaly = false;
  int Count = 0;
  const FreeBox* m_CurrentReward = nullptr;
  Sequence m_Sequence;
};

}  // namespace velmorra
