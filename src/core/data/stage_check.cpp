/*
 * Checks a stage definition at two levels and reports the first contradiction as text, or nothing
 * when there is none. `FindDamage` covers what the format demands: gravity data, each layer, the
 * number of goals and the pieces. `FindProblem` runs `FindDamage` first and then adds what play
 * needs, so its later steps can rely on a well-formed stage. The layer checks see one layer at a
 * time and name only the field; `CheckEveryLayer` walks the board and puts the path in front.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/data/stage.h"
#include "engine/data/json.h"

namespace velmorra {
namespace {

using Problem = std::optional<std::string>;

/// Far above any blocker's strength, and low enough for the goals to add strengths up safely.
constexpr int kMaxDefence = 1000;
/// With fewer, the pieces that fall in match again and again, and the turn never ends.
constexpr int kFewestColors = 3;
/// Bonus time spends the moves that are left one by one.
constexpr int kMostMoves = 1000;

// Pairs each optional row set with the name that the message shows. A row set added to `Stage`
// needs an entry here, or its absence goes unreported.
constexpr std::pair<std::string_view, Stage::SpawnRows Stage::*> kSpawnRows[] = {
    {"defaultSpawnLineY", &Stage::defaultSpawnLineY},     {"foodSpawnLineY", &Stage::foodSpawnLineY},
    {"SpiralSpawnLineY", &Stage::SpiralSpawnLineY},       {"DonutSpawnLineY", &Stage::DonutSpawnLineY},
    {"TimeBombSpawnLineY", &Stage::TimeBombSpawnLineY},   {"MysterySpawnLineY", &Stage::MysterySpawnLineY},
    {"ChameleonSpawnLineY", &Stage::ChameleonSpawnLineY}, {"KeySpawnLineY", &Stage::KeySpawnLineY},
};

Problem CheckGravity(const Stage& stage) {
  // An empty list passes only without gravity; a list of some other wrong length is refused either
  // way. With gravity on, this also keeps the index in the loop below within the list.
  if (stage.DropDirs.size() != MatchDefine::MaxCell && (stage.isUseGravity || !stage.DropDirs.empty())) {
    return fmt::format("DropDirs: needs {} entries", MatchDefine::MaxCell);
  }
  if (!stage.isUseGravity) return std::nullopt;
  for (int cell = 0; cell < MatchDefine::MaxCell; ++cell) {
    // `all_of` is true for an empty list, so a cell without entries is refused just like one that
    // holds nothing but `List`.
    if (std::ranges::all_of(stage.DropDirs[cell], [](DROP_DIR dir) { return dir == DROP_DIR::List; })) {
      return fmt::format("DropDirs[{}]: needs a direction", cell);
    }
  }
  for (const auto& [name, rows] : kSpawnRows) {
    if (!(stage.*rows)) return fmt::format("{}: is needed with isUseGravity", name);
  }
  return std::nullopt;
}

// The cell is unused here, but the parameter must stay: `CheckEveryLayer` takes this function and
// `CheckSquareFits` through the same pointer type.
Problem CheckLayer(const PanelData& layer, int /*cell*/) {
  if (NameOf(layer.paneltype).empty()) return "paneltype: is missing";
  if (layer.defence < -kMaxDefence || layer.defence > kMaxDefence) return "defence: is out of range";
  if (layer.paneltype != PanelType::ConveyerBelt) return std::nullopt;
  if (!layer.addData) return "addData: a belt needs its directions";
  // The belt is parsed only to learn whether it can be; the result is dropped, and a
  // `ContentError` becomes the message.
  try {
    FromJson<ConveyerBeltInfo>(*layer.addData, "addData");
  } catch (const ContentError& error) {
    return error.what();
  }
  return std::nullopt;
}

/// A cake or a jewel tree covers two cells by two; its quarters are numbered row by row.
Problem CheckSquareFits(const PanelData& layer, int cell) {
  for (const PanelType first : {PanelType::Cake_A, PanelType::JewelTree_A}) {
    // Relies on the four quarters following each other in `PanelType`, starting with the `_A`
    // member. A layer of another kind gives a number outside 0 to 3 and is skipped.
    const int quarter = static_cast<int>(layer.paneltype) - static_cast<int>(first);
    if (quarter < 0 || quarter > 3) continue;
    // Steps back from this quarter to the top left cell of its square. Quarter 3 lies one column
    // right and one row down, so in column 0 it gives left = -1 and is refused. Quarter 0 in the
    // last column gives left + 2 = MaxX + 1, which is refused as well.
    const int left = cell % MatchDefine::MaxX - quarter % 2;
    const int top = cell / MatchDefine::MaxX - quarter / 2;
    if (left < 0 || top < 0 || left + 2 > MatchDefine::MaxX || top + 2 > MatchDefine::MaxY) {
      return fmt::format("paneltype: {} reaches off the board", NameOf(layer.paneltype));
    }
  }
  return std::nullopt;
}

Problem CheckEveryLayer(const Stage& stage, Problem (*check)(const PanelData&, int cell)) {
  for (int cell = 0; cell < MatchDefine::MaxCell; ++cell) {
    const std::vector<PanelData>& layers = stage.panels[cell].listinfo;
    for (size_t i = 0; i < layers.size(); ++i) {
      if (const Problem problem = check(layers[i], cell)) {
        // A second layer without a type on cell 7 reads "panels[7].listinfo[1].paneltype: is
        // missing".
        return fmt::format("panels[{}].listinfo[{}].{}", cell, i, *problem);
      }
    }
  }
  return std::nullopt;
}

Problem CheckPieces(const Stage& stage) {
  for (int cell = 0; cell < MatchDefine::MaxCell; ++cell) {
    // `None` is accepted for a cell here, while the jewel tree below refuses it, since each of its
    // four entries has to be a piece.
    if (stage.items[cell] == ItemType::CondItem_Last) return fmt::format("items[{}]: is no piece", cell);
  }
  for (const ItemType item : stage.JewelTreeItem) {
    if (item == ItemType::CondItem_Last || item == ItemType::None) return "JewelTreeItem: needs four pieces";
  }
  for (const int cell : stage.focus) {
    if (cell < 0 || cell >= MatchDefine::MaxCell) return fmt::format("focus: {} is off the board", cell);
  }
  return std::nullopt;
}

}  // namespace

Problem Stage::FindDamage() const {
  if (Problem problem = CheckGravity(*this)) return problem;
  if (Problem problem = CheckEveryLayer(*this, CheckLayer)) return problem;
  if (missionInfo.size() > kMaxGoals) return fmt::format("missionInfo: has more than {} goals", kMaxGoals);
  return CheckPieces(*this);
}

Problem Stage::FindProblem() const {
  if (Problem problem = FindDamage()) return problem;
  if (std::ranges::count(appearColor, true) < kFewestColors) {
    return fmt::format("appearColor: needs {} colours", kFewestColors);
  }
  if (limit_Move > kMostMoves) return fmt::format("limit_Move: is more than {}", kMostMoves);
  // Squares are tested here and not in `FindDamage`, so one that reaches off the board makes a
  // stage unplayable but not damaged. Each layer's type is known to have a name by now, which the
  // message uses.
  return CheckEveryLayer(*this, CheckSquareFits);
}

}  // namespace velmorra
