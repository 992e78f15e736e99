#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Sprite;
class TweenPosition;

/// Ornaments that fall into place, each at its own pace and in a new order of pictures every time.
class TitleTextAnim final : public Component {
 public:
  void Describe(Fields& f) override;

  std::vector<Sprite*> sprites;
  float tweenDelay = 0;
  float tweenRandomMinDuration = 1;
  float tweenRandomMaxDuration = 3;

 private:
  void OnCreate() override;
  void OnShown() override;
  void SwitchImages();

  std::vector<TweenPosition*> tweens;
};

/// Makes the alpha tween beside it a quick fade-in that starts a little late.
class spriteAlpha final : public Component {
  void OnStart() override;
};

}  // namespace velmorra
