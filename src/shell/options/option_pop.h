#pragma once

#include "shell/options/switches.h"
#include "shell/popups/base_dialog.h"

namespace velmorra {

class TextInput;

/// The switches, the language, the help, the cloud copy and the links out of the game.
class OptionPop final : public BackBaseDialog, public SwitchPanel {
 public:
  void OnInit() override;
  void BackButtonClick() override { Close(); }

  void SetTexts();
  void Fontchange();
  void LanguageClick();
  void displayhowtoplay();
  void Support();
  void PrivacyPolicy();
  void TermsofService();
  void OpenDataPrivacyUrl();
  /// These two ask first.
  void Save();
  void Load();
  void CpApply();
  void OpenFBSite();
  void OpenTWSite();

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OpenUrl(std::string_view url);
  static void OnFailure(std::string_view reason);
  static void Save_Action();
  static void Load_Action();

  TextInput* lb_InputField = nullptr;
  bool urlOpened = false;
};

/// A button that shows an object.
class optionpopup final : public Component {
 public:
  void Describe(Fields& f) override { f("option", option); }
  void OnClick() { option->Show(); }

 private:
  void OnCreate() override;

  Node* option = nullptr;
};

}  // namespace velmorra
