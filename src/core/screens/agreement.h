#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// A consent panel with a box each for the privacy policy and the terms, for scenes that want one.
class Agreement final : public Component {
 public:
  /// Runs `onComplete` at once when the consent was given before, and else shows the panel.
  void Init(Action onComplete);
  void OnClickAgreePrivacy();
  void OnClickAgreeService();
  void OnClickContinue();

  Event<> OnComplete;

 private:
  void OnCreate() override;
  void Refresh();

  bool isAgreePrivacy = false;
  bool isAgreeService = false;
};

}  // namespace velmorra
