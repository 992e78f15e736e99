/*
 * Declares the prompt for leaving the game, where the back key means staying and a flag tracks the
 * ad it shows.
 */
#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

/// Asks whether to leave the game.
class GameQuitPop final : public BackBaseDialog {
 public:
  void OnInit() override;
  void BackButtonClick() override { KeepPlay(); }
  void GameQuit();
  void KeepPlay();
  void OnPromoBannerClicked();

 private:
  void OnCreate() override;
  void OnHidden() override;
  void TakeDownAd();

  bool shows_ad_ = false;
};

}  // namespace velmorra
