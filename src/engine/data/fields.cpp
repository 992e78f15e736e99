/*
 * Carries numbers, vectors, colours and enumerations between C++ values and the `Fields` in hand.
 * The functions serve both directions and ask `Reading()` where the two differ. Numbers inside
 * vectors and enumerations go through the scalar overloads, so the range checks made there hold
 * for them too. A value that does not fit ends in `Fail`, which throws.
 */
#include "engine/data/fields.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace velmorra {
namespace {

/// Carries the first `fewest` to `most` numbers of a vector.
void TransferNumbers(Fields& f, float* numbers, size_t fewest, size_t most) {
  // One number fills x and y only: 2 read into the Vec3 (1, 1, 5) gives (2, 2, 5).
  if (f.Reading() && f.Peek() == Fields::Kind::Number) {
    Transfer(f, numbers[0]);
    numbers[1] = numbers[0];
    return;
  }
  const size_t count = f.BeginList(most);
  if (count < fewest || count > most) f.Fail("has the wrong number of coordinates");
  for (size_t i = 0; i < count; ++i) {
    f.EnterElement(i);
    Transfer(f, numbers[i]);
    f.Leave();
  }
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // With eight digits the alpha is the lowest byte: "#ff880080" gives the colour 0xff8800 and an
  // alpha of 128/255.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

long Byte(float channel) { return std::lround(glm::clamp(channel, 0.f, 1.f) * 255); }

}  // namespace

void Transfer(Fields& f, int& value) {
  int64_t wide = value;
  f.Value(wide);
  // A number that changes on its way through int does not fit: 2^32 would come back as 0.
  if (wide != static_cast<int>(wide)) f.Fail("is out of range");
  value = static_cast<int>(wide);
}

void Transfer(Fields& f, float& value) {
  double wide = value;
  if (!f.Reading()) {
    // 0.1f is written as 0.1, not as the double nearest to it.
    const std::string shortest = fmt::format("{}", value);
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
    return f.Value(wide);
  }
  f.Value(wide);
  // The negated test also refuses NaN, for which the comparison is false.
  if (!(std::abs(wide) <= std::numeric_limits<float>::max())) f.Fail("is out of range");
  value = static_cast<float>(wide);
}

void Transfer(Fields& f, Vec2& value) { TransferNumbers(f, &value.x, 2, 2); }

void Transfer(Fields& f, Vec3& value) { TransferNumbers(f, &value.x, 2, 3); }

void Transfer(Fields& f, Color& value) {
  std::string text;
  if (!f.Reading()) {
    text =
        fmt::format("#{:02x}{:02x}{:02x}{:02x}", Byte(value.r), Byte(value.g), Byte(value.b), Byte(value.a));
    return f.Value(text);
  }
  f.Value(text);
  const std::optional<Color> color = ParseColor(text);
  if (!color) f.Fail("must be a colour such as \"#ff8800\"");
  value = *color;
}

void TransferEnum(Fields& f, int& value, std::span<const EnumMember> members) {
  const bool byName = f.Reading() && f.Peek() != Fields::Kind::Number;
  std::string name;
  if (byName) {
    f.Value(name);
  } else if (f.Reading()) {
    Transfer(f, value);
  }
  for (const EnumMember& member : members) {
    if (byName ? member.name != name : member.value != value) continue;
    value = member.value;
    if (!f.Reading()) f.Value(name = member.name);
    return;
  }
  // While writing, a value that matches no member is written as its number.
  if (!f.Reading()) return Transfer(f, value);
  f.Fail(byName ? fmt::format("unknown name \"{}\"", name) : fmt::format("unknown number {}", value));
}

}  // namespace velmorra
