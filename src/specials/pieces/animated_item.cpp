/*
 * Runs a piece's sprite through frames, either by a single call or again and again while idle.
 */
#include "specials/pieces/animated_item.h"

#include "engine/draw/sprite.h"

namespace velmorra {
namespace {

constexpr float kIdleInterval = 4;

}  // namespace

void AnimatedItem::OnCreate() {
  Item::OnCreate();
  SpriteAnim = &m_SpriteRender->node().Require<FrameAnimation>();
}

void AnimatedItem::Animation_Stop() {
  SpriteAnim->Stop();
  idle_.Stop();
}

void AnimatedItem::Animate(const Frames& frames, bool loop) {
  Animation_Stop();
  SpriteAnim->frames = frames;
  SpriteAnim->loop = loop;
  SpriteAnim->Play();
}

void AnimatedItem::StartIdling(const Frames& frames) {
  // Animate stops the idle routine, so the new one has to start after it. This call also plays the
  // first round, which is why the routine begins by waiting.
  Animate(frames, false);
  idle_ = StartRoutine(Animation_Idle());
}

Routine AnimatedItem::Animation_Idle() {
  while (true) {
    co_await Seconds(kIdleInterval);
    SpriteAnim->Play();
  }
}

}  // namespace velmorra
