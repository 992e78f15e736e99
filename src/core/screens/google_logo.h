#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The intro scene: plays the opening movie and moves on to the logos.
class GoogleLogo final : public Component {
 private:
  void OnStart() override;
  void OnUpdate() override;

  double Starttime = 0;
};

}  // namespace velmorra
