/*
 * Translates between text and boards in both directions, with one pair of word tables for reading
 * and writing. DrawStage splits a drawing into rows, words and parts, and ReadPart applies the
 * parts of a cell from left to right, so later parts can override earlier ones. DrawBoard goes the
 * other way, from the cells of the running MatchManager. Both it and Tidy end in Join, which gives
 * one spacing, so drawings can be compared as plain strings.
 */
#include "support/board/drawn_stage.h"

#include <iterator>
#include <sstream>

#include "board/turn/match_manager.h"
#include "core/base/parse.h"
#include "engine/data/json.h"

namespace velmorra {
namespace {

using Rows = std::vector<std::vector<std::string>>;

/// In the order of `ColorType`, from red.
constexpr std::string_view kColors = "rygbpo?";

// The empty key is what remains of a word like "r" once its colour is taken off. Other keys are a
// single character, and none may be a colour's letter, or a piece without colour would be read as
// that colour.
const std::map<std::string, ItemType, std::less<>> kPieces = {
    {"", ItemType::Normal},        {"-", ItemType::Line_X},       {"|", ItemType::Line_Y},
    {"x", ItemType::Line_C},       {"*", ItemType::Bomb},         {"f", ItemType::Butterfly},
    {"B", ItemType::JellyBear},    {"T", ItemType::TimeBomb},     {"M", ItemType::Mystery},
    {"C", ItemType::Chameleon},    {"J", ItemType::JellyMon},     {"K", ItemType::Key},
    {"@", ItemType::Rainbow},      {"G", ItemType::Ghost},        {"D", ItemType::Donut},
    {"S", ItemType::Spiral},       {"1", ItemType::Misson_Food1}, {"2", ItemType::Misson_Food2},
    {"3", ItemType::Misson_Food3}, {"4", ItemType::Misson_Food4}, {"5", ItemType::Misson_Food5},
    {"6", ItemType::Misson_Food6}, {"X", ItemType::BonusCross},   {"O", ItemType::BonusBomb},
    {".", ItemType::None},
};

// Keys hold no digits, since a word is cut at its first digit to find its number. Apart from "_"
// they need three characters or more, as shorter parts are read as pieces.
const std::map<std::string, PanelType, std::less<>> kLayers = {
    {"_", PanelType::Default_Empty},
    {"lolly", PanelType::Lolly_Cage},
    {"ice", PanelType::Ice_Cage},
    {"bottle", PanelType::Bottle_Cage},
    {"bread", PanelType::Bread_Block},
    {"cream", PanelType::IceCream_Block},
    {"cracker", PanelType::Cracker},
    {"tree", PanelType::S_Tree},
    {"ring", PanelType::Ring},
    {"wafer", PanelType::Wafer_floor},
    {"cakeA", PanelType::Cake_A},
    {"cakeB", PanelType::Cake_B},
    {"cakeC", PanelType::Cake_C},
    {"cakeD", PanelType::Cake_D},
    {"jewelA", PanelType::JewelTree_A},
    {"jewelB", PanelType::JewelTree_B},
    {"jewelC", PanelType::JewelTree_C},
    {"jewelD", PanelType::JewelTree_D},
    {"jam", PanelType::Jam},
    {"magic", PanelType::MagicColor},
    {"wall", PanelType::Fixed_Block},
    {"source", PanelType::IceCream_Creator},
    {"exit", PanelType::FoodArrive},
    {"den", PanelType::JellyBearStart},
    {"warpin", PanelType::Warp_In},
    {"warpout", PanelType::Warp_Out},
    {"feeder", PanelType::Creator_Empty},
    {"mkfood", PanelType::Creator_Food},
    {"mkspiral", PanelType::Creator_Sprial},
    {"mkbomb", PanelType::Creator_TimeBomb},
    {"mkkey", PanelType::Creator_Key},
    {"mkkeyfood", PanelType::Creator_Key_Food},
};

template <class Map>
std::string WordFor(const Map& words, typename Map::mapped_type kind) {
  // Searches by value, so each kind should stand in its table once. A kind without a word shows
  // under its own name.
  const auto found = std::ranges::find(words, kind, &Map::value_type::second);
  return found == words.end() ? std::string(NameOf(kind)) : found->first;
}

// A slash and a line break both end a row, and blank rows are dropped. A raw string may therefore
// begin with a line break without moving the drawing down.
Rows RowsOf(std::string_view drawing) {
  std::string text(drawing);
  std::ranges::replace(text, '/', '\n');
  Rows rows;
  for (std::string_view line : Split(text, '\n')) {
    std::istringstream words{std::string(line)};
    std::vector<std::string> row{std::istream_iterator<std::string>(words), {}};
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

std::string Join(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) {
    if (!text.empty()) text += " /";
    // Only the very first word goes without a blank before it, so {{r, g}, {b}} becomes "r g / b".
    for (const std::string& word : row) text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

PanelData BeltLayer(std::string_view code) {
  // A letter's position in the string is the enum's value, so the strings must keep the order of
  // the enums. "SLR2" gives type 0, sides 0 and 2, and belt 2; without a number the belt is 0.
  const auto side = [](char c) { return static_cast<ConveyerBeltDir>(std::string_view("LTRB").find(c)); };
  const auto type = static_cast<ConveyerBeltType>(std::string_view("SME").find(code[0]));
  const int belt = ParseNumber<int>(code.substr(3)).value_or(0);
  return {PanelType::ConveyerBelt, -1, 0, ToJson(ConveyerBeltInfo{type, side(code[1]), side(code[2]), belt})};
}

void ReadPart(Stage& stage, int index, std::string_view part) {
  std::vector<PanelData>& layers = stage.panels[index].listinfo;
  if (part.starts_with("belt")) return layers.push_back(BeltLayer(part.substr(4)));
  // "list" adds to the sides a cell already has, while "from" replaces them. After "fromU+fromLR"
  // only L and R remain.
  if (part == "list") return stage.DropDirs[index].push_back(DROP_DIR::List);
  if (part.starts_with("from")) {
    stage.DropDirs[index].clear();
    for (char side : part.substr(4)) stage.DropDirs[index].push_back(*ParseEnum<DROP_DIR>({&side, 1}));
    return;
  }
  // A hole is a single character too, but belongs to the layers.
  if (part.size() <= 2 && part != "_") {
    const size_t color = kColors.find(part[0]);
    if (color != kColors.npos) stage.colors[index] = static_cast<ColorType>(color + 1);
    // The comparison counts as 1 or 0, which skips the colour's letter if there is one. "g-" sets
    // colour 3 and looks up "-"; "." has no colour and is looked up whole. An unknown piece
    // throws.
    stage.items[index] = kPieces.at(std::string(part.substr(color != kColors.npos)));
    return;
  }

  // "bread3" is cut into "bread" and 3. "jam" has no digit, so the whole part is the name and the
  // number becomes -1.
  const size_t digits = std::min(part.find_first_of("0123456789"), part.size());
  const PanelType type = kLayers.at(std::string(part.substr(0, digits)));
  const int number = ParseNumber<int>(part.substr(digits)).value_or(-1);
  const bool isWarp = type == PanelType::Warp_In || type == PanelType::Warp_Out;
  // These two take the place of the ordinary floor instead of lying on it. They also remove layers
  // named before them, so they have to come first in a word.
  if (type == PanelType::Default_Empty || type == PanelType::Creator_Empty) layers.clear();
  // A warp's number goes into the third field, not the second: "warpin2" gives -1 and 2, "bread3"
  // gives 3 and 0.
  layers.push_back({type, isWarp ? -1 : number, isWarp ? number : 0});
}

std::string DrawCell(const Board& cell) {
  std::string word;
  if (const Item* item = cell.m_Item) {
    if (item->m_Color != ColorType::None) word = kColors[FrameOf(item->m_Color)];
    word += WordFor(kPieces, item->m_ItemType);
  }
  for (const Panel* panel : cell.m_ListPanel) {
    // A cell with layers but no piece gets no dot, so ".+wafer1" in a drawing comes back as
    // "wafer1".
    word += (word.empty() ? "" : "+") + WordFor(kLayers, panel->m_PanelType);
    if (panel->Defence > 0 && !cell.IsPanelFixed()) word += std::to_string(panel->Defence);
  }
  return word.empty() ? "." : word;
}

}  // namespace

Stage DrawStage(std::string_view drawing) {
  Stage stage;
  stage.CreateGravity();
  stage.isUseGravity = true;
  stage.items.fill(ItemType::None);
  // Every cell begins as a hole, and only those with a word in the drawing get a floor below.
  stage.panels.fill({{{PanelType::Default_Empty, -1}}});
  stage.appearColor.fill(true);
  stage.limit_Move = 30;
  SetGoals(stage, {{MissionType::OrderS, MissionKind::Rainbow_Rainbow, 999}});

  const Rows rows = RowsOf(drawing);
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      // A row must not have more than MaxX words, since the next index is already the first cell
      // of the row below.
      const int index = static_cast<int>(x + MatchDefine::MaxX * y);
      stage.panels.at(index).listinfo = {{PanelType::Default_Full, -1}};
      for (std::string_view part : Split(rows[y][x], '+')) ReadPart(stage, index, part);
    }
  }
  return stage;
}

Point SizeOf(std::string_view drawing) {
  const Rows rows = RowsOf(drawing);
  // The first row alone gives the width, so rows should be equally long. An empty drawing throws.
  return {static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size())};
}

std::string DrawBoard(Point size) {
  Rows rows(size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) rows[y].push_back(DrawCell(*MatchManager::Instance->GetBoard(x, y)));
  }
  return Join(rows);
}

std::string Tidy(std::string_view drawing) { return Join(RowsOf(drawing)); }

void SetGoals(Stage& stage, const std::vector<MissionInfo>& goals) {
  // Every family follows the new list, so one that is missing from it is switched off.
  const auto has = [&](MissionType type) { return std::ranges::count(goals, type, &MissionInfo::type) > 0; };
  stage.missionInfo = goals;
  stage.isOrderNMission = has(MissionType::OrderN);
  stage.isOrderSMission = has(MissionType::OrderS);
  stage.isWaferMission = has(MissionType::Wafer);
  stage.isFoodMission = has(MissionType::Food);
  stage.isBearMission = has(MissionType::Bear);
  stage.isIceCreamMission = has(MissionType::IceCream);
  stage.isJamMission = has(MissionType::Jam);
}

}  // namespace velmorra
