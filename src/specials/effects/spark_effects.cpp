/*
 * Flies a spark from one node to another and shakes the nodes at its ends. `Begin` comes first in
 * both variants: it stores the ends and times and schedules the tidying up and the return. The
 * variants then add their own move, shaking and particles. Whatever is changed on the end nodes is
 * recorded in their `Terminal`, so that hiding the spark can put it back.
 */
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

// Reads y and z afresh, so a node that moves in those directions meanwhile is not pulled back.
void SetX(Node& node, float x) {
  const Vec3 pos = node.Position();
  node.SetPosition({x, pos.y, pos.z});
}

}  // namespace

void Spark::Begin(Node& start, Node& end, float time, float afterglow) {
  // A cell stays for good, and its tile would end up in front of the pieces.
  if (!start.Get<Board>()) start.localPosition.z -= kStartLift;
  Start = {&start};
  End = {&end};
  node().SetPosition(start.Position());
  RunTime = time;
  VibrationTime = std::min(VibrationTime, time);
  // The ends are put right as soon as the flight time is over, while the spark itself stays for
  // the afterglow.
  Invoke(time, [this] { RePosition(); });
  Invoke(time + afterglow, [this] { ReStore(); });
}

void Spark::DoMove(float depth) {
  if (!End.object) return;
  // Read once, when the move starts: an end that moves later is not followed.
  const Vec3 target = End.object->Position() + Vec3(0, 0, depth);
  tween::MoveTo(node(), target, RunTime).OnComplete([this] { RunOnce(CompleteAction); });
}

void Spark::OnVibration(Terminal& terminal) {
  if (!terminal.object) return;
  // The resting place has to be stored before the shaking starts, since both the shaking and
  // `RePosition` count from it.
  terminal.x = terminal.object->Position().x;
  terminal.trembling = true;
  tween::ScaleTo(*terminal.object, terminal.object->localScale.x * kTrembleGrowth, VibrationTime);
}

// Switches between the resting x and 0.05 beside it at every update. Counting from the stored x
// keeps the node from drifting, and the shared `on` keeps both ends in step.
void Spark::OnUpdate() {
  for (const Terminal* terminal : {&End, &Start}) {
    if (terminal->trembling && terminal->object)
      SetX(*terminal->object, terminal->x + (on ? kTrembleStep : 0));
  }
  on = !on;
}

void Spark::RePosition() {
  for (const Terminal* terminal : {&End, &Start}) {
    // An end that never shook has no stored x, and setting it would throw the node to a wrong
    // place.
    if (!terminal->trembling || !terminal->object) continue;
    SetX(*terminal->object, terminal->x);
    terminal->object->SetScale(1);
  }
}

// Pending tweens and calls go first, so none of them fires into the next use of this pooled spark.
// `RePosition` still needs the ends and therefore runs before they are cleared.
void Spark::OnHidden() {
  tween::Kill(node());
  CancelInvokes();
  RePosition();
  Start = End = {};
  CompleteAction = nullptr;
}

void RainbowConvertEffect::OnCreate() { WorldModule = node().GetAllInChildren<ParticleSystem>(); }

void RainbowConvertEffect::SetInfo(Node& start, Node& end, float time, ColorType colorType,
                                   std::initializer_list<EffectOptions> options, Action onComplete) {
  constexpr float kAfterglow = 0.3f, kDepth = -0.5f;
  Begin(start, end, time, kAfterglow);
  for (const EffectOptions option : options) {
    // `VibrationTime` is both the wait before the shaking and the length of the growth. It is read
    // after `Begin`, which limits it to the flight time.
    if (option == EffectOptions::Vibration_Start) Invoke(VibrationTime, [this] { OnVibration_Start(); });
    if (option == EffectOptions::Vibration_End) Invoke(VibrationTime, [this] { OnVibration_End(); });
  }
  CompleteAction = std::move(onComplete);
  DoMove(kDepth);

  const float frame = static_cast<float>(FrameOf(colorType)) / MatchDefine::MaxColor;
  for (ParticleSystem* system : WorldModule) {
    // `Rnd` lets each particle start anywhere on the sheet; any other colour fixes one frame,
    // given as a fraction.
    system->startFrame = colorType == ColorType::Rnd ? Span(0, 1) : Span(frame);
    system->duration = time;
    system->Play();
  }
}

void RainbowMoveEffect::SetInfo(Node& start, Node& end, float time) {
  constexpr float kDelay = 0.1f, kAfterglow = 1.4f, kDepth = -2;
  Begin(start, end, time, kAfterglow);
  // The move starts late but keeps its full length, so with a `time` of 0.5 it runs from 0.1 to
  // 0.6.
  Invoke(kDelay, [this] {
    DoMove(kDepth);
    auto& tweenScale = node().Require<TweenScale>();
    tweenScale.duration = RunTime;
    tweenScale.Replay();
  });
  // Falls on the arrival, after the `RePosition` that `Begin` scheduled for `time`. The end node
  // is therefore put back only when the spark is hidden.
  Invoke(time + kDelay, [this] { OnVibration(End); });
}

}  // namespace velmorra
