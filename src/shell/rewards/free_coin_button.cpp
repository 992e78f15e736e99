/*
 * Switches a video button between its glow and its cooldown display, remembering the state so that
 * it can be applied again.
 */
#include "shell/rewards/free_coin_button.h"

#include "engine/motion/animator.h"
#include "engine/ui/label.h"

namespace velmorra {

void FreeCoinButton::OnCreate() {
  freecoineffect = &Child("Ready");
  freecointime = &Child<Label>("Time");
  cooldown_ = &Child("Cooldown");
}

void FreeCoinButton::SetReady(bool ready) {
  ready_ = ready;
  Animator& animator = node().Require<Animator>();
  animator.SetBool("IDLE_ANI", ready);
  animator.SetBool("IDLE_STOP", !ready);
  freecoineffect->SetActive(ready);
  cooldown_->SetActive(!ready && !freecointime->Text().empty());
}

void FreeCoinButton::SetRemainTimeText(std::string_view text) {
  freecointime->SetText(text);
  // Whether the cooldown node shows depends on the text being non-empty, so a new text needs
  // another pass.
  SetReady(ready_);
}

}  // namespace velmorra
