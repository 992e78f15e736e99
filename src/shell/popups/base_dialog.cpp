#include "shell/popups/base_dialog.h"

#include <utility>

#include "engine/draw/layer.h"
#include "engine/input/pointer.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/pop_ani.h"

namespace velmorra {
namespace {

/// Covers the screen wherever a close animation takes the popup.
constexpr Vec2 kShieldSize{8000};

}  // namespace

void BaseDialog::Show() {
  if (closing_) DialogManager::Instance->Close(this);
  node().Show();
}

void BaseDialog::Close() {
  auto* animation = node().Get<IPopAni>();
  if (!animation || !node().IsShown()) return DialogManager::Instance->Close(this);

  // A close asked for while the clip plays also waits for its end. The popup is hidden by then, so the
  // second only asks for the sound and places the dim again.
  if (!std::exchange(closing_, true)) RaiseShield();
  animation->EndAniCall.Add(this, [this] { DialogManager::Instance->Close(this); });
  animation->CloseAni();
}

void BaseDialog::RaiseShield() {
  if (!shield_) {
    shield_ = &node().AddChild("Shield");
    shield_->Add<Collider>().size = kShieldSize;
    shield_->Add<Layer>();
  }
  Layer& own = shield_->Require<Layer>();
  int top = 0;
  for (const Layer* layer : node().GetAllInChildren<Layer>()) {
    if (layer != &own) top = std::max(top, layer->depth);
  }
  own.depth = top + 1;
  shield_->Show();
}

void BaseDialog::OnShown() { RunOnce(OpenCall); }

void BaseDialog::OnHidden() {
  if (std::exchange(closing_, false)) {
    shield_->Hide();
    node().Require<IPopAni>().EndAniCall.Remove(this);
  }
  RunOnce(CloseCall);
}

}  // namespace velmorra
