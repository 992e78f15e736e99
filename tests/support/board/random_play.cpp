/*
 * Invents stages and plays them with random actions, looking for board faults and logged errors
 * after the moves. RandomStage writes a drawing with Sketch, has DrawStage read it, and then opens
 * the spawns and picks goals. PlayAtRandom seeds the engine and its own generator with one number,
 * so a seed stands for both the stage and the actions. Any added, removed or reordered draw from
 * that generator changes what the existing seeds play.
 */
#include "support/board/random_play.h"

#include <cinttypes>

namespace velmorra {
namespace {

constexpr Point kWholeBoard{MatchDefine::MaxX, MatchDefine::MaxY};

bool OneIn(Random& random, int cases) { return random.Range(0, cases) == 0; }

// Range leaves out its upper bound, so both numbers are valid indexes on the board.
Point AnyCell(Random& random) { return {random.Range(0, kWholeBoard.x), random.Range(0, kWholeBoard.y)}; }

/// The words of a drawing, as it is put together.
class Sketch {
 public:
  // "?" is a piece of any colour and also the mark of an untouched cell, which Lay looks for.
  explicit Sketch(Random& random) : random_(random) { words_.fill("?"); }

  void AddFeature() {
    // An entry that stands twice, as the hole does, comes up more often.
    constexpr const char* kWords[] = {"_",        "_",         "wall",
                                      "bread2",   "cream1",    "source",
                                      "cracker7", "tree2",     "ring7",
                                      "?+lolly2", "?+ice1",    "?+wafer2",
                                      "?+jam",    "?+magic",   "?*+bottle2",
                                      "D+ice1",   "?+den",     "?+exit",
                                      "1",        "D",         "S",
                                      "?B",       "?T",        "?M",
                                      "?C",       "?K",        "?J",
                                      "?-",       "?|",        "?x",
                                      "?*",       "?f",        "@",
                                      "G",        "mkkeyfood", "mkspiral",
                                      "mkbomb",   "feeder",    "wafer1+bread1",
                                      "."};
    // A run of one thing crowds the board with it.
    const std::string word = random_.Pick(kWords);
    // One to four tries are made. A try on a cell that is already taken is lost, so fewer may be
    // laid.
    for (int i = random_.Range(1, 5); i > 0; --i) Lay(AnyCell(random_), {{word}});
  }

  void AddSquare(const std::string& kind, const std::string& strength) {
    // "cake" with "3" gives cakeA3 and cakeB3 above cakeC3 and cakeD3.
    Lay(AnyCell(random_),
        {{kind + "A" + strength, kind + "B" + strength}, {kind + "C" + strength, kind + "D" + strength}});
  }

  void AddBelt(int number) {
    const std::string id = std::to_string(number);
    // The shapes are a row running right, a column running up from its start at the bottom, and a
    // ring of four running clockwise. The ring has middle parts only, since it neither starts nor
    // ends. All parts of a belt share its number.
    const std::vector<Block> shapes = {
        {{"?+beltSLR" + id, "?+beltMLR" + id, "?+beltMLR" + id, "?+beltELR" + id}},
        {{"?+beltEBT" + id}, {"?+beltMBT" + id}, {"?+beltSBT" + id}},
        {{"?+beltMBR" + id, "?+beltMLB" + id}, {"?+beltMRT" + id, "?+beltMTL" + id}}};
    Lay(AnyCell(random_), random_.Pick(shapes));
  }

  void AddWarp(int number) {
    // Added to whatever the cell holds, so a warp can share a cell with any feature. The word is
    // no longer a plain "?" afterwards, so Lay would pass over the cell.
    At(AnyCell(random_)) += "+warpin" + std::to_string(number);
    At(AnyCell(random_)) += "+warpout" + std::to_string(number);
  }

  /// One direction for the whole board, and then `strays` cells with their own.
  void AddGravity(int strays) {
    constexpr const char* kSides[] = {"U", "U", "U", "D", "L", "R"};
    constexpr const char* kStraySides[] = {"U", "D", "L", "R", "UL", "UR", "LR", "DLR"};
    const std::string side = random_.Pick(kSides);
    // Changes every word, which leaves Lay no plain cell. Gravity therefore has to come after
    // everything that is laid.
    for (std::string& word : words_) word += "+from" + side;
    // A stray cell gets a second "from" behind the first, and the last one counts when the drawing
    // is read.
    for (; strays > 0; --strays) At(AnyCell(random_)) += std::string("+from") + random_.Pick(kStraySides);
  }

  std::string Text() const {
    std::string text;
    for (size_t i = 0; i < words_.size(); ++i) text += words_[i] + ((i + 1) % kWholeBoard.x ? " " : "\n");
    return text;
  }

 private:
  using Block = std::vector<std::vector<std::string>>;

  std::string& At(Point cell) { return words_[cell.x + kWholeBoard.x * cell.y]; }

  /// Only where all of it finds plain cells.
  void Lay(Point corner, const Block& block) {
    const Point size{static_cast<int>(block[0].size()), static_cast<int>(block.size())};
    // A block that would reach over the edge is dropped whole rather than cut off.
    if (corner.x + size.x > kWholeBoard.x || corner.y + size.y > kWholeBoard.y) return;
    const auto cell = [&](int i) -> std::string& {
      return At({corner.x + i % size.x, corner.y + i / size.x});
    };
    // All cells are tested before the first is written, so a refused block leaves no part behind.
    // In a block two wide, cell 2 is the first of its second row.
    for (int i = 0; i < size.x * size.y; ++i) {
      if (cell(i) != "?") return;
    }
    for (int i = 0; i < size.x * size.y; ++i) cell(i) = block[i / size.x][i % size.x];
  }

  Random& random_;
  std::array<std::string, MatchDefine::MaxCell> words_;
};

void OpenGates(Stage& s, Random& random) {
  for (Stage::SpawnColumns* columns :
       {&s.foodSpawnLine, &s.SpiralSpawnLine, &s.DonutSpawnLine, &s.TimeBombSpawnLine, &s.MysterySpawnLine,
        &s.ChameleonSpawnLine, &s.KeySpawnLine}) {
    // One draw settles a whole kind: it may come in at every column or at none.
    columns->fill(OneIn(random, 2));
  }
  s.defaultSpawnLine.fill(true);
  s.food_MaxExist = s.Spiral_MaxExist = s.Donut_MaxExist = s.TimeBomb_MaxExist = s.Mystery_MaxExist =
      s.Chameleon_MaxExist = s.Key_MaxExist = s.Bear_MaxExist = 3;
  s.food_SpawnCnt = s.Spiral_SpawnCnt = s.Donut_SpawnCnt = s.TimeBomb_SpawnCnt = s.Mystery_SpawnCnt =
      s.Chameleon_SpawnCnt = s.Key_SpawnCnt = 1;
  s.TimeBomb_FirstCount = random.Range(3, 12);
  // The numbers are cast without a check, so the ranges must stay within the enums.
  s.Mystery_SettingType = static_cast<MysterySettingType>(random.Range(0, 10));
  s.S_Tree_SettingType = static_cast<S_TreeSettingType>(random.Range(0, 5));
}

}  // namespace

Stage RandomStage(Random& random) {
  Sketch sketch(random);
  // The squares go first, while the board is still empty, since a block needs all its cells plain.
  if (OneIn(random, 3)) sketch.AddSquare("cake", "3");
  if (OneIn(random, 3)) sketch.AddSquare("jewel", "1");
  // The counter is also the belt's number, so a count of 2 lays belts 2 and 1 and no number
  // repeats. Warps are numbered in the same way.
  for (int i = random.Range(0, 3); i > 0; --i) sketch.AddBelt(i);
  for (int i = random.Range(3, 18); i > 0; --i) sketch.AddFeature();
  for (int i = random.Range(0, 4); i > 0; --i) sketch.AddWarp(i);
  sketch.AddGravity(OneIn(random, 3) ? random.Range(1, 20) : 0);

  Stage stage = DrawStage(sketch.Text());
  OpenGates(stage, random);
  // Four colours are always in the pool, the fifth in about half the stages, and the sixth never.
  stage.appearColor = {true, true, true, true, !OneIn(random, 2), false};
  stage.limit_Move = random.Range(3, 15);
  std::vector<MissionInfo> goals = {
      {MissionType::Wafer, MissionKind::Wafer},  {MissionType::Food, MissionKind::StrawberryCake, 2},
      {MissionType::Bear, MissionKind::Bear, 2}, {MissionType::IceCream, MissionKind::IceCream},
      {MissionType::Jam, MissionKind::Jam},      {MissionType::OrderN, MissionKind::Bread}};
  random.Shuffle(goals);
  // Keeps none, one or two of the shuffled goals. The order for red pieces is added to them, so no
  // stage is without a goal.
  goals.resize(random.Range(0, 3));
  goals.push_back({MissionType::OrderN, MissionKind::Red, random.Range(3, 30)});
  SetGoals(stage, goals);
  return stage;
}

std::vector<uint64_t> RandomPlayTest::Seeds(uint64_t count) {
  uint64_t from = 1;
  uint64_t to = count;
  // "5-9" gives the seeds 5 to 9, and a lone "7" moves only the start. Without the variable, a
  // count of 3 gives 1, 2 and 3.
  if (const char* range = std::getenv("VELMORRA_SEEDS"))
    std::sscanf(range, "%" SCNu64 "-%" SCNu64, &from, &to);
  std::vector<uint64_t> seeds;
  for (; from <= to; ++from) seeds.push_back(from);
  return seeds;
}

std::string RandomPlayTest::PlayAtRandom(uint64_t seed, int actions) {
  // Puts the seed into each failure message below, so that the run can be repeated.
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  Launch(seed);
  Random random(seed);
  Start(RandomStage(random));

  std::string account;
  for (int action = 0; action < actions && !HasFailure(); ++action) {
    Act(random);
    // About a third of the actions are followed by 0 to 59 frames instead of settling, so the next
    // one can meet a board in motion. Only settled boards enter the account.
    if (OneIn(random, 3)) {
      Step(random.Range(0, 60));
    } else {
      Settle();
      account += fmt::format("{} {}\n", match().GameScore, DrawBoard(kWholeBoard));
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  return account;
}

void RandomPlayTest::Act(Random& random) {
  if (HasEnded()) return GoOnAfterTheEnd(random);
  if (above.skipButton) above.skipButton();

  // Of the 40 values, one starts a new stage at once, one ends the game first, four hit a cell,
  // four tap and thirty swap.
  const int choice = random.Range(0, 40);
  if (choice == 0) {
    Start(RandomStage(random));
  } else if (choice == 1) {
    match().EndGame();
    // The pause varies, so that the next stage starts at different moments after the end.
    Step(random.Range(0, 60));
    Start(RandomStage(random));
  } else if (choice < 6) {
    if (match().IsWaitingForPlayer()) Hit(AnyCell(random));
  } else if (choice < 10) {
    // On a full jelly monster, and then on its target.
    for (const Board* bd : match().m_ListBoard) {
      if (bd->Holds(ItemType::JellyMon)) TapCell({bd->X, bd->Y});
    }
    TapCell(AnyCell(random));
  } else {
    SwapAtRandom(random);
  }
}

void RandomPlayTest::SwapAtRandom(Random& random) {
  // Mostly a swap that does something.
  const bool blindly = OneIn(random, 5);
  std::vector<std::pair<const Board*, const Board*>> swaps;
  for (const Board* bd : match().m_ListBoard) {
    // One time in five any neighbour will do, which also tries swaps that the board may refuse.
    for (const Board* other : blindly ? bd->GetBoardAround(1, true) : match().GetCanSwitching(bd)) {
      swaps.emplace_back(bd, other);
    }
  }
  // Without a possible swap the action passes, as there is nothing to pick from.
  if (swaps.empty()) return;
  const auto [from, to] = random.Pick(swaps);
  Swap({from->X, from->Y}, {to->X, to->Y});
}

void RandomPlayTest::GoOnAfterTheEnd(Random& random) {
  // Continuing is offered after a failure, unless it came from shuffling. About two thirds of the
  // offers are taken; in all other cases a new stage begins.
  const bool offered =
      match().m_MatchState == MatchState::GameFail && goals().m_FailType != FailType::ShufflingOver;
  if (!offered || OneIn(random, 3)) return Start(RandomStage(random));
  // Uses the type that the fake noted when the continue popup was opened.
  goals().ContinueBonus(above.continueType);
  ASSERT_TRUE(RunUntil([this] { return !HasEnded(); }));
}

}  // namespace velmorra
