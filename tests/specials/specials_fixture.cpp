/*
 * Lays out whole boards for tests of the special pieces and follows, frame by frame, what an
 * ability bursts. The constructor fills in the hooks that the base fixture runs while it launches,
 * so they are in place before the first stage. PlayStill builds on PlayWhole, and WatchBursts
 * begins with WaitForBurst.
 */
#include "specials/specials_fixture.h"

#include "engine/draw/sprite.h"
#include "specials/components.h"

namespace velmorra {

SpecialsTest::SpecialsTest() {
  specialsBranch = "Scenes/Threematch/Specials";
  registerSpecials = RegisterSpecialsComponents;
  connectSpecials = [this](Node& root) {
    ConnectBoardToSpecials(root);
    specialsPorts.prompt = this;
  };
}

void SpecialsTest::PlayWhole(const std::vector<Placed>& placed, const std::function<void(Stage&)>& adjust) {
  std::string drawing;
  for (int y = 0; y < MatchDefine::MaxY; ++y) {
    for (int x = 0; x < MatchDefine::MaxX; ++x) {
      // Neighbours in a row differ, and the colours shift by one at every odd row. Rows 0 to 4
      // begin with r, y, y, g, g, so a column has at most two alike in a run.
      const auto given = std::ranges::find(placed, Point{x, y}, &Placed::cell);
      // Shifted so that there are moves to make, or the board would be shuffled.
      drawing += (given != placed.end() ? given->word : std::string(1, "rygb"[(x + (y + 1) / 2) % 4])) + " ";
    }
    drawing += "\n";
  }
  Play(drawing, adjust);
}

void SpecialsTest::PlayStill(const std::vector<Placed>& placed, const std::function<void(Stage&)>& adjust) {
  // A new game, since pooled pieces keep the flags that are changed here.
  Launch();
  PlayWhole(placed, adjust);
  // Play has settled by now, so the flags change on pieces at rest.
  for (const Board* cell : match().m_ListBoard) {
    if (cell->m_Item) cell->m_Item->Drop = cell->m_Item->Match = false;
  }
}

void SpecialsTest::WaitForBurst() {
  ASSERT_TRUE(RunUntil([] { return std::ranges::any_of(match().m_ListBoard, &Board::m_ItemBrusting); }));
}

std::map<int, int> SpecialsTest::WatchBursts() {
  constexpr int kPatienceFrames = 1200;

  WaitForBurst();
  std::map<int, int> bursts;
  for (int frame = 0; frame < kPatienceFrames; ++frame, Step()) {
    for (const Board* cell : match().m_ListBoard) {
      // Emplace keeps the first frame noted for a cell, so a later piece there changes nothing.
      if (cell->m_Item && !cell->m_Item->m_SpriteRender->node().IsShown())
        bursts.emplace(cell->Index(), frame);
    }
    if (match().IsAtRest() && !match().SpecialEffect) return bursts;
  }
  ADD_FAILURE() << "The board does not come to rest";
  return bursts;
}

int SpecialsTest::Count(ItemType type) {
  return static_cast<int>(
      std::ranges::count_if(match().m_ListBoard, [=](const Board* bd) { return bd->Holds(type); }));
}

}  // namespace velmorra
