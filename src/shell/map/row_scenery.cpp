#include "shell/map/row_scenery.h"

#include <fmt/core.h>

#include "engine/data/resources.h"
#include "engine/draw/sprite.h"
#include "shell/map/lands.h"

namespace velmorra {
namespace {

/// Placed for a row that runs from left to right.
struct Prop {
  std::string kind;
  Vec2 pos{0};
  float scale = 1;

  void Describe(Fields& f) { f("kind", kind)("pos", pos)("scale", scale); }
};

/// The rows take these in turn; each lists its props from back to front.
using Arrangements = std::vector<std::vector<Prop>>;

std::string_view LandOfRow(int row) { return LandOfStage(row * kStagesPerRow + 1); }

std::string_view GroundOf(int row) {
  if (LandOfRow(row) != LandOfRow(row - 1)) return "entry";
  return row % 2 == 0 ? "even" : "odd";
}

}  // namespace

void RowScenery::OnCreate() {
  if (fixed_row_) ShowRow(*fixed_row_);
}

void RowScenery::ShowRow(int row) {
  const std::string_view ground = fixed_ground_.empty() ? GroundOf(row) : fixed_ground_;
  Child<Sprite>("Ground").SetPicture(fmt::format("trail/{}_{}", LandOfRow(row), ground));

  const auto& arrangements = Resources::Load<Arrangements>("Data/MapProps");
  const std::vector<Prop>& props = arrangements[std::abs(row) % arrangements.size()];
  const auto& slots = Child("Props").Children();
  for (size_t i = 0; i < slots.size(); ++i) {
    Node& slot = *slots[i];
    slot.SetActive(i < props.size());
    if (i >= props.size()) continue;
    // Props stand in the bay below the road, which already belongs to the next row's land.
    slot.Require<Sprite>().SetPicture(fmt::format("map/{}_{}", LandOfRow(row + 1), props[i].kind));
    slot.localPosition = {props[i].pos.x * RoadDirection(row), props[i].pos.y, 0};
    slot.SetScale(props[i].scale);
  }
}

}  // namespace velmorra
