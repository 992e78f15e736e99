#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

/// Counts a lost play, and offers another or the way to the map.
class GameOverPop final : public BackBaseDialog {
 public:
  void OnInit() override;
  void BackButtonClick() override { GameoverExit(); }
  void replayclick();
  void GameoverExit();

 private:
  void OnCreate() override;
};

}  // namespace velmorra
