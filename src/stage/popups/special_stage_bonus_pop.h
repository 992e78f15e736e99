#pragma once

#include "core/base/decimal.h"
#include "engine/scene/template.h"
#include "shell/popups/base_dialog.h"

namespace velmorra {

class Sprite;

/// Unwraps the bonus that a special stage's first clear has paid, and leads on to the result.
class SpecialStageBonusPop final : public BackBaseDialog {
 public:
  static constexpr std::string_view IS_FIRST_SPECIAL_STAGE_BONUS_KEY = "IsFirstSpecialStageBonus";

  void Describe(Fields& f) override {
    f("specialStageEffects", specialStageEffects)("adMultiply", adMultiply);
  }

  void OnInit() override;
  /// The OK button too.
  void BackButtonClick() override;
  void ShowAdButtonClicked();

 private:
  /// An amount that springs from the box, and where it comes to rest.
  struct Prize {
    Node* group;
    std::string amount;
    float x;
    float scale;
  };

  void OnCreate() override;
  void OnHidden() override;

  Routine ShowAnimRoutine_One(Node* bonusTrans, std::string bonusAmount);
  Routine ShowAnimRoutine_Two();
  Routine ShowAnimRoutine(std::vector<Prize> prizes);
  void ShakeBox(const std::vector<Prize>& prizes);
  void OpenBox(const std::vector<Prize>& prizes);
  void SetButtons(float yPos);
  void CloseAndOpenResultPopup();

  /// For the themes `Hell` and `Gold`.
  std::array<const Template*, 2> specialStageEffects{};
  int adMultiply = 2;

  Node* buttonParent = nullptr;
  Node* showADButton = nullptr;
  Node* bonusGoldTrans = nullptr;
  Node* bonusWaterTrans = nullptr;
  Sprite* specialStageIcon = nullptr;
  Sprite* light = nullptr;

  int bonusGold = 0;
  Decimal bonusWater;
  bool isFirstBonus = true;
  RoutineHandle animationRoutine;
  Lease<Node> celebration_;
};

}  // namespace velmorra
