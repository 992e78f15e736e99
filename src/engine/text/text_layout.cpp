#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/letters.h"

namespace velmorra {
namespace {

/// A text shrinks to no less than this part of its size.
constexpr float kSmallestShare = 0.3f;
/// Rather than split a word, a wrapped text shrinks as far as this.
constexpr float kSmallestShareForWholeWords = 0.65f;
constexpr float kShrinkStep = 0.97f;
constexpr float kNarrowingStep = 0.98f;
/// Shorter than this part of the widest line, a word alone on the last line looks torn off.
constexpr float kWidowShare = 0.5f;
constexpr std::u32string_view kClauseEnds = U".,:!?…。、，：！？";
/// From the middle of a line down to its baseline, in ems: this centres capitals and digits.
constexpr float kBaselineDrop = 0.37f;
constexpr float kSlack = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// A run of letters, without the spaces at its end; the width is in ems.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

struct Paragraph {
  std::vector<Line> lines;
  float fontSize = 0;
  Vec2 size{0};
  bool splitsWord = false;
};

/// Adds the line that starts at `begin`, and returns where the next one starts: past the text's end if none
/// does.
size_t AddLine(Paragraph& paragraph, std::span<const Letter> letters, size_t begin, float room) {
  Line line{begin, begin};
  Line wholeWords = line;
  size_t wordStart = begin;
  float pen = 0;
  size_t i = begin;
  for (; i < letters.size() && !letters[i].IsLineBreak(); ++i) {
    if (letters[i].startsWord && line.end > begin) {
      wholeWords = line;
      wordStart = i;
    }
    pen += letters[i].glyph.advance + (i > begin ? letters[i].kerning : 0);
    if (letters[i].IsSpace()) continue;
    if (pen > room && line.end > begin) {
      const bool split = wordStart == begin;
      paragraph.splitsWord |= split;
      paragraph.lines.push_back(split ? line : wholeWords);
      return split ? i : wordStart;
    }
    line = {begin, i + 1, pen};
  }
  paragraph.lines.push_back(line);
  return i + 1;
}

Paragraph BreakIntoLines(std::span<const Letter> letters, const TextFormat& format, float fontSize) {
  Paragraph paragraph;
  paragraph.fontSize = fontSize;
  const float room = format.wrap && format.box.x > 0 ? (format.box.x + kSlack / 2) / fontSize : kUnlimited;
  for (size_t next = 0; next <= letters.size();) next = AddLine(paragraph, letters, next, room);

  for (const Line& line : paragraph.lines)
    paragraph.size.x = std::max(paragraph.size.x, line.width * fontSize);
  paragraph.size.y = (1 + format.lineHeight * static_cast<float>(paragraph.lines.size() - 1)) * fontSize;
  return paragraph;
}

bool Fits(Vec2 size, Vec2 box) {
  return (box.x <= 0 || size.x <= box.x + kSlack) && (box.y <= 0 || size.y <= box.y + kSlack);
}

Paragraph ShrinkToFit(std::span<const Letter> letters, const TextFormat& format) {
  for (float share = 1;; share *= kShrinkStep) {
    Paragraph paragraph = BreakIntoLines(letters, format, format.fontSize * share);
    const bool readsWell = !paragraph.splitsWord || share < kSmallestShareForWholeWords;
    if (!format.shrink || share < kSmallestShare || (readsWell && Fits(paragraph.size, format.box))) {
      return paragraph;
    }
  }
}

/// Centred lines look best when they are about equally long, and end where clauses do if that costs no line.
Paragraph Balance(std::vector<Letter> letters, TextFormat format, Paragraph paragraph) {
  const auto tryFor = [&](std::span<const Letter> text) {
    Paragraph trial = BreakIntoLines(text, format, paragraph.fontSize);
    if (trial.splitsWord || trial.lines.size() > paragraph.lines.size()) return false;
    paragraph = std::move(trial);
    return true;
  };

  std::vector<Letter> clauses = letters;
  char32_t last = 0;
  for (Letter& letter : clauses) {
    letter.startsWord &= kClauseEnds.find(last) != kClauseEnds.npos;
    if (!letter.IsSpace()) last = letter.glyph.character;
  }
  if (tryFor(clauses)) letters = std::move(clauses);

  do {
    format.box.x = paragraph.size.x * kNarrowingStep;
  } while (format.box.x > paragraph.fontSize && tryFor(letters));
  return paragraph;
}

/// The last line is one short word, sent there by wrapping at a space.
bool EndsInWidow(std::span<const Letter> letters, const Paragraph& paragraph) {
  const Line& last = paragraph.lines.back();
  if (paragraph.lines.size() < 2 || last.begin == 0 || !letters[last.begin - 1].IsSpace()) return false;
  for (size_t i = last.begin + 1; i < last.end; ++i) {
    if (letters[i].startsWord) return false;
  }
  return last.width * paragraph.fontSize < paragraph.size.x * kWidowShare;
}

/// Lines that are not centred narrow until a word goes down to join a lone last one, if that costs no line.
Paragraph AvoidWidow(std::span<const Letter> letters, TextFormat format, Paragraph paragraph) {
  if (paragraph.splitsWord || !EndsInWidow(letters, paragraph)) return paragraph;
  for (format.box.x = paragraph.size.x * kNarrowingStep; format.box.x > paragraph.fontSize;
       format.box.x *= kNarrowingStep) {
    Paragraph trial = BreakIntoLines(letters, format, paragraph.fontSize);
    if (trial.splitsWord || trial.lines.size() > paragraph.lines.size()) break;
    if (trial.lines.back().begin < paragraph.lines.back().begin) return trial;
  }
  return paragraph;
}

float ShareOnTheLeft(Align align) { return static_cast<float>(align) / 2; }

Rect BoundsOf(Vec2 size, const TextFormat& format) {
  const Vec2 box{format.box.x > 0 ? format.box.x : size.x, format.box.y > 0 ? format.box.y : size.y};
  const Vec2 before{ShareOnTheLeft(format.align), 1 - static_cast<float>(format.verticalAlign) / 2};
  const Vec2 min = -box * format.pivot + (box - size) * before;
  return {min, min + size};
}

void PlaceLine(std::span<const Letter> letters, Vec2 pen, TextLayout& layout) {
  const Vec2 up{0, layout.fontSize};
  for (const Letter& letter : letters) {
    if (&letter != letters.data()) pen.x += letter.kerning * layout.fontSize;
    const Vec2 next = pen + Vec2(letter.glyph.advance * layout.fontSize, 0);
    if (letter.glyph.typeface) {
      Glyph& glyph = layout.glyphs.emplace_back(letter.glyph);
      glyph.corners = {pen, pen + up, next + up, next};
      glyph.baseline = pen.y;
    } else if (!letter.IsSpace()) {
      layout.missing += letter.glyph.character;
    }
    pen = next;
  }
}

}  // namespace

TextLayout LayOut(std::string_view text, const TextFormat& format, FontSource& source) {
  TextLayout layout;
  layout.fontSize = format.fontSize;
  if (text.empty() || format.fontSize <= 0) return layout;

  const std::vector<Letter> letters = SpellOut(text, format, source);
  Paragraph paragraph = ShrinkToFit(letters, format);
  if (format.wrap && format.align == Align::Center && paragraph.lines.size() > 1) {
    paragraph = Balance(letters, format, std::move(paragraph));
  } else if (format.wrap) {
    paragraph = AvoidWidow(letters, format, std::move(paragraph));
  }
  layout.fontSize = paragraph.fontSize;
  layout.lines = static_cast<int>(paragraph.lines.size());
  layout.overflows = !Fits(paragraph.size, format.box);
  layout.bounds = BoundsOf(paragraph.size, format);

  float baseline = layout.bounds.max.y - (0.5f + kBaselineDrop) * layout.fontSize;
  for (const Line& line : paragraph.lines) {
    const float spare = paragraph.size.x - line.width * layout.fontSize;
    const Vec2 pen{layout.bounds.min.x + spare * ShareOnTheLeft(format.align), baseline};
    PlaceLine(std::span(letters).subspan(line.begin, line.end - line.begin), pen, layout);
    baseline -= format.lineHeight * layout.fontSize;
  }
  return layout;
}

}  // namespace velmorra
