#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/picture.h"

namespace velmorra {

/// Shows a stretch of a tall picture, measured from 0 at its bottom to 1 at its top.
class StripView final : public Widget {
 public:
  void Draw(Painter& painter) override;

  const Picture* strip = nullptr;
  float bottom = 0;
  float height = 1;
};

/// The promotion among the rows. It rests on each image of a strip, and then rolls on to the next.
class Garden_BannerSlot final : public Component {
 public:
  void Describe(Fields& f) override;

  /// Starts again with the first image.
  void Init(Vec3 slotPos);
  void OnSlotClicked();
  int SlotHeight() const { return slotHeight; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void SetBanner();
  void Roll();
  void OpenKOStore() const;
  void OpenStore() const;

  /// For Korean, and for every other language. A strip's last image repeats its first.
  std::array<const Picture*, 2> bannerTextures{};
  StripView* uiTexture = nullptr;
  int slotHeight = 0;

  Action onClick;
  /// The image at rest, or the one that is rolling away.
  int currentBannerIdx = 0;
  bool rolling = false;
  float curWaitingTime = 0;
};

}  // namespace velmorra
