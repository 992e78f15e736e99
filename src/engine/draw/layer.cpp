/*
 * Moves a subtree's layers together, which keeps their order among themselves.
 */
#include "engine/draw/layer.h"

namespace velmorra {

void Layer::ShiftDepths(Node& root, int change) {
  for (Layer* layer : root.GetAllInChildren<Layer>()) layer->depth += change;
}

}  // namespace velmorra
