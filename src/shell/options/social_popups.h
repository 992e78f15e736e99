#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

/// The game service's popup: leaderboards, achievements and signing out.
class Game_Center final : public BackBaseDialog {
 public:
  void OnInit() override { PopUpSetting(); }
  void BackButtonClick() override { Close(); }
  /// Shows whether the player is signed in.
  void PopUpSetting();
  /// These two sign in first, if need be.
  void GoToLeaderBoard();
  void GotoAhievement();
  void logout();

 private:
  void OnCreate() override;

  Node* Sign_in = nullptr;
  Node* Sign_out = nullptr;
  Node* logoutobj = nullptr;
};

/// Asks for a rating in the store.
class Rate final : public BackBaseDialog {
 public:
  void OnInit() override {}
  void BackButtonClick() override { ExitClick(); }
  void moveToRate();
  void ExitClick();

 private:
  void OnCreate() override;
};

/// Asks to share the game's link.
class SharePop final : public BackBaseDialog {
 public:
  void OnInit() override {}
  void BackButtonClick() override { ExitClick(); }
  void ButtonClick();
  void ExitClick() { Close(); }

 private:
  void OnCreate() override;
};

}  // namespace velmorra
