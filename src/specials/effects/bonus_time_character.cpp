/*
 * Runs the character's appearance as a chain. Showing it resets the node, the appear routine hands
 * over to the stay routine, and that one starts the closing tween, whose completion returns the
 * object to the pool. Tweens and waits run side by side, so each wait has to match the tween it
 * stands for.
 */
#include "specials/effects/bonus_time_character.h"

#include "core/pool/object_pool.h"
#include "engine/motion/tween.h"

namespace velmorra {
namespace {

const Vec3 kOnStage{0, -140, 0};
const Vec3 kSquashed{0.8f, 0.8f, 1};
constexpr float kSparkleTime = 1.1f;

}  // namespace

void BonusTime_GretelCelebrating::Describe(Fields& f) {
  f("appearTime", appearTime)("stayTime", stayTime)("disappearTime", disappearTime);
  f("scale2Time", scale2Time)("scale3Time", scale3Time);
  f("PF_BonusTime_Effect1", PF_BonusTime_Effect1)("oriPos", oriPos);
}

void BonusTime_GretelCelebrating::OnShown() {
  AniReset();
  AppearAnimation();
}

void BonusTime_GretelCelebrating::AniReset() {
  // The drop of an interrupted run would put this one away.
  tween::Kill(node());
  node().SetScale(1);
  node().localPosition = oriPos;
}

void BonusTime_GretelCelebrating::Sparkle() {
  // The sparkle hangs under the character and moves along with it. Its 1.1 seconds end before the
  // character's own run, which takes 0.5 + 0.4 + 0.5 = 1.4 with the default times.
  auto& sparkle = ObjectPool::Instance->GetObject<EffectRestore>(PF_BonusTime_Effect1, &node());
  sparkle.node().localPosition = Vec3(0);
  sparkle.node().SetScale(1);
  sparkle.SetRestoreTime(kSparkleTime);
}

Routine BonusTime_GretelCelebrating::AppearRoutine() {
  Sparkle();
  tween::LocalMoveTo(node(), kOnStage, appearTime).SetEase(Ease::OutExpo);
  // Leaves just enough of the jump for the squash and the bounce: 0.5 - (0.1 + 0.05) = 0.35
  // seconds by default. `appearTime` must not be less than the two scale times together.
  co_await Seconds(appearTime - (scale2Time + scale3Time));
  tween::ScaleTo(node(), kSquashed, scale2Time);
  co_await Seconds(scale2Time);
  tween::ScaleTo(node(), 1, scale3Time).SetEase(Ease::InQuad);
  co_await Seconds(scale3Time);
  StayAnimation();
}

Routine BonusTime_GretelCelebrating::StayRoutine() {
  co_await Seconds(stayTime);
  DisappearAnimation();
}

void BonusTime_GretelCelebrating::DisappearAnimation() {
  tween::LocalMoveTo(node(), oriPos, disappearTime).SetEase(Ease::InQuart).OnComplete([this] { Restore(); });
}

}  // namespace velmorra
