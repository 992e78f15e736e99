#include "shell/popups/pop_ani.h"

#include "engine/motion/animator.h"

namespace velmorra {

Animator& IPopAni::Ani() const { return node().Require<Animator>(); }

void IPopAni::CloseAni() { Ani().SetBool(close_flag_, true); }

void IPopAni::EndAni(std::string_view flag) {
  Ani().SetBool(flag, false);
  EndAniCall.FireOnce();
}

void Parent_Pop::OnCreate() {
  Ani().On("Popup_pop_WorldMap", [this] { Popup_pop_WorldMap(); });
  Ani().On("Popup_pop_Game", [this] { Popup_pop_Game(); });
}

void Child_Pop::OnCreate() {
  Ani().On("Popup_pop", [this] { Popup_pop(); });
}

void Banner_Pop::OnCreate() {
  Ani().On("Popup_pop", [this] { Popup_pop(); });
}

}  // namespace velmorra
