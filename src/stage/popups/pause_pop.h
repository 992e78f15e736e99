#pragma once

#include "shell/options/switches.h"
#include "shell/popups/base_dialog.h"

namespace velmorra {

/// The sound switches, and the ways on, anew and out. The stage's time goes on behind it.
class PausePop final : public BackBaseDialog {
 public:
  void Describe(Fields& f) override { f("bgmVolume", bgmVolume); }

  void OnInit() override { optionchk(); }
  void BackButtonClick() override { Close(); }
  void resumeClick() { Close(); }
  /// Restarts the stage.
  void moveToGameinfo();
  void QuitClick();
  void EffectSoundSetting();
  void BGSoundSetting();
  void OnPromoBannerClicked();

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;
  void optionchk();

  float bgmVolume = 1;
  SwitchLook effectsLook_;
  SwitchLook musicLook_;
};

}  // namespace velmorra
