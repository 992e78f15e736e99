#pragma once

#include "core/data/kinds.h"
#include "engine/scene/component.h"

namespace velmorra {

class DropComp;

/// The arrows over one cell. An arrow is named for the way pieces move, a `DROP_DIR` for the side they come
/// from.
class DropEBoard final : public Component {
 public:
  /// Adds an arrow to those that are shown.
  void SetDropImage(const DropComp& dropComp);
  void DeleteDropImage();
  /// In the order of the stage file. A cell without an arrow is fed from above.
  std::vector<DROP_DIR> DropComps() const;

 private:
  void OnCreate() override { DeleteDropImage(); }
};

}  // namespace velmorra
