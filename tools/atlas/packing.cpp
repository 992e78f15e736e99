/*
 * Packs boxes onto square pages greedily: taller boxes go first, and each takes the topmost free
 * spot on the earliest page that has room, with a new page opened when none does. A Page tracks
 * its free space as overlapping rectangles, which are cut and pruned after each placement. Results
 * are stored by the box's index in the input, so callers need not know the packing order.
 */
#include "packing.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

namespace atlas {
namespace {

// Right and bottom lie just outside, so areas that only touch do not overlap.
struct Area {
  int left, top, right, bottom;

  bool Holds(Size size) const { return size.width <= right - left && size.height <= bottom - top; }
  bool Overlaps(Area other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool Covers(Area other) const {
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
  }
};

/// The room left on a page, kept as the largest empty rectangles, which may overlap.
class Page {
 public:
  explicit Page(int side) : free_{{0, 0, side, side}} {}

  /// Takes the topmost room that fits, so that the page can be cropped short.
  std::optional<Area> Take(Size size) {
    // False sorts before true, so rooms that fit come first; if the best one does not fit, none
    // does.
    const auto best = std::ranges::min_element(
        free_, {}, [size](Area room) { return std::tuple(!room.Holds(size), room.top, room.left); });
    if (best == free_.end() || !best->Holds(size)) return std::nullopt;
    const Area taken{best->left, best->top, best->left + size.width, best->top + size.height};
    CutOut(taken);
    return taken;
  }

 private:
  void CutOut(Area taken) {
    for (const Area room : std::exchange(free_, {})) {
      if (!room.Overlaps(taken)) {
        Keep(room);
        continue;
      }
      // Up to four overlapping strips remain. Taking 30 x 20 from the top left of a 100 x 100 room
      // leaves 70 x 100 on the right and 100 x 80 below; the other two are empty and Keep drops
      // them.
      Keep({room.left, room.top, taken.left, room.bottom});
      Keep({taken.right, room.top, room.right, room.bottom});
      Keep({room.left, room.top, room.right, taken.top});
      Keep({room.left, taken.bottom, room.right, room.bottom});
    }
  }

  void Keep(Area room) {
    if (!room.Holds({1, 1})) return;
    // Equal rooms cover each other, so a duplicate stops here and the first one stays.
    if (std::ranges::any_of(free_, [room](Area other) { return other.Covers(room); })) return;
    std::erase_if(free_, [room](Area other) { return room.Covers(other); });
    free_.push_back(room);
  }

  std::vector<Area> free_;
};

std::vector<size_t> TallestFirst(const std::vector<Size>& boxes) {
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater(),
                           [&](size_t i) { return std::pair(boxes[i].height, boxes[i].width); });
  return order;
}

}  // namespace

Packing Pack(const std::vector<Size>& boxes, int page_side) {
  Packing packing{.places = std::vector<Place>(boxes.size())};
  std::vector<Page> pages;
  for (const size_t box : TallestFirst(boxes)) {
    // The loop ends only when a page takes the box, so no box may be larger than `page_side`
    // either way.
    for (size_t page = 0;; ++page) {
      if (page == pages.size()) {
        pages.emplace_back(page_side);
        packing.pages.emplace_back();
      }
      const std::optional<Area> area = pages[page].Take(boxes[box]);
      if (!area) continue;
      packing.places[box] = {static_cast<int>(page), area->left, area->top};
      // The page grows only as far as its boxes reach, which crops unused space at the right and
      // bottom.
      Size& used = packing.pages[page];
      used = {std::max(used.width, area->right), std::max(used.height, area->bottom)};
      break;
    }
  }
  return packing;
}

Packing PackSeparately(const std::vector<Size>& boxes) {
  Packing packing{.pages = boxes};
  // Page i holds box i and has exactly its size.
  for (int page = 0; page < std::ssize(boxes); ++page) packing.places.push_back({.page = page});
  return packing;
}

}  // namespace atlas
