#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"

namespace velmorra {

VELMORRA_ENUM(Fill, None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise);

/// Draws a picture, on the board or in the UI. One with a border is sliced when it is given a size.
///
///     "Sprite": {"picture": "ui/panel", "size": [520, 640]}
///     "Sprite": {"picture": "board/normal_red", "unit": "World"}
class Sprite : public Widget {
 public:
  /// What a local unit is, for a sprite that takes its size from its picture.
  VELMORRA_MEMBER_ENUM(Unit, UI, World);
  /// A board cell is 0.72 world units and 70.3 UI units.
  static constexpr float kWorldPerUI = 0.72f / 70.3f;

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;
  /// The picture's own size while `size` is 0.
  Vec2 Size() const override;

  /// "atlas/name", or a bare name in the atlas of the present picture. A missing one logs an error.
  void SetPicture(std::string_view name);
  /// Gives the sprite its picture's own size.
  void MakePixelPerfect() { size = Vec2(0); }

  /// Null draws nothing, unless the sprite is `flat`.
  const Picture* picture = nullptr;
  /// Without a picture, fills its rectangle with its colour.
  bool flat = false;
  Unit unit = Unit::UI;
  /// Shrinks the picture to fit `size` without distortion.
  bool keepAspect = false;
  bool flipX = false;
  bool flipY = false;
  /// Shows only `fillAmount` of the sprite.
  Fill fill = Fill::None;
  float fillAmount = 1;
};

/// Runs the sprite of its object through pictures, from the first each time it is shown.
class FrameAnimation : public Component {
 public:
  void Describe(Fields& f) override;

  /// From the first frame.
  void Play();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  std::vector<const Picture*> frames;
  float framesPerSecond = 12;
  bool loop = true;
  bool playOnShow = true;

 private:
  void OnShown() override;
  void OnUpdate() override;
  void ShowFrame(size_t index);

  float time_ = 0;
  bool playing_ = false;
};

}  // namespace velmorra
