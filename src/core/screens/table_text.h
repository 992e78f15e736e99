#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Fills the label on its object from the text table whenever it is shown.
class TableText final : public Component {
 public:
  void Describe(Fields& f) override { f("index", index); }

  int index = 0;

 private:
  void OnShown() override;
};

}  // namespace velmorra
