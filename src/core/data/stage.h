#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/kinds.h"
#include "core/data/match_define.h"

namespace velmorra {

class Fields;

/// One cell of a conveyor belt.
struct ConveyerBeltInfo {
  ConveyerBeltType Type = ConveyerBeltType::Start;
  ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
  ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
  /// Links a `Start` cell to the `End` cell with the same number.
  int WaropIndex = 0;

  void Describe(Fields& f);
  bool operator==(const ConveyerBeltInfo&) const = default;
};

/// One blocker or marker on a cell.
struct PanelData {
  /// A new one is no kind at all.
  PanelType paneltype{};
  int defence = 0;
  /// Pairs a warp's exit with its entrance.
  int value = 0;
  /// A belt's `ConveyerBeltInfo`, as JSON.
  std::optional<std::string> addData;

  void Describe(Fields& f);
  bool operator==(const PanelData&) const = default;
};

/// The layers of one cell, in the order they are laid.
struct Pannels {
  std::vector<PanelData> listinfo;

  void Describe(Fields& f);
  bool operator==(const Pannels&) const = default;
};

/// One goal.
struct MissionInfo {
  MissionType type = MissionType::OrderN;
  MissionKind kind = MissionKind::None;
  int count = 0;

  void Copy(const MissionInfo& info) { *this = info; }
  void Describe(Fields& f);
  bool operator==(const MissionInfo&) const = default;
};

template <size_t N, class T>
constexpr std::array<T, N> Filled(T value) {
  std::array<T, N> array{};
  array.fill(value);
  return array;
}

/// The definition of one stage, as its file holds it.
struct Stage {
  static constexpr size_t kMaxGoals = 4;

  template <class T>
  using PerCell = std::array<T, MatchDefine::MaxCell>;
  /// Whether each column may spawn a kind of piece.
  using SpawnColumns = std::array<bool, MatchDefine::MaxX>;
  /// The same for rows. They count only with `isUseGravity`, and a loaded stage then has them all.
  using SpawnRows = std::optional<std::array<bool, MatchDefine::MaxY>>;
  static constexpr SpawnRows kEveryRow = Filled<MatchDefine::MaxY>(true);

  /// For each cell the sides its pieces come from, the first before the others.
  std::vector<std::vector<DROP_DIR>> DropDirs;
  bool isUseGravity = false;
  PerCell<Pannels> panels;
  PerCell<ItemType> items = Filled<MatchDefine::MaxCell>(ItemType::Normal);
  PerCell<ColorType> colors{};
  /// The cells whose pieces pulse when play begins.
  std::vector<int> focus;

  SpawnColumns defaultSpawnLine{}, foodSpawnLine{}, SpiralSpawnLine{}, DonutSpawnLine{}, TimeBombSpawnLine{},
      MysterySpawnLine{}, ChameleonSpawnLine{}, KeySpawnLine{};
  SpawnRows defaultSpawnLineY = kEveryRow, foodSpawnLineY = kEveryRow, SpiralSpawnLineY = kEveryRow,
            DonutSpawnLineY = kEveryRow, TimeBombSpawnLineY = kEveryRow, MysterySpawnLineY = kEveryRow,
            ChameleonSpawnLineY = kEveryRow, KeySpawnLineY = kEveryRow;
  /// Entry i puts colour i + 1 into the pool.
  std::array<bool, MatchDefine::MaxColor> appearColor{};

  int64_t scoreStar1 = 0, scoreStar2 = 0, scoreStar3 = 0;
  int limit_Move = 0;
  MissionType missionType = MissionType::OrderN;
  bool isOrderNMission = false, isOrderSMission = false, isWaferMission = false, isFoodMission = false,
       isBearMission = false, isIceCreamMission = false, isJamMission = false;
  std::vector<MissionInfo> missionInfo;

  // Spawn gates: how many may be on the board, the moves between spawns, and the spawns of one move.
  int food_MaxExist = 0, food_Interval = 0, food_SpawnCnt = 0;
  int Spiral_MinExist = 0, Spiral_MaxExist = 0, Spiral_Interval = 0, Spiral_SpawnCnt = 0;
  int Donut_MinExist = 0, Donut_MaxExist = 0, Donut_Interval = 0, Donut_SpawnCnt = 0;
  int TimeBomb_MinExist = 0, TimeBomb_MaxExist = 0, TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
  int TimeBomb_FirstCount = 15;
  int Bear_MaxExist = 0, Bear_Interval = 0;
  int IceCream_Interval = 1;
  int IceCreamCreator_Interval = 1;
  MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
  int Mystery_MinExist = 0, Mystery_MaxExist = 0, Mystery_Interval = 0, Mystery_SpawnCnt = 0;
  int Chameleon_MinExist = 0, Chameleon_MaxExist = 0, Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
  int Key_MinExist = 0, Key_MaxExist = 0, Key_Interval = 0, Key_SpawnCnt = 0;
  S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
  /// What a harvested jewel tree releases.
  std::array<ItemType, 4> JewelTreeItem = Filled<4>(ItemType::Line_X);
  std::array<ColorType, 4> JewelTreeItemColor = Filled<4>(ColorType::Rnd);

  /// Has every cell fed from above.
  void CreateGravity();
  /// What contradicts the file format, starting with the field at fault.
  std::optional<std::string> FindDamage() const;
  /// Why the stage cannot be played: damage, or something that is still missing.
  std::optional<std::string> FindProblem() const;

  void Describe(Fields& f);
  bool operator==(const Stage&) const = default;
};

}  // namespace velmorra
