/*
 * Flips a stored state on activation; the marks change first, then onChanged runs, then the base
 * button's own activation.
 */
#include "engine/ui/toggle.h"

namespace velmorra {

void Toggle::Describe(Fields& f) {
  Button::Describe(f);
  f("isOn", on_)("onMark", onMark)("offMark", offMark);
}

void Toggle::OnCreate() {
  Button::OnCreate();
  SetOn(on_);
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}

void Toggle::Activate() {
  SetOn(!on_);
  onChanged(on_);
  Button::Activate();
}

}  // namespace velmorra
