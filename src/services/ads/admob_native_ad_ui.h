#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Canvas;
class Label;
class Sprite;

/// The widgets that show a native ad in the result popup: the root of the template "UI/Kit/NativeAd".
class Admob_NativeAdUI final : public Component {
 public:
  void Describe(Fields& f) override;
  /// Gives a canvas that has no camera the UI's.
  void Init();

  Label* headline = nullptr;
  Label* callToAction = nullptr;
  Label* body = nullptr;
  /// Only the first is filled.
  std::vector<Sprite*> images;
  Sprite* choices = nullptr;
  /// Null when the popup's canvas draws the widgets.
  Canvas* canvas = nullptr;
};

}  // namespace velmorra
