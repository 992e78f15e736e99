#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Marks a card as an ad, in the player's language.
class AdMark final : public Component {
  void OnShown() override;
};

}  // namespace velmorra
