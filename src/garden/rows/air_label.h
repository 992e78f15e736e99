#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The amount that floats up from a plant when it yields. It hands itself back to the pool.
class Garden_PlantAddAirLabel final : public Component {
 public:
  void Init(std::string_view addAir);

 private:
  void OnHidden() override;
};

}  // namespace velmorra
