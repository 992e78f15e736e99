#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The amount that floats up from a plant when it yields. It hands itself back to the pool.
class Garden_PlantAddAirLabel final : public Component {
 public:
  /// It rises for the same time whatever the plant's pace: while rain speeds the yields, two or three of one
  /// plant show at once.
  void Init(std::string_view addAir);

 private:
  void OnHidden() override;
};

}  // namespace velmorra
