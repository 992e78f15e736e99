#pragma once

#include "core/pool/restore.h"
#include "engine/scene/template.h"

namespace velmorra {

/// The character who cheers when bonus time begins. Once shown it jumps in, bounces, stays a moment, drops
/// away and goes back to the pool. Its template is "Effects/BonusTimeCharacter", in UI units.
class BonusTime_GretelCelebrating final : public BaseRestore {
 public:
  void Describe(Fields& f) override;

  void AniReset();
  void AppearAnimation() { StartRoutine(AppearRoutine()); }
  void StayAnimation() { StartRoutine(StayRoutine()); }
  void DisappearAnimation();

  float appearTime = 0.5f;
  float stayTime = 0.4f;
  float disappearTime = 0.5f;
  /// The squash and the bounce back, which end together with the jump.
  float scale2Time = 0.1f;
  float scale3Time = 0.05f;
  const Template* PF_BonusTime_Effect1 = nullptr;
  /// Below the screen.
  Vec3 oriPos{0, -1000, 0};

 private:
  void OnShown() override;
  void Sparkle();
  Routine AppearRoutine();
  Routine StayRoutine();
};

}  // namespace velmorra
