#pragma once

#include "shell/popups/base_dialog.h"

namespace velmorra {

class Animator;
class Label;
class Template;

/// The closed box on a stage's button.
class GoldBox final : public Component {
 public:
  void Describe(Fields& f) override;

  /// Starts the opening, and holds the input lock until it ends or the box is hidden.
  void openAniSetting();

 private:
  void OnCreate() override;
  void OnHidden() override;
  void ChangeGoldBox();

  /// Buttons are recycled, so each opening makes its own picture of the opened box.
  const Template* opened_ = nullptr;
  Animator* m_Animator = nullptr;
  bool opening_ = false;
};

/// The opened box, which pops over the map for a moment and then destroys itself.
class OpenGoldBox final : public Component {
  void OnShown() override;
  void OnHidden() override;
  Routine ShowGift();
};

/// Shows the gold of a box, and has it credited.
class Special_Gift final : public BackBaseDialog {
 public:
  static inline int& Gold = PerScene(0);

  void OnInit() override { GiftGodeSetting(); }
  void BackButtonClick() override { Close(); }

 private:
  void OnCreate() override;
  void OnHidden() override;
  void GiftGodeSetting();

  Label* gold_label = nullptr;
  /// Credited, but not yet shown on the map's counter.
  int uncounted_ = 0;
};

}  // namespace velmorra
