#pragma once

#include "engine/scene/component.h"

namespace velmorra {

enum class LoadingType { Circle, Icon };

/// The overlay that covers the screen while the game waits for an outside service.
class Loading final : public Component {
 public:
  static inline Loading*& Instance = PerScene<Loading*>();

  void Describe(Fields& f) override { f("root", root)("loading1", loading1)("loading2", loading2); }
  void SetShow(bool v, LoadingType type = LoadingType::Circle);

  bool m_isShow = false;

 private:
  void OnCreate() override { Instance = this; }

  Node* root = nullptr;
  Node* loading1 = nullptr;
  Node* loading2 = nullptr;
};

}  // namespace velmorra
