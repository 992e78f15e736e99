/*
 * Turns UTF-8 bytes into code points and back. Decoding eats the view from the front, one
 * character a step, and each step removes at least one byte, so it ends on any input.
 */
#include "engine/text/utf8.h"

#include <bit>
#include <cstdint>

namespace velmorra {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;

/// How many bytes follow the first.
int TrailLength(char32_t character) {
  // U+20AC passes the first two tests of three, so two bytes follow its first.
  return (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const int trail = std::countl_one(lead) - 1;
  if (trail < 1 || trail > 3) return kReplacement;
  char32_t character = lead & (0x3f >> trail);
  for (int i = 0; i < trail; ++i) {
    // The byte that does not fit stays in the view and starts the next character, so E2 41 gives
    // U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Overlong forms end here: C0 80 yields 0, which needs no trail byte though one was read.
  return TrailLength(character) == trail && character <= kLastCharacter ? character : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr uint8_t kLeads[] = {0x00, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (const char32_t character : characters) {
    int trail = TrailLength(character);
    text += static_cast<char>(kLeads[trail] | character >> 6 * trail);
    while (trail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * trail & 0x3f));
  }
  return text;
}

}  // namespace velmorra
