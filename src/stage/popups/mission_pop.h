#pragma once

#include "core/data/stage.h"
#include "shell/popups/base_dialog.h"

namespace velmorra {

/// One layout of the goal popup: each child is a goal's picture with its count.
class MissionMenu final : public Component {
 public:
  void MissionListSetting(const std::vector<MissionInfo>& list_info);
};

/// Shows the goals at a stage's start. Play begins when it has closed.
class MissionPop final : public BackBaseDialog {
 public:
  void OnInit() override;
  void MissioninfoSetting(const Stage& stage);
  void BackButtonClick() override { Close(); }
  void Click_MissionPop() { Close(); }
  /// The end of the close animation.
  void Mission_Pop();
  void ADtoMovePlus();

 private:
  void OnCreate() override;

  /// For one goal to four.
  std::vector<MissionMenu*> missionmenu;
  Node* MovePulsAdObj = nullptr;
};

}  // namespace velmorra
