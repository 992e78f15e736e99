#pragma once

#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace velmorra {

class Label;

/// Bends the label beside it along a curve.
class ArchedText final : public Component {
 public:
  void Describe(Fields& f) override { f("vertexCurve", vertexCurve)("curveScale", curveScale); }

  /// From the text's left end, 0, to its right end, 1.
  Curve vertexCurve{{0, 0}, {0.5f, 0.25f}, {1, 0}};
  float curveScale = 100;

  void UpdateCurveMesh();

 private:
  void OnCreate() override;
  void OnShown() override { UpdateCurveMesh(); }
  void OnHidden() override;
  void OnLateUpdate() override;

  Label* textComponent = nullptr;
};

/// A pooled set of praise words, of which one shows for a moment.
class Text_Ani final : public Component {
 public:
  void Describe(Fields& f) override { f("text_ArchedText", text_ArchedText); }

  std::vector<ArchedText*> text_ArchedText;

  void SetTextAni(int index);

 private:
  void OnHidden() override { CancelInvokes(); }
};

}  // namespace velmorra
