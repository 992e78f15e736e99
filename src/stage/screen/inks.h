#pragma once

#include "core/data/kinds.h"
#include "engine/base/math.h"

namespace velmorra {

/// The colour of a text, and the darker one of its outline or of the foot of its gradient.
struct Ink {
  Color text;
  Color effect;
};

namespace inks {

constexpr Ink _orange{Color::Hex(0xff7d00), Color::Hex(0x7d3c00)};
constexpr Ink _red{Color::Hex(0xff2828), Color::Hex(0x7d1414)};
constexpr Ink _yellow{Color::Hex(0xffff00), Color::Hex(0x7d7d00)};
constexpr Ink _purple{Color::Hex(0xff00ff), Color::Hex(0x7d007d)};
constexpr Ink _blue{Color::Hex(0x00a0ff), Color::Hex(0x00507d)};
constexpr Ink _green{Color::Hex(0x10e410), Color::Hex(0x087208)};
constexpr Ink _white{kWhite, Color::Hex(0x383a3a)};

}  // namespace inks

constexpr Ink InkOf(ColorType color) {
  switch (color) {
    case ColorType::RED:
      return inks::_red;
    case ColorType::YELLOW:
      return inks::_yellow;
    case ColorType::GREEN:
      return inks::_green;
    case ColorType::BLUE:
      return inks::_blue;
    case ColorType::PURPLE:
      return inks::_purple;
    case ColorType::ORANGE:
      return inks::_orange;
    default:
      return inks::_white;
  }
}

}  // namespace velmorra
