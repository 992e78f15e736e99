/*
 * Runs the game on stages and tutorials written by the test, with a save prepared for it. The
 * constructor names a temporary folder as the resource overlay, Ship fills it with files, and Boot
 * drops the resource roots of an earlier launch, writes the save and starts the game, so files
 * must be shipped before booting. From then on the helpers work on the running game: they look up
 * the board or the open popups through its singletons and turn what they find into Play scripts.
 */
#include "game/stage/stage_flow_fixture.h"

#include <fmt/core.h>

#include <fstream>

#include "board/turn/match_manager.h"
#include "core/save/security_prefs.h"
#include "engine/data/json.h"
#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/platform/prefs.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

// A letter's position is its ColorType value: a blank is 0 and means no piece, R is 1, P is 5. The
// order must therefore follow the enum. Counted from 0, row 3 of the board below has R, Y, R in
// columns 2 to 4 and row 4 has an R in column 3, so swapping (3,4) with (3,3) lines up the three
// reds.
constexpr std::string_view kColors = " RYGBP";
// clang-format off
constexpr std::string_view kSmallBoard[] = {"         ",
                                            " GBYPGB  ",
                                            " YPGBYP  ",
                                            " BRYRGB  ",
                                            " GPRBYP  ",
                                            " YBGPGB  ",
                                            " PGYBYP  ",
                                            "         ",
                                            "         "};
// clang-format on

bool WouldMatch(const Board& from, const Board* to, SQR_DIR back) {
  // `to` is null past the edge of the board, and either cell may be empty. Only the piece of
  // `from` is tried; the other piece gets its turn when Move reaches its cell.
  return to && from.m_Item && to->m_Item && from.m_Item->m_Color != ColorType::None &&
         MatchManager::Instance->IsPossibleMatch(to, from.m_Item->m_Color, back);
}

}  // namespace

StageFlowTest::StageFlowTest() { driver.gameOptions.resourceOverlay = resources_.path(); }

Stage StageFlowTest::SmallStage(int moves, int reds) {
  Stage stage;
  for (size_t i = 0; i < stage.items.size(); ++i) {
    // Cells are stored row by row: with nine columns, cell 13 is row 1, column 4, a P, so its
    // color is 5.
    const size_t color = kColors.find(kSmallBoard[i / MatchDefine::MaxX][i % MatchDefine::MaxX]);
    stage.colors[i] = static_cast<ColorType>(color);
    stage.items[i] = color ? ItemType::Normal : ItemType::None;
    stage.panels[i].listinfo = {{color ? PanelType::Default_Full : PanelType::Default_Empty, -1, 0, {}}};
  }
  stage.defaultSpawnLine.fill(true);
  // The sixth color is kept out of the refill, so a test can tell pieces of it that came in
  // another way.
  stage.appearColor = {true, true, true, true, true, false};
  stage.limit_Move = moves;
  stage.scoreStar1 = 1;
  stage.scoreStar2 = 1'000'000;
  stage.scoreStar3 = 2'000'000;
  stage.isOrderNMission = true;
  stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, reds}};
  return stage;
}

void StageFlowTest::Ship(int number, const Stage& stage, std::string_view pages) {
  Write(fmt::format("Data/Stage/{}.txt", number), ToJson(stage));
  // Doubled braces are literal ones for fmt. Without pages the file holds an empty list.
  Write(fmt::format("Tutorials/{}.json", number), fmt::format(R"({{"pages": [{}]}})", pages));
}

void StageFlowTest::Write(const std::string& path, std::string_view text) {
  const std::filesystem::path file = resources_.path() / path;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // launch reads it.
  std::ofstream(file) << text;
}

void StageFlowTest::Boot(const Player& player) {
  // An earlier launch may have loaded files that `Ship` has replaced since.
  Resources::SetRoots({});
  Launch([&] {
    SecurityPrefs::SetInt("GamePalyFirst", 0);
    SecurityPrefs::SetBool("IsGardenTutorialDone", true);
    SecurityPrefs::SetInt("CurrentStage", player.cleared);
    SecurityPrefs::SetInt("MyGold", player.gold);
    SecurityPrefs::SetInt("addfreechk", player.adsRemoved);
    for (int i = 0; i < GameData::kBoosterCount; ++i) {
      // The sign carries the lock: -2 gives two of each kind, covered, while 2 gives two that can
      // be used.
      SecurityPrefs::SetInt(fmt::format("MyItem{}", i), std::abs(player.boosters));
      SecurityPrefs::SetBool(fmt::format("ItemCovers{}", i), player.boosters < 0);
    }
  });
  // The first videos take a moment to load.
  Play("boot \n wait 2");
}

void StageFlowTest::Move() {
  constexpr std::pair<SQR_DIR, SQR_DIR> kWays[] = {{SQR_DIR::TOP, SQR_DIR::BOTTOM},
                                                   {SQR_DIR::BOTTOM, SQR_DIR::TOP},
                                                   {SQR_DIR::LEFT, SQR_DIR::RIGHT},
                                                   {SQR_DIR::RIGHT, SQR_DIR::LEFT}};
  for (const Board* from : MatchManager::Instance->m_ListBoard) {
    for (const auto& [way, back] : kWays) {
      const Board* to = from->Neighbor(way);
      // A Rainbow needs no matching color, just a neighbor that holds a piece.
      if (WouldMatch(*from, to, back) || (to && to->m_Item && from->Holds(ItemType::Rainbow))) {
        return Play(fmt::format("swap {} {} {} {} \n settle", from->X, from->Y, to->X, to->Y));
      }
    }
  }
  throw playtest::Failure("there is no move");
}

void StageFlowTest::PlayOut() {
  // The moves are read once, as an upper limit. Moves gained on the way do not prolong the loop,
  // and a popup ends it early.
  for (int64_t moves = Number("board/moves"); moves > 0 && Popups().empty(); --moves) Move();
}

void StageFlowTest::Choose(std::string_view button) {
  Play(fmt::format("tap {}/{} \n settle", TopPopup(), button));
}

void StageFlowTest::TapTwiceAndGoBack(std::string_view button) {
  // The point is looked up once, so the second tap lands there even if the popup has begun to
  // close.
  const auto buttons = playtest::Buttons();
  const auto found = std::ranges::find(buttons, button, &playtest::NamedButton::name);
  ASSERT_NE(found, buttons.end());
  driver.Tap(found->point);
  driver.Tap(found->point);
  driver.Back();
  Play("settle");
}

std::string StageFlowTest::TopPopup() {
  const Texts popups = Popups();
  return popups.empty() ? "" : popups.back();
}

int StageFlowTest::Count(ItemType type) {
  const auto& cells = MatchManager::Instance->m_ListBoard;
  return static_cast<int>(
      std::ranges::count_if(cells, [type](const Board* cell) { return cell->Holds(type); }));
}

SSD StageFlowTest::Record(int stage) { return Progress().SSD_GetData(stage); }

}  // namespace velmorra
