#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// A pooled object that hands itself back. A return that is pending when it is put away lapses.
class BaseRestore : public Component {
 public:
  void Restore();
  /// Cancels this component's delayed calls, and hands the object back after that much game time.
  void SetRestoreTime(float time);
};

/// Goes back a fixed time after it is shown.
class EffectRestore : public BaseRestore {
 public:
  void Describe(Fields& f) override { f("RestoreTime", RestoreTime); }

  float RestoreTime = 1;

 protected:
  void OnShown() override { SetRestoreTime(RestoreTime); }
};

/// Replays its animator's state when it is shown, and goes back when that ends. In a template it follows the
/// `Animator`.
class AnimatorRestore : public BaseRestore {
 protected:
  void OnShown() override;
};

}  // namespace velmorra
