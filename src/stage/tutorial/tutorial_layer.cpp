/*
 * Draws a tutorial page: a dim layer with windows cut into it, a speech box that slides in and
 * drops out, two buttons, and a finger and an arrow that move in endless tweens. Open clears what
 * an earlier page left and shows the layer, after which the caller adds windows, text and pointers
 * in the layer's own space. The windows come from the object pool and are held in List_Mask until
 * Clear gives them back. Clear also kills the tweens, which would otherwise run on.
 */
#include "stage/tutorial/tutorial_layer.h"

#include "core/pool/object_pool.h"
#include "engine/draw/camera.h"
#include "engine/draw/layer.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"
#include "shell/display/ui_mask.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kBoxOffLeft = -700;
constexpr float kBoxOffBottom = -800;
constexpr float kBoxInSeconds = 0.15f;
constexpr float kBoxOutSeconds = 0.1f;
constexpr float kPageEndSeconds = 0.2f;

enum ButtonPlace { kSkipAlone = -1, kNext, kSkipBesideNext };

constexpr float kPointerGap = 50;
constexpr float kBobDistance = 20;
constexpr float kBobSeconds = 0.4f;
constexpr float kSlideSeconds = 1;
constexpr float kFingerFadeSeconds = 0.2f;
/// How far `ui/mask_frame` reaches out of the window that it rings.
constexpr float kRimWidth = 9;

// Keeps the object's z, so moving it does not change what it stands in front of.
void Place(Node& object, Vec2 place) { object.localPosition = {place, object.localPosition.z}; }

}  // namespace

void TutorialLayer::Describe(Fields& f) {
  f("textBoxTransform", textBoxTransform)("nextButton", nextButton)("skipButton", skipButton);
  f("finger", finger)("arrow", arrow)("maskGrid", maskGrid)("maskTemplate", maskTemplate);
}

void TutorialLayer::Open(int layerDepth) {
  Clear();
  node().Require<Layer>().depth = layerDepth;
  node().Show();
  PlaySound("popup");
}

void TutorialLayer::Clear() {
  node().Hide();
  tween::Kill(*textBoxTransform);
  for (Node* part : {nextButton, skipButton, finger, arrow}) {
    tween::Kill(*part);
    part->Hide();
  }
  // The list is emptied before the windows go back, so a second Clear finds nothing to restore. A
  // lease that no longer holds its node is skipped.
  for (const Lease<Node>& window : std::exchange(List_Mask, {})) {
    if (window) ObjectPool::Instance->Restore(*window);
  }
}

Vec2 TutorialLayer::PlaceOf(const Node& object) const {
  // The position passes from the object's camera to this layer's camera, and then into the layer's
  // local space.
  return node().ToLocal(Camera::Of(node())->From(*Camera::Of(object), object.Position()));
}

void TutorialLayer::Say(int textIndex, float height) {
  textBoxTransform->GetInChildren<Label>()->SetText(Localized(textIndex));
  // The box starts off the left side at its final height, because the tween moves x alone.
  Place(*textBoxTransform, {kBoxOffLeft, height});
  tween::LocalMoveX(*textBoxTransform, 0, kBoxInSeconds).SetEase(Ease::OutSine);
}

Routine TutorialLayer::DropSpeechBox() {
  tween::LocalMoveY(*textBoxTransform, kBoxOffBottom, kBoxOutSeconds).SetEase(Ease::Linear);
  // The drop takes 0.1 seconds and the wait 0.2, so the caller goes on 0.1 seconds after the box
  // is down.
  co_await Seconds(kPageEndSeconds);
}

void TutorialLayer::ShowButtons(std::optional<int> nextText) {
  nextButton->SetActive(nextText.has_value());
  if (nextText) nextButton->GetInChildren<Label>()->SetText(Localized(*nextText));
  SetButtonPostion(*nextButton, kNext);
  skipButton->Show();
  SetButtonPostion(*skipButton, nextText ? kSkipBesideNext : kSkipAlone);
}

void TutorialLayer::SetButtonPostion(Node& obj, int index) {
  // The next button stands at 120 with skip at -150 beside it; a lone skip button stands in the
  // middle, at 0.
  obj.localPosition = {index == kNext ? 120 : index == kSkipBesideNext ? -150 : 0, -62, 0};
}

void TutorialLayer::AddWindow(const Rect& window) {
  UIMask& mask = ObjectPool::Instance->GetObject<UIMask>(maskTemplate, maskGrid);
  // The mask is placed by its window's lower left corner, while the rim below is placed by its
  // middle, half the size further in.
  mask.node().localPosition = {window.min, 0};
  mask.size = window.Size();
  mask.Build();
  // The windows cut each other's rims, which leaves one outline round them all.
  Sprite& rim = mask.Child<Sprite>("Rim");
  // The rim reaches out on both sides: a window 70.3 wide gets a rim of 88.3.
  rim.size = mask.size + 2 * kRimWidth;
  Place(rim.node(), mask.size / 2.f);
  List_Mask.emplace_back(&mask.node());
}

void TutorialLayer::PointArrowAt(const Rect& window, bool fromBelow) {
  Bob(*arrow, {window.Centre().x, fromBelow ? window.min.y : window.max.y}, !fromBelow);
}

void TutorialLayer::BobFinger(Vec2 place, bool fromAbove) {
  ShowFinger(place);
  Bob(*finger, place, fromAbove);
}

// With `place` at y 100, a pointer from above is turned over, starts at 150 and swings to 170 and
// back; one from below swings between 50 and 30.
void TutorialLayer::Bob(Node& pointer, Vec2 place, bool fromAbove) {
  const float away = fromAbove ? 1 : -1;
  pointer.Show();
  pointer.localRotation = fromAbove ? 180 : 0;
  Place(pointer, place + Vec2(0, away * kPointerGap));
  // Without this, an earlier endless bob would go on moving the same pointer.
  tween::Kill(pointer);
  tween::LocalMoveY(pointer, pointer.localPosition.y + away * kBobDistance, kBobSeconds)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

// Alpha and rotation are set anew because a slide fades the finger and a bob may have turned it
// over.
void TutorialLayer::ShowFinger(Vec2 place) {
  finger->Show();
  finger->alpha = 1;
  finger->localRotation = 0;
  Place(*finger, place - kFingerTip);
}

void TutorialLayer::TapFinger(Vec2 place) { ShowFinger(place); }

void TutorialLayer::SlideFinger(Vec2 from, Vec2 to) {
  ShowFinger(from);
  // The finger travels in the first second and fades in the next 0.2: at 0.5 it is halfway, at 1.1
  // it rests on `to` with alpha 0.5.
  const auto pose = [this, from, to](float time) {
    Place(*finger, Lerp(from, to, std::min(time / kSlideSeconds, 1.f)) - kFingerTip);
    finger->alpha = 1 - std::max(0.f, time - kSlideSeconds) / kFingerFadeSeconds;
  };
  constexpr float kRound = kSlideSeconds + kFingerFadeSeconds;
  // The value runs evenly from 0 to 1.2 in 1.2 seconds, so `pose` can take it as the time since
  // the round began.
  tween::Value(*finger, 0, kRound, kRound, pose).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

}  // namespace velmorra
