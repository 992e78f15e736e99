#pragma once

#include "shell/popups/base_dialog.h"
#include "shell/rewards/reward_pictures.h"

namespace velmorra {

class Label;
class Sprite;

/// A title, a notice, an amount with its picture, and OK. The opener sets the statics and then opens it.
///
/// An opening takes the actions for itself and clears their statics, so it never runs another opener's.
class OneButtonPopup : public BackBaseDialog {
 public:
  static inline int& TitleIndex = PerScene(0);
  /// Below 0, no notice.
  static inline int& NoticeIndex = PerScene(0);
  /// Below 0, no amount.
  static inline int& Count = PerScene(0);
  /// A bare name in one of the reward atlases.
  static inline std::string& ImageName = PerScene<std::string>();
  static inline Action& OKButtonAction = PerScene<Action>();
  /// For one opening; 0 keeps the default.
  static inline int& OKButtonTextIdx = PerScene(0);
  /// The back key closes the popup without running an action.
  static inline bool& isBackButtonWithoutCallback = PerScene(false);

  void Describe(Fields& f) override;
  void OnInit() override;
  void BackButtonClick() override;
  void OnOKClickButton();
  std::string BGSpriteName() const;

 protected:
  void OnCreate() override;

  Action close_action_;

 private:
  void SetImage();
  void FindImageFromAllAtlases();
  void ChangeImageAtlas(AtlasNames atlas);
  void AdjustImageSize();
  void ResetAndSetOKButtonText();
  /// Despite its name, it gives the OK button its default text.
  void ResetCloseButtonText();

  Label* TitleText = nullptr;
  Label* NoticeText = nullptr;
  Label* CountText = nullptr;
  Sprite* ImageSprite = nullptr;
  Sprite* bgImageSprite = nullptr;
  Label* OKButtonLabel = nullptr;
  int oriOKButtonTextIdx = 10;
  AtlasNames currentAtlasName = AtlasNames::UI;
  Action ok_action_;
  int openings_ = 0;
};

/// The same with a second button that declines.
class TwoButtonPopup final : public OneButtonPopup {
 public:
  static inline Action& CloseButtonAction = PerScene<Action>();
  /// For one opening; 0 keeps the default.
  static inline int& CloseButtonTextIdx = PerScene(0);

  void Describe(Fields& f) override;
  void OnInit() override;
  void BackButtonClick() override;
  void OnCloseClickButton();

 private:
  void OnCreate() override;
  void SetCloseButtonText();

  Label* closeButtonLabel = nullptr;
};

/// A notice with one button.
class NoticePop final : public BackBaseDialog {
 public:
  void OnInit() override {}
  void BackButtonClick() override { Close(); }
  void notice_setting(std::string_view notice, Action action);
  void ButtonClick();
  void ExitClick() { Close(); }

 private:
  void OnCreate() override;

  Label* notice_txt = nullptr;
  Action button_action;
};

/// Opens the popup manager's `NoticePop` with a text and the action of its button.
void OpenNotice(std::string_view notice, Action action = nullptr);

/// A page with only a close button.
class NormalPop final : public BackBaseDialog {
 public:
  void OnInit() override {}
  void BackButtonClick() override { Close(); }
  void ExitClick() { Close(); }

 private:
  void OnCreate() override;
};

}  // namespace velmorra
