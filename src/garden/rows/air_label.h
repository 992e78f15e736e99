#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The amount that floats up from a plant when it yields. It hands itself back to the pool.
class Garden_PlantAddAirLabel final : public Component {
 public:
  /// `untilNext` is the time to the plant's next yield: the label is gone by then, so that two never
  /// stack up while rain speeds the yields.
  void Init(std::string_view addAir, float untilNext);

 private:
  void OnHidden() override;
};

}  // namespace velmorra
