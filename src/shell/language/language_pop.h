#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

/// The choice among the eight languages.
class LanguagePop final : public BackBaseDialog {
 public:
  void OnInit() override;
  void BackButtonClick() override;

  void OnLanguageChanged() { onLanguageChangedHandler(); }
  /// An owner has one handler: adding another replaces it.
  void AddLanguageChangedHandler(const void* owner, Action handler);
  void ClearLanguageChangedHandler() { onLanguageChangedHandler.Clear(); }

 private:
  void OnCreate() override;

  Event<> onLanguageChangedHandler;
};

}  // namespace velmorra
