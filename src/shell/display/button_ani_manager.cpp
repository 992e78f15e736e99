/*
 * Picks a button's clip from its flags and clears the animator's flags when the clips report their
 * end. Init makes the choice each time the button is shown, and again when the special flag is set
 * or the pop has ended.
 */
#include "shell/display/button_ani_manager.h"

#include "core/game_manager.h"
#include "engine/motion/animator.h"

namespace velmorra {

void ButtonAniManager::Describe(Fields& f) {
  f("m_special_ani", m_special_ani)("default_ani", default_ani)("button_diplay", button_diplay);
  f("button_pop", button_pop);
}

void ButtonAniManager::OnCreate() {
  m_animator = &node().Require<Animator>();
  m_animator->On("SetPressAniEnd", [this] { SetPressAniEnd(); });
  m_animator->On("ButtonDisplayEnd", [this] { ButtonDisplayEnd(); });
  m_animator->On("EndButtonPop", [this] { EndButtonPop(); });
}

void ButtonAniManager::set_special_ani(bool special) {
  m_special_ani = special;
  Init();
}

void ButtonAniManager::Init() {
  // A button that is not live only keeps its flags; OnShown calls Init later.
  if (!IsLive()) return;
  SetPressAniEnd();
  // The default motion wins when both flags are set.
  if (default_ani) {
    m_animator->Play("Button");
  } else if (m_special_ani) {
    m_animator->Play("Button_Special");
  }
  // Played after the idle clip, so this request comes last when both are made.
  if (button_diplay) m_animator->Play("Button_Display");

  if (!GameManager::Instance || !button_pop) return;
  if (GameManager::Instance->m_specialPopchk) {
    m_animator->Play("Button");
  } else {
    m_animator->SetBool("BUTTON_POP", true);
  }
}

void ButtonAniManager::SetPressAni() {
  m_animator->SetBool("BUTTON_PRESS", true);
  m_animator->Play("Button_press");
}

void ButtonAniManager::SetPressAniEnd() { m_animator->SetBool("BUTTON_PRESS", false); }

void ButtonAniManager::ButtonDisplayEnd() { m_animator->SetBool("BUTTON_DISPLAY", false); }

void ButtonAniManager::EndButtonPop() {
  m_animator->SetBool("BUTTON_POP", false);
  // Both flags change before Init runs: the idle clip becomes "Button_Special" or "Button"
  // according to m_special_ani, and the pop does not start again.
  default_ani = !m_special_ani;
  button_pop = false;
  Init();
}

}  // namespace velmorra
