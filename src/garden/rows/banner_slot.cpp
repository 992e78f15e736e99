/*
 * Shows one picture at a time from a vertical strip of three and scrolls to the next after each
 * wait. OnLateUpdate either counts the waiting time or moves the view, and the rolling flag tells
 * which. The strip and the link both depend on the language found at Init, which has to run before
 * a click can lead anywhere.
 */
#include "garden/rows/banner_slot.h"

#include "core/base/debug.h"
#include "core/settings.h"
#include "engine/draw/painter.h"
#include "engine/ui/button.h"
#include "garden/shortcuts.h"
#include "shell/options/links.h"

namespace velmorra {
namespace {

constexpr int kImageCount = 3;
constexpr float kImageRatio = 1.f / kImageCount;
/// In strips a second.
constexpr float kScrollSpeed = 0.3f;
constexpr float kWaitingTime = 5;

// Height of a picture's lower edge, measured from the foot of the strip: 2/3 for image 0, 1/3 for
// image 1 and 0 for image 2.
constexpr float BottomOf(int image) { return (kImageCount - 1 - image) * kImageRatio; }

}  // namespace

void StripView::Draw(Painter& painter) {
  if (!strip) return;
  Rect uv = strip->uv;
  // Texture coordinates run downwards here while bottom counts upwards, so the ends are swapped.
  // With a strip from 0 to 1 and bottom at 2/3, the top third from 0 to 1/3 is drawn.
  uv.min.y = Lerp(strip->uv.max.y, strip->uv.min.y, bottom + height);
  uv.max.y = Lerp(strip->uv.max.y, strip->uv.min.y, bottom);
  painter.Draw(*strip->texture, Bounds(), uv);
}

void Garden_BannerSlot::Describe(Fields& f) {
  f("bannerTextures", bannerTextures)("uiTexture", uiTexture)("slotHeight", slotHeight);
}

void Garden_BannerSlot::OnCreate() {
  OnClick(*this, "Banner", [this] { OnSlotClicked(); });
}

void Garden_BannerSlot::Init(Vec3 slotPos) {
  currentBannerIdx = 0;
  uiTexture->height = kImageRatio;
  uiTexture->bottom = BottomOf(0);
  SetBanner();
  node().localPosition = slotPos;
}

void Garden_BannerSlot::SetBanner() {
  const bool korean = IsKorean();
  uiTexture->strip = bannerTextures[korean ? 0 : 1];
  onClick = [this, korean] { korean ? OpenKOStore() : OpenStore(); };
}

void Garden_BannerSlot::OnLateUpdate() {
  if (rolling) return Roll();
  curWaitingTime += Time::Delta();
  rolling = curWaitingTime > kWaitingTime;
  if (rolling) curWaitingTime = 0;
}

void Garden_BannerSlot::Roll() {
  uiTexture->bottom -= kScrollSpeed * Time::Delta();
  // The index changes only when the roll is over, so a click during it still counts for the
  // picture that is leaving.
  if (uiTexture->bottom > BottomOf(currentBannerIdx + 1)) return;
  // The index takes only the values 0 and 1. After rolling from image 1 to image 2 the view jumps
  // back to image 0, which goes unnoticed only if the last picture looks like the first.
  currentBannerIdx = (currentBannerIdx + 1) % (kImageCount - 1);
  uiTexture->bottom = BottomOf(currentBannerIdx);
  rolling = false;
}

void Garden_BannerSlot::OnSlotClicked() {
  Debug::Log("Click");
  if (!onClick) return;
  onClick();
  Analytics().LogEvent_GardenBannerClicked(currentBannerIdx);
}

void Garden_BannerSlot::OpenKOStore() const { OpenLink(Settings::Current().links.gardenBannerKorean); }

void Garden_BannerSlot::OpenStore() const {
  OpenLink(Settings::Current().links.gardenBanners[currentBannerIdx]);
}

}  // namespace velmorra
