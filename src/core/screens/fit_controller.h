#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Scales the portrait layout below it to the screen's width, or on the listed shapes of screen to its
/// height.
class FitController final : public Component {
 public:
  void Describe(Fields& f) override { f("m_ListPPI_Ratio", m_ListPPI_Ratio); }

 private:
  void OnCreate() override;

  /// Width and height.
  std::vector<Vec2> m_ListPPI_Ratio;
};

}  // namespace velmorra
