/*
 * Hands pooled objects back to the scene's ObjectPool, at once or after a delay.
 */
#include "core/pool/restore.h"

#include "core/pool/object_pool.h"
#include "engine/motion/animator.h"

namespace velmorra {

void BaseRestore::Restore() { ObjectPool::Instance->Restore(node()); }

void BaseRestore::SetRestoreTime(float time) {
  CancelInvokes();
  // The use count is remembered, so a late call cannot put away an object that has since been
  // taken for another use.
  Invoke(time, [this, use = node().life()->uses] {
    if (node().life()->uses == use) Restore();
  });
}

void AnimatorRestore::OnShown() {
  Animator& animator = node().Require<Animator>();
  if (const std::string state = animator.State(); !state.empty()) animator.Play(state);
  SetRestoreTime(animator.StateLength());
}

}  // namespace velmorra
