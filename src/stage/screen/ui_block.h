#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Sprite;

/// Darkens the screen above and below the board while the player picks a cell.
class UIBlock final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void OnShown() override;

  Sprite* Top_spr = nullptr;
  Sprite* Bottom_spr = nullptr;
};

}  // namespace velmorra
