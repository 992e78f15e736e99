#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/template.h"

namespace velmorra {

class Sprite;

/// What every tutorial draws with: the dim layer and its windows, the speech box, the finger and the arrow.
/// Places are in its own space, which is the screen in UI units from the middle, y up. Whatever stands
/// nearer than `FrontZ` on its layer depth is seen, and pressed, in front of the dim.
class TutorialLayer final : public Component {
 public:
  static constexpr int kNextText = 23;
  static constexpr int kFinishText = 397;
  /// From the finger's middle to its tip.
  static constexpr Vec2 kFingerTip{-11, 57};

  void Describe(Fields& f) override;

  /// Shows the dim at that layer depth.
  void Open(int layerDepth);
  /// Hides everything, and hands the windows back.
  void Clear();
  float FrontZ() const { return node().Position().z - 1; }
  /// Where an object of any camera is seen.
  Vec2 PlaceOf(const Node& object) const;

  /// Slides the speech box in at that height.
  void Say(int textIndex, float height);
  /// Drops the speech box, and waits a moment.
  Routine DropSpeechBox();
  /// The skip button always shows; the next button does when it has a text.
  void ShowButtons(std::optional<int> nextText);

  void AddWindow(const Rect& window);
  void PointArrowAt(const Rect& window, bool fromBelow);
  /// These two put the finger's tip on the places.
  void TapFinger(Vec2 place);
  void SlideFinger(Vec2 from, Vec2 to);
  /// The finger bobs below `place`, or above it and turned over.
  void BobFinger(Vec2 place, bool fromAbove);

 private:
  static void SetButtonPostion(Node& obj, int index);
  static void Bob(Node& pointer, Vec2 place, bool fromAbove);
  void ShowFinger(Vec2 place);

  Node* textBoxTransform = nullptr;
  Node* nextButton = nullptr;
  Node* skipButton = nullptr;
  Node* finger = nullptr;
  Node* arrow = nullptr;
  Node* maskGrid = nullptr;
  const Template* maskTemplate = nullptr;
  std::vector<Lease<Node>> List_Mask;
};

}  // namespace velmorra
