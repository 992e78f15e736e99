#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Two or three clouds that drift across the map, once.
class Cloud final : public Component {
 public:
  void Describe(Fields& f) override { f("cloudlist", cloudlist); }

  std::array<Node*, 3> cloudlist{};
  /// 1 drifts to the right, 0 to the left.
  int dir = 0;
  Vec3 startpos{0};

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// How far it has drifted, and how far it will.
  double nowpos = 0;
  double despos = 700;
  float movegab = 0;
};

}  // namespace velmorra
