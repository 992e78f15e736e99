/*
 * Registers the fields that graphics share; the widget's list extends the base one.
 */
#include "engine/draw/graphic.h"

namespace velmorra {

void Graphic::Describe(Fields& f) {
  f("color", color)("depth", depth)("additive", additive)("masked", masked);
}

void Widget::Describe(Fields& f) {
  Graphic::Describe(f);
  f("size", size)("pivot", pivot);
}

}  // namespace velmorra
