#include "specials/effects/spark_effects.h"

#include "board/cells/board.h"
#include "engine/draw/particles.h"
#include "engine/ui/tweeners.h"

namespace velmorra {
namespace {

/// A piece comes this much nearer with every spark it sends.
constexpr float kStartLift = 0.15f;
constexpr float kTrembleStep = 0.05f;
constexpr float kTrembleGrowth = 1.2f;

void SetX(Node& node, float x) {
  const Vec3 pos = node.Position();
  node.SetPosition({x, pos.y, pos.z});
}

}  // namespace

void Spark::Begin(Node& start, Node& end, float time) {
  // A cell stays for good, and its tile would end up in front of the pieces.
  if (!start.Get<Board>()) start.localPosition.z -= kStartLift;
  Start = {&start};
  End = {&end};
  node().SetPosition(start.Position());
  VibrationTime = std::min(VibrationTime, time);
  Invoke(time, [this] { RePosition(); });
}

void Spark::Fly(float depth, float time, Action onComplete) {
  if (!End.object) return;
  tween::MoveTo(node(), End.object->Position() + Vec3(0, 0, depth), time).OnComplete(std::move(onComplete));
}

void Spark::StartTrembling(Terminal& terminal) {
  if (!terminal.object) return;
  terminal.x = terminal.object->Position().x;
  terminal.trembling = true;
  tween::ScaleTo(*terminal.object, terminal.object->localScale.x * kTrembleGrowth, VibrationTime);
}

void Spark::OnUpdate() {
  for (const Terminal* terminal : {&End, &Start}) {
    if (terminal->trembling && terminal->object)
      SetX(*terminal->object, terminal->x + (on ? kTrembleStep : 0));
  }
  on = !on;
}

void Spark::RePosition() {
  for (const Terminal* terminal : {&End, &Start}) {
    if (!terminal->trembling || !terminal->object) continue;
    SetX(*terminal->object, terminal->x);
    terminal->object->SetScale(1);
  }
}

void Spark::OnHidden() {
  tween::Kill(node());
  CancelInvokes();
  RePosition();
  Start = End = {};
}

void RainbowConvertEffect::OnCreate() { WorldModule = node().GetAllInChildren<ParticleSystem>(); }

void RainbowConvertEffect::SetInfo(Node& start, Node& end, float time, ColorType colorType,
                                   std::initializer_list<EffectOptions> options, Action onComplete) {
  constexpr float kAfterglow = 0.3f, kDepth = -0.5f;
  SetRestoreTime(time + kAfterglow);
  Begin(start, end, time);
  for (const EffectOptions option : options) {
    if (option == EffectOptions::Vibration_Start) Invoke(VibrationTime, [this] { StartTrembling(Start); });
    if (option == EffectOptions::Vibration_End) Invoke(VibrationTime, [this] { StartTrembling(End); });
  }
  Fly(kDepth, time, std::move(onComplete));

  const float frame = static_cast<float>(FrameOf(colorType)) / MatchDefine::MaxColor;
  for (ParticleSystem* system : WorldModule) {
    system->startFrame = colorType == ColorType::Rnd ? Span(0, 1) : Span(frame);
    system->duration = time;
    system->Play();
  }
}

void RainbowMoveEffect::SetInfo(Node& start, Node& end, float time) {
  constexpr float kDelay = 0.1f, kAfterglow = 1.4f, kDepth = -2;
  SetRestoreTime(time + kAfterglow);
  Begin(start, end, time);
  Invoke(kDelay, [this, time] {
    Fly(kDepth, time, nullptr);
    auto& tweenScale = node().Require<TweenScale>();
    tweenScale.duration = time;
    tweenScale.Replay();
  });
  Invoke(time + kDelay, [this] { StartTrembling(End); });
}

}  // namespace velmorra
