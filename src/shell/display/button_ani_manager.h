#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Animator;

/// Chooses the idle motion of a button. Its animator's controller is "Animations/ButtonAni".
class ButtonAniManager final : public Component {
 public:
  void Describe(Fields& f) override;

  bool default_ani = false;
  /// Grows into view when it is shown.
  bool button_diplay = false;
  /// Bounces once when it is first shown.
  bool button_pop = false;

  bool special_ani() const { return m_special_ani; }
  void set_special_ani(bool special);

  /// Starts the motion that the flags ask for; it runs whenever the button is shown.
  void Init();
  void SetPressAni();

  // Events of the clips
  void SetPressAniEnd();
  void ButtonDisplayEnd();
  void EndButtonPop();

 private:
  void OnCreate() override;
  void OnShown() override { Init(); }

  bool m_special_ani = false;
  Animator* m_animator = nullptr;
};

}  // namespace velmorra
