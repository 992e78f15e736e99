/*
 * Turns a bundle of drawings into page images and a JSON index that says where each sprite lies.
 * LayOut sizes a box for each sprite and has the boxes packed; DrawPage and Index then read the
 * same Packing, whose places run parallel to the bundle's sprites, so neither list may be
 * reordered in between. Box corners include the margin, while the index gives the corner of the
 * sprite itself.
 */
#include "atlas.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "packing.h"
#include "picture.h"

namespace atlas {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kPageSide = 2048;
// Repeated edge pixels round each sprite, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;
constexpr Size kIconSize{256, 256};
// A dense page gets a copy with one pixel to a UI unit, which is all that a small window needs to read.
constexpr std::string_view kCoarseSuffix = "_1x";
// A page is read on as many threads as it has bands: a band of a full page inflates in about a sixth of the
// time of the page.
constexpr int kBandRows = 256;

// A sprite alone on its page has no neighbour to bleed in from.
int Margin(const Bundle& bundle) { return bundle.separate ? 0 : kMargin; }

std::string PageFile(const Bundle& bundle, size_t page, std::string_view suffix = "") {
  return fmt::format("Atlas/{}_{}{}.png", bundle.name, page, suffix);
}

Packing LayOut(const Bundle& bundle) {
  std::vector<Size> boxes;
  for (const Drawing& drawing : bundle.sprites) {
    const Size size = PixelSize(drawing, bundle.scale);
    // The margin goes on both sides: a sprite of 200 x 100 pixels takes a box of 204 x 104.
    const Size box{size.width + 2 * Margin(bundle), size.height + 2 * Margin(bundle)};
    // Checked here because Pack would never find room for a larger box.
    if (std::max(box.width, box.height) > kPageSide) {
      throw std::runtime_error(fmt::format("{}/{} needs {} x {} pixels, more than a page of {}", bundle.name,
                                           drawing.name, box.width, box.height, kPageSide));
    }
    boxes.push_back(box);
  }
  return bundle.separate ? PackSeparately(boxes) : Pack(boxes, kPageSide);
}

Picture DrawPage(const Bundle& bundle, const Packing& packing, int page) {
  Picture picture(packing.pages[page]);
  const int margin = Margin(bundle);
  for (size_t i = 0; i < bundle.sprites.size(); ++i) {
    const Place& place = packing.places[i];
    if (place.page != page) continue;
    const Size size = PixelSize(bundle.sprites[i], bundle.scale);
    Picture sprite(size);
    sprite.Draw(bundle.sprites[i], size);
    picture.PasteExtruded(sprite, place.x + margin, place.y + margin, margin);
  }
  return picture;
}

Json SpriteEntry(const Bundle& bundle, const Drawing& drawing, Place place) {
  const Size size = PixelSize(drawing, bundle.scale);
  Json border;
  for (const double side : drawing.border) border.push_back(std::lround(side * bundle.scale));
  return {{"page", place.page},
          {"x", place.x + Margin(bundle)},
          {"y", place.y + Margin(bundle)},
          {"w", size.width},
          {"h", size.height},
          {"border", border}};
}

Json Index(const Bundle& bundle, const Packing& packing) {
  // The empty array and object keep a bundle without sprites from writing null, and the ordered
  // type keeps the sprites in bundle order.
  Json index{{"scale", bundle.scale}, {"pages", Json::array()}, {"sprites", Json::object()}};
  for (size_t page = 0; page < packing.pages.size(); ++page) {
    const Size size = packing.pages[page];
    index["pages"].push_back(
        {{"file", PageFile(bundle, page)}, {"w", size.width}, {"h", size.height}, {"bandRows", kBandRows}});
  }
  for (size_t i = 0; i < bundle.sprites.size(); ++i) {
    index["sprites"][bundle.sprites[i].name] = SpriteEntry(bundle, bundle.sprites[i], packing.places[i]);
  }
  return index;
}

// An earlier build may have needed more pages, or cut them otherwise.
void RemovePages(const Bundle& bundle, const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) return;
  // Matches the whole file name: for a bundle `ui` that takes in ui_0.png, ui_0_1x.png and
  // ui_0.3.png, but not ui_map_0.png.
  const std::regex page(bundle.name + R"(_\d+(_1x)?(\.\d+)?\.png)");
  // Collected first, since removing files during the walk could upset the iterator.
  std::vector<std::filesystem::path> old;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), page)) old.push_back(entry.path());
  }
  for (const auto& file : old) std::filesystem::remove(file);
}

}  // namespace

void WriteAtlas(const Bundle& bundle, const std::filesystem::path& assets) {
  // Done before anything is removed, so a sprite that is too large throws while the old pages
  // still stand.
  const Packing packing = LayOut(bundle);
  std::filesystem::create_directories(assets / "Atlas");
  RemovePages(bundle, assets / "Atlas");
  for (int page = 0; page < std::ssize(packing.pages); ++page) {
    const Picture picture = DrawPage(bundle, packing, page);
    picture.SavePremultiplied(assets / PageFile(bundle, page), kBandRows);
    // At scale 1 the page already has one pixel to a unit. The index lists only the dense file, so
    // a reader has to add the suffix itself.
    if (bundle.scale > 1) {
      picture.Shrunk(bundle.scale)
          .SavePremultiplied(assets / PageFile(bundle, page, kCoarseSuffix), kBandRows);
    }
  }

  const std::filesystem::path file = assets / "Atlas" / (bundle.name + ".json");
  std::ofstream out(file);
  // The flush brings write errors to light before the check.
  out << Index(bundle, packing) << std::endl;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteIcon(const Bundle& bundle, const std::filesystem::path& file) {
  const auto drawing = std::ranges::find(bundle.sprites, "app_icon", &Drawing::name);
  if (drawing == bundle.sprites.end()) return;
  // Drawn afresh at icon size, not cut from a page, so the bundle's scale and margin play no part.
  Picture icon(kIconSize);
  icon.Draw(*drawing, kIconSize);
  icon.Save(file);
}

}  // namespace atlas
