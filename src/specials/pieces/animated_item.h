#pragma once

#include "board/pieces/item.h"

namespace velmorra {

class FrameAnimation;

/// A piece whose sprite runs through frames.
class AnimatedItem : public Item {
 public:
  using Frames = std::vector<const Picture*>;

  void Animation_Stop();

 protected:
  void OnCreate() override;
  /// Plays the frames once every few seconds, until another animation begins.
  void StartIdling(const Frames& frames);
  void Animate(const Frames& frames, bool loop);

  FrameAnimation* SpriteAnim = nullptr;

 private:
  Routine Animation_Idle();

  RoutineHandle idle_;
};

}  // namespace velmorra
