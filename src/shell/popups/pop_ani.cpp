/*
 * Plays a popup's close animation: `CloseAni` raises a flag on the animator, and an event named in
 * `OnCreate` later leads to `EndAni`, which lowers the flag and tells the waiting handlers.
 */
#include "shell/popups/pop_ani.h"

#include "engine/motion/animator.h"

namespace velmorra {

void IPopAni::OnCreate() { ani = &node().Require<Animator>(); }

void IPopAni::CloseAni() { ani->SetBool(close_flag_, true); }

void IPopAni::EndAni(std::string_view flag) {
  // Lowered before the handlers run, as one of them may hide the popup.
  ani->SetBool(flag, false);
  EndAniCall.FireOnce();
}

void Parent_Pop::OnCreate() {
  IPopAni::OnCreate();
  ani->On("Popup_pop_WorldMap", [this] { Popup_pop_WorldMap(); });
  ani->On("Popup_pop_Game", [this] { Popup_pop_Game(); });
}

void Child_Pop::OnCreate() {
  IPopAni::OnCreate();
  ani->On("Popup_pop", [this] { Popup_pop(); });
}

void Banner_Pop::OnCreate() {
  IPopAni::OnCreate();
  ani->On("Popup_pop", [this] { Popup_pop(); });
}

}  // namespace velmorra
