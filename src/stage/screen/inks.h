#pragma once

#include "core/data/kinds.h"
#include "engine/base/math.h"

namespace velmorra {

/// The colour of a text, and the darker one of its outline or of the foot of its gradient.
struct Ink {
  Color text;
  Color effect;
};

constexpr Ink InkOf(ColorType color) {
  switch (color) {
    case ColorType::RED:
      return {Color::Hex(0xff2828), Color::Hex(0x7d1414)};
    case ColorType::YELLOW:
      return {Color::Hex(0xffff00), Color::Hex(0x7d7d00)};
    case ColorType::GREEN:
      return {Color::Hex(0x10e410), Color::Hex(0x087208)};
    case ColorType::BLUE:
      return {Color::Hex(0x00a0ff), Color::Hex(0x00507d)};
    case ColorType::PURPLE:
      return {Color::Hex(0xff00ff), Color::Hex(0x7d007d)};
    case ColorType::ORANGE:
      return {Color::Hex(0xff7d00), Color::Hex(0x7d3c00)};
    default:
      return {kWhite, Color::Hex(0x383a3a)};
  }
}

}  // namespace velmorra
