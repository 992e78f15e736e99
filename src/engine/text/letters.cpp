/*
 * Turns text into letters with typefaces, advances, kerning and places where a line may begin.
 * SpellOut walks the decoded characters, takes out colour tags, and has Join compare a letter with
 * the one before it. A second pass then withdraws breaks after short words that belong to the
 * next. The lines themselves are chosen later, by the layout, which reads startsWord.
 */
#include "engine/text/letters.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/text/font_source.h"
#include "engine/text/utf8.h"

namespace velmorra {
namespace {

constexpr float kSpaceAdvance = 0.3f;
constexpr float kWideAdvance = 1;
constexpr char32_t kWideSpace = 0x3000;

constexpr std::u32string_view kSpaces = U" \t\u00a0\u202f\u3000";
// Leaves out the two no-break spaces of kSpaces, which therefore allow no break of their own.
constexpr std::u32string_view kBreakingSpaces = U" \t\u3000";
constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}»’”…、。々〉》」』】〕〜・ー！％），．：；？］｝～ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndsLine = U"([{«‘“〈《「『【〔（［｛";

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"white", 0xffffff}, {"black", 0x000000}, {"red", 0xff0000},
    {"green", 0x00c000}, {"blue", 0x0000ff},  {"yellow", 0xffff00},
};

bool IsOneOf(char32_t character, std::u32string_view set) { return set.find(character) != set.npos; }

/// Chinese and Japanese, which have no spaces to break at. Korean has.
bool BreaksAnywhere(char32_t c) {
  // Hangul syllables start at U+AC00, outside these ranges.
  return (c >= 0x2e80 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xff00 && c <= 0xff9f);
}

bool IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゟ'; }

/// Japanese reads best in whole phrases: a word, and the hiragana that follow it.
bool StartsJapanesePhrase(char32_t before, char32_t after) {
  // In "本を読む" the only break is after を: 読む holds together because a phrase cannot end on a kanji
  // that hiragana follow.
  if (IsOneOf(before, U"、。！？…：・を") || IsOneOf(before, kBreakingSpaces)) return true;
  return IsHiragana(before) && !IsHiragana(after) && !IsOneOf(before, U"おごっ");
}

bool MayBreakBetween(char32_t before, char32_t after, std::string_view language) {
  // These refusals come before any language's rule. A space stays with the line before, where
  // AddLine leaves it out of the width.
  if (IsOneOf(after, kSpaces) || IsOneOf(after, kNeverStartsLine) || IsOneOf(before, kNeverEndsLine))
    return false;
  if (language == "ja") return StartsJapanesePhrase(before, after);
  // A French hyphen ties a verb to its pronoun.
  const bool hyphenated = before == '-' && after > '9' && language != "fr";
  // Digits do not sort above '9', so "10-20" stays whole while "well-known" may break after its
  // hyphen.
  return IsOneOf(before, kBreakingSpaces) || hyphenated || BreaksAnywhere(before) || BreaksAnywhere(after);
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kColorNames) {
    if (name == text) return Color::Hex(rgb);
  }
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so "#12zz00" is refused.
  if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgb);
}

/// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::u32string_view& text, std::optional<Color>& color) {
  constexpr std::string_view kOpen = "<color=";
  if (text.front() != '<') return false;
  const size_t end = text.find('>');
  if (end == text.npos) return false;

  const std::string tag = EncodeUtf8(text.substr(0, end));
  const auto opened = tag.starts_with(kOpen) ? ParseColor(tag.substr(kOpen.size())) : std::nullopt;
  // The tag is held without its '>', hence "</color". Anything else, such as an unknown colour,
  // stays in the text and is shown as written.
  if (!opened && tag != "</color") return false;
  // Tags do not nest: a closing one clears the colour, whatever was set before the last opening.
  color = opened;
  text.remove_prefix(end + 1);
  return true;
}

void ChooseTypeface(Glyph& glyph, const Font& font, std::string_view language, FontSource& source) {
  for (const Font::Face& face : font.faces) {
    if (!face.language.empty() && face.language != language) continue;
    Typeface* typeface = source.Find(face.family);
    if (!typeface || !typeface->Has(glyph.character)) continue;
    glyph.typeface = typeface;
    glyph.weight = face.weight;
    glyph.advance = typeface->Advance(glyph.character) + face.weight;
    return;
  }
  // No face has the character, so it keeps a gap one em wide and PlaceLine lists it in `missing`.
  glyph.advance = kWideAdvance;
}

bool IsCyrillic(char32_t c) { return c >= 0x400 && c <= 0x4ff; }

/// The word that ends before `end`, not counting the spaces between.
std::span<const Letter> WordBefore(std::span<const Letter> letters, size_t end) {
  while (end > 0 && letters[end - 1].IsSpace()) --end;
  // A line break also ends the search, so the first word of a line has an empty word before it.
  size_t begin = end;
  while (begin > 0 && !letters[begin - 1].IsSpace() && !letters[begin - 1].IsLineBreak()) --begin;
  return letters.subspan(begin, end - begin);
}

/// A lone letter before a hyphen belongs to what follows ("L-shape"), and Russian never leaves a word of
/// one or two letters ("в", "на", "не") at the end of a line.
bool KeepsToTheNextWord(std::span<const Letter> word, std::string_view language) {
  // At the "s" of "L-shape" the word before is "L-", so the break after the hyphen is withdrawn.
  if (word.size() == 2 && word[1].glyph.character == '-') return true;
  return language == "ru" && !word.empty() && word.size() <= 2 &&
         std::ranges::all_of(word, [](const Letter& letter) { return IsCyrillic(letter.glyph.character); });
}

void Join(const Glyph& before, Letter& letter, std::string_view language) {
  const Glyph& glyph = letter.glyph;
  letter.startsWord = MayBreakBetween(before.character, glyph.character, language);
  // Kerning is defined within one typeface; spaces have none, so they take no kerning.
  if (glyph.typeface && glyph.typeface == before.typeface) {
    letter.kerning = glyph.typeface->Kerning(before.character, glyph.character);
  }
}

}  // namespace

bool Letter::IsSpace() const { return IsOneOf(glyph.character, kSpaces); }

std::vector<Letter> SpellOut(std::string_view text, const TextFormat& format, FontSource& source) {
  const Font& font = format.font ? *format.font : Font::Default();
  const std::u32string characters = DecodeUtf8(text);
  std::vector<Letter> letters;
  std::optional<Color> color;
  for (std::u32string_view rest = characters; !rest.empty();) {
    // A tag adds no letter, so the characters on either side of it are still joined as neighbours.
    if (format.markup && TakeTag(rest, color)) continue;
    Letter letter;
    letter.glyph.character = rest.front();
    letter.glyph.color = color;
    rest.remove_prefix(1);

    // Dropped, so that "\r\n" counts as one line break.
    if (letter.glyph.character == '\r') continue;
    if (letter.IsSpace()) {
      letter.glyph.advance = letter.glyph.character == kWideSpace ? kWideAdvance : kSpaceAdvance;
    } else if (!letter.IsLineBreak()) {
      ChooseTypeface(letter.glyph, font, format.language, source);
    }
    if (!letters.empty()) Join(letters.back().glyph, letter, format.language);
    letters.push_back(letter);
  }
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].startsWord && KeepsToTheNextWord(WordBefore(letters, i), format.language))
      letters[i].startsWord = false;
  }
  return letters;
}

}  // namespace velmorra
