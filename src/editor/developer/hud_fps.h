#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Label;

/// Shows how many pictures a second reach the screen, in the label of its object.
class HUDFPS final : public Component {
 public:
  void Describe(Fields& f) override { f("m_fPrecision", m_fPrecision); }

  /// The seconds between two readings.
  float m_fPrecision = 0.5f;
  float m_fFPS = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Label* text = nullptr;
  /// The host's count of pictures, and its time, at the last reading.
  int64_t m_nFrame = 0;
  double m_fLastFrameTime = 0;
};

}  // namespace velmorra
