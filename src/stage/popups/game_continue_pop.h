#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

/// Offers to go on with a failed stage: for nothing, for a video or for gold. The opener sets the two fields
/// and runs `OnInit` again.
class GameContinuePop final : public BackBaseDialog {
 public:
  /// What the continue gives; see `MissionManager::ContinueBonus`.
  int continueType = 0;
  /// The failures of this play, this one included.
  int failCnt = 0;

  void OnInit() override;
  void BackButtonClick() override { EndGameClick(); }
  void Click_Continue();
  void Click_EndGame();
  void EndGameClick();

 private:
  void OnCreate() override;
  // The shop may change the balance over the open offer.
  void OnUpdate() override { nowGoldSetting(); }

  void NeedGold();
  bool IsVideoOnOffer() const;
  void continugoldchk();
  void Continue();
  void nowGoldSetting();
  void ShowSadGirlAnim() { SadGirl->Show(); }
  void HideSadGirlAnim() { SadGirl->Hide(); }

  int continueGold = 0;
  Node* continugold = nullptr;
  Node* freecontinue = nullptr;
  Node* SadGirl = nullptr;
};

}  // namespace velmorra
