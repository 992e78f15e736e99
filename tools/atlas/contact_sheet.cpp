/*
 * Lays out the chosen sprites first and draws them afterwards, because the sheet's height is known
 * only once the last row is placed. Each Entry points into the bundle, which has to outlive the
 * list.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <regex>

#include "picture.h"

namespace atlas {
namespace {

constexpr int kGap = 8;
constexpr int kFontSize = 12;
constexpr int kLetterWidth = 7;
constexpr int kLabelHeight = 16;

struct Entry {
  const Drawing* drawing;
  Size size;
  int x, y;
};

std::vector<Entry> FlowIntoRows(const Bundle& bundle, const SheetOptions& options) {
  const std::regex wanted(options.match);
  std::vector<Entry> entries;
  int x = kGap, y = kGap, row_height = 0;
  for (const Drawing& drawing : bundle.sprites) {
    if (!std::regex_search(drawing.name, wanted)) continue;
    // The zoom gives way for a wide drawing, so that it fits between the side gaps: 2000 units on
    // a sheet of 1800 pixels get 1784 / 2000 = 0.892.
    const Size size = PixelSize(drawing, std::min(options.zoom, (options.width - 2 * kGap) / drawing.width));
    // The wider of sprite and label sets the step; a name of 20 letters counts as 140 pixels.
    const int width = std::max<int>(size.width, drawing.name.size() * kLetterWidth);
    if (x + width > options.width) {
      y += row_height + kGap;
      x = kGap;
      row_height = 0;
    }
    entries.push_back({&drawing, size, x, y});
    x += width + kGap;
    row_height = std::max(row_height, size.height + kLabelHeight);
  }
  return entries;
}

void Fill(cairo_t* pen, unsigned rgb, cairo_operator_t blend) {
  cairo_set_operator(pen, blend);
  cairo_set_source_rgb(pen, (rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0);
  cairo_paint(pen);
}

void Label(cairo_t* pen, const Entry& entry, unsigned background) {
  // Green stands in for brightness: a background with green 0x4a is below 0x90 and gets white ink.
  const double ink = (background >> 8 & 0xff) < 0x90 ? 1 : 0;
  cairo_set_font_size(pen, kFontSize);
  cairo_set_source_rgb(pen, ink, ink, ink);
  cairo_move_to(pen, entry.x, entry.y + entry.size.height + kFontSize);
  cairo_show_text(pen, entry.drawing->name.c_str());
  // Text leaves a current point behind, which the next drawing must not inherit.
  cairo_new_path(pen);
}

}  // namespace

void WriteContactSheet(const Bundle& bundle, const SheetOptions& options, const std::filesystem::path& file) {
  const std::vector<Entry> entries = FlowIntoRows(bundle, options);
  int bottom = 0;
  for (const Entry& entry : entries) bottom = std::max(bottom, entry.y + entry.size.height + kLabelHeight);

  Picture sheet({options.width, bottom + kGap});
  Fill(sheet.pen(), options.background, CAIRO_OPERATOR_OVER);
  for (const Entry& entry : entries) {
    sheet.Draw(*entry.drawing, entry.size, entry.x, entry.y);
    Label(sheet.pen(), entry, options.background);
  }
  // Black has no saturation, and this operator takes only that from the source, so everything
  // drawn so far turns grey, labels included.
  if (options.grey) Fill(sheet.pen(), 0x000000, CAIRO_OPERATOR_HSL_SATURATION);
  // Made absolute because a bare file name has an empty parent path.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  sheet.Save(file);
}

}  // namespace atlas
