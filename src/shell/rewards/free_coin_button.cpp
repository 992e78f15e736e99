#include "shell/rewards/free_coin_button.h"

#include "engine/motion/animator.h"
#include "engine/ui/label.h"

namespace velmorra {

void FreeCoinButton::SetReady(bool ready) {
  ready_ = ready;
  Animator& animator = node().Require<Animator>();
  animator.SetBool("IDLE_ANI", ready);
  animator.SetBool("IDLE_STOP", !ready);
  Child("Ready").SetActive(ready);
  Child("Cooldown").SetActive(!ready && !Child<Label>("Time").Text().empty());
}

void FreeCoinButton::SetRemainTimeText(std::string_view text) {
  Child<Label>("Time").SetText(text);
  SetReady(ready_);
}

}  // namespace velmorra
