/*
 * Builds a small scene from text, loads it into a fresh engine with fakes on its ports, and plays
 * stages on it through drags and counted frames. Launch prepares the engine and scene, Start puts
 * a stage into play, and Play joins drawing, starting and settling. The scene calls back into
 * Connect once it is built, which sets `services`; Start takes a null there as the sign that
 * Launch has yet to run.
 */
#include "support/board/board_fixture.h"

#include "board/board_faults.h"
#include "board/components.h"
#include "board/pieces/item_manager.h"
#include "core/components.h"
#include "core/game_manager.h"
#include "core/settings.h"
#include "services/components.h"
#include "support/board/plain_special.h"
#include "support/services/fake_services.h"

namespace velmorra {
namespace {

constexpr double kPatienceSeconds = 120;

/// Four cells at the end of the last row; swapping the last two makes a line.
constexpr int kSpareRow = MatchDefine::MaxY - 1;
constexpr int kSpareColumn = MatchDefine::MaxX - 4;
constexpr ColorType kSpareColors[] = {ColorType::PURPLE, ColorType::PURPLE, ColorType::ORANGE,
                                      ColorType::PURPLE};

class EmptyScreen final : public UI_Base {
  void StartUI() override {}
  void EndUI() override {}
};

/// A map on which nothing is cleared and no sale is due.
class EmptyMap final : public StageListPort, public SaleTimerPort, public MatchPort {
  void Init() override {}
  int GetHighestLevel() override { return 0; }
  int GetCurrentStage() override { return 0; }
  int GetLastStage() override { return 300; }
  void SetNowPlayStage(int) override {}
  bool SuperSaleDayChk() override { return false; }
  void SuperSaleDaySetting() override {}
  bool MissionDayChk() override { return false; }
  void MissionDaySetting() override {}
  void SetSaleTimer(int) override {}
  void RaiseSuperSale() override {}
  // Tests start their own stages.
  void StartGame(int) override {}
};

// The plain entries go to the front of the list, ahead of any that it already has.
void UsePlainSpecials(ItemManager& factory) {
  using enum ItemType;
  for (ItemType type :
       {Line_X, Line_Y, Line_C, Bomb, Rainbow, Butterfly, JellyMon, Ghost, BonusCross, BonusBomb}) {
    factory.List_Item.insert(factory.List_Item.begin(), {type, &Template::Load("PlainSpecial")});
  }
}

}  // namespace

void BoardTest::WriteScene() {
  AddResource("PlainSpecial.json", R"({"use": "Board/Piece", "PlainSpecial": {},
      "children": [{"name": "Sprite", "Sprite": {"picture": "board/rainbow"}}]})");
  // The entry brings its own comma, so an empty branch adds nothing and the list around it stays
  // valid JSON.
  const std::string specials = specialsBranch.empty() ? "" : R"({"use": ")" + specialsBranch + R"("},)";
  AddResource("Scenes/Threematch.json", R"({"children": [
      {"use": "Scenes/Threematch/Core"},
      {"use": "Scenes/Threematch/Services"},
      {"use": "Scenes/Threematch/Board"},)" +
                                            specials + R"(
      {"name": "WorldMap", "shown": false},
      {"name": "UI_WorldMap", "EmptyScreen": {"m_GameState": "WorldMap"}},
      {"name": "UI_ThreeMatch", "EmptyScreen": {"m_GameState": "ThreeMatch"}}]})");
}

void BoardTest::Connect(Node& root) {
  // Static, since the ports keep its address beyond this call. It has no state, so tests can share
  // it.
  static EmptyMap map;

  services = &FakeServices::Connect(root);
  corePorts.stageList = &map;
  corePorts.saleTimers = &map;
  corePorts.match = &map;
  // The same fake is given seven times, once for each interface it implements.
  boardPorts = {&above, &above, &above, &above, &above, &above, &above};
  if (specialsBranch.empty()) UsePlainSpecials(*root.GetInChildren<ItemManager>());
  // Last, so that a derived fixture can replace single ports that were just set as a whole.
  velmorra::Run(connectSpecials, root);
}

void BoardTest::Launch(uint64_t seed) {
  RestartEngine(seed);
  WriteScene();
  Settings::Use(Settings::Shipped());

  ComponentRegistry& registry = engine->components();
  RegisterCoreComponents(registry);
  RegisterServicesComponents(registry);
  RegisterBoardComponents(registry);
  registry.Add<EmptyScreen>("EmptyScreen");
  registry.Add<PlainSpecial>("PlainSpecial");
  velmorra::Run(registerSpecials, registry);

  // The hook has to be set before LoadScene, and the component kinds registered, since the scene
  // refers to them by name.
  engine->onSceneBuilt = [this](const std::string&, Node& root) { Connect(root); };
  engine->LoadScene("Threematch");
  Step();
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance->IsLoaded(); }));
}

void BoardTest::Start(Stage stage, int number) {
  constexpr int kFramesOfGoalPopup = 3;

  if (!services) Launch();
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  // Cleared before the stage starts, so that whatever the start itself reports is kept for the
  // test.
  above.calls.clear();
  above.scoreTexts.clear();
  if (number == MatchManager::kLooseStage) {
    match().StartLooseStage(std::move(stage));
  } else {
    match().m_StageIndex = number;
    match().StartGame(std::move(stage));
  }
  Step(kFramesOfGoalPopup);
  if (match().m_MatchState == MatchState::PrepareGame) match().SetMatchState(MatchState::Playing);
}

void BoardTest::Play(std::string_view drawing, const std::function<void(Stage&)>& adjust) {
  drawn_size_ = SizeOf(drawing);
  Stage stage = DrawStage(drawing);
  // The loop runs only if the drawing leaves the last row free. DrawStage made these cells holes,
  // so each one needs a floor, a piece and a colour.
  for (int i = 0; drawn_size_.y <= kSpareRow && i < std::ssize(kSpareColors); ++i) {
    const int index = kSpareColumn + i + MatchDefine::MaxX * kSpareRow;
    stage.panels[index].listinfo = {{PanelType::Default_Full, -1}};
    // It draws on nothing above it.
    stage.DropDirs[index] = {DROP_DIR::D};
    stage.items[index] = ItemType::Normal;
    stage.colors[index] = kSpareColors[i];
  }
  // Runs after the spare move is laid, so `adjust` can change those cells too.
  velmorra::Run(adjust, stage);
  Start(std::move(stage));
  Settle();
}

void BoardTest::LaySpareMove() {
  // The match leaves the orange piece in the last cell, so all four are laid anew in their first
  // order.
  for (int i = 0; i < std::ssize(kSpareColors); ++i) {
    Board& cell = Cell({kSpareColumn + i, kSpareRow});
    cell.ItemDestroy();
    cell.GenItem(ItemType::Normal, kSpareColors[i]);
  }
}

// Needs a Play whose drawing left the last row free. The swap turns purple, purple, orange, purple
// into three purples and an orange, which bursts the first three cells.
void BoardTest::SpendMove() {
  Swap({kSpareColumn + 3, kSpareRow}, {kSpareColumn + 2, kSpareRow});
  // An empty first cell shows that the line has burst. The spare move goes back before the board
  // settles, so that the board does not come to rest without it.
  ASSERT_TRUE(RunUntil([] { return !Cell({kSpareColumn, kSpareRow}).m_Item; }));
  LaySpareMove();
  Settle();
}

bool BoardTest::HasEnded() const {
  return match().m_MatchState == MatchState::GameClear || match().m_MatchState == MatchState::GameFail;
}

void BoardTest::Settle() {
  // The end of the stage counts as well, so that a stage won or lost during the wait does not use
  // up the whole patience. A failed assertion leaves only this method; callers that go on must ask
  // HasFailure themselves.
  ASSERT_TRUE(RunUntil([this] { return match().IsPlayersTurn() || HasEnded(); }, kPatienceSeconds))
      << "The board does not settle: " << NameOf(match().m_MatchState) << ", " << NameOf(match().m_StepType)
      << ", " << DrawBoard({MatchDefine::MaxX, MatchDefine::MaxY});
  ASSERT_THAT(FindBoardFaults(), testing::IsEmpty()) << DrawBoard({MatchDefine::MaxX, MatchDefine::MaxY});
}

void BoardTest::Swap(Point from, Point to) {
  // The swap is made as a drag between two screen points, so it takes the way of a player's input.
  Drag(ScreenPoint(Cell(from).node()), ScreenPoint(Cell(to).node()));
}

}  // namespace velmorra
