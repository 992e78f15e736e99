#pragma once

#include "board/ports.h"
#include "core/base/decimal.h"
#include "core/ports.h"
#include "services/ports.h"
#include "shell/ports.h"
#include "stage/ports.h"

// Ports whose floor is not built yet are connected to these, which do nothing.

namespace velmorra {

class UnbuiltStageCheats final : public StageCheats {
 public:
  bool ShowsLeftMove() const override { return false; }
};

template <class T>
T* Unbuilt() {
  static T port;
  return &port;
}

}  // namespace velmorra
