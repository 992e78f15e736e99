#include <fmt/core.h>

#include "specials/specials_fixture.h"

namespace velmorra {
namespace {

constexpr int kSpared = 999;

/// The frame in which an ability hits the cell `dx` columns and `dy` rows from its middle, either way.
using Reach = std::function<int(int dx, int dy)>;

int Self(int dx, int dy) { return dx + dy == 0 ? 0 : kSpared; }
int Row(int dx, int dy) { return dy == 0 ? std::max(dx - 1, 0) : kSpared; }
int Column(int dx, int dy) { return Row(dy, dx); }
int Diagonals(int dx, int dy) { return dx == dy ? std::max(dx - 1, 0) : kSpared; }
int Plus(int dx, int dy) { return std::min(Row(dx, dy), Column(dx, dy)); }
int Star(int dx, int dy) { return std::min(Plus(dx, dy), Diagonals(dx, dy)); }
int Blast(int dx, int dy) { return std::max(dx, dy) <= 1 ? 36 : dx + dy == 2 ? 37 : kSpared; }
int SmallPlus(int dx, int dy) { return dx + dy <= 1 ? 18 : kSpared; }
int SmallCross(int dx, int dy) { return dx == 1 && dy == 1 ? 3 : Self(dx, dy); }

int WidePlus(int dx, int dy) {
  const auto [across, along] = std::minmax(dx, dy);
  return across > 1 ? kSpared : 24 + std::max(along - 1 + across, 0);
}

int WideCross(int dx, int dy) {
  const int cellsBefore = std::max(dx, dy) - 1;
  return std::abs(dx - dy) > 1 ? kSpared : 24 + (cellsBefore > 0 ? cellsBefore + 3 : 0);
}

Reach Rings(int range) {
  return [range](int dx, int dy) {
    return std::max(dx, dy) <= range ? 54 + 6 * std::max({dx - 1, dy - 1, 0}) : kSpared;
  };
}

Reach After(int frames, const Reach& reach) {
  return [=](int dx, int dy) { return std::min(frames + reach(dx, dy), kSpared); };
}

int FrameAt(const Reach& reach, Point middle, Point cell) {
  return reach(std::abs(cell.x - middle.x), std::abs(cell.y - middle.y));
}

struct Case {
  std::string name;
  /// One piece that is hit, or two that are swapped.
  std::vector<std::string> pieces;
  Reach reach;
  /// The reach is measured from the orange piece on the wafer, which draws a butterfly or a rainbow's spark.
  bool flies = false;
  /// What a rainbow's partner hits from its own cell.
  Reach partner = nullptr;
};

/// A conversion of one piece: the wind-up, the hop, a frame to see it land, and the show. The partner fires
/// then, and the new piece three frames later.
constexpr int kConverted = 12 + 10 + 1 + 42;

const Case kCases[] = {
    {"Row", {"p-"}, Row},
    {"Column", {"p|"}, Column},
    {"Cross", {"px"}, Diagonals},
    {"Bomb", {"p*"}, Blast},
    {"BonusBomb", {"BonusBomb"}, SmallPlus},
    {"BonusCross", {"BonusCross"}, SmallCross},
    {"Butterfly", {"pf"}, After(60, Self), true},
    {"RowRow", {"p-", "o-"}, Plus},
    {"RowColumn", {"p-", "o|"}, Plus},
    {"ColumnColumn", {"p|", "o|"}, Plus},
    {"CrossRow", {"px", "o-"}, Star},
    {"CrossColumn", {"px", "o|"}, Star},
    {"CrossCross", {"px", "ox"}, Star},
    {"BombRow", {"p*", "o-"}, WidePlus},
    {"BombColumn", {"p*", "o|"}, WidePlus},
    {"BombCross", {"p*", "ox"}, WideCross},
    {"BombBomb", {"p*", "o*"}, Rings(3)},
    {"RainbowRainbow", {"@", "@"}, Rings(8)},
    {"ButterflyRow", {"pf", "o-"}, After(60, Row), true},
    {"ButterflyColumn", {"pf", "o|"}, After(60, Column), true},
    {"ButterflyCross", {"pf", "ox"}, After(60, Diagonals), true},
    {"ButterflyBomb", {"pf", "o*"}, After(60, Blast), true},
    {"RainbowOrdinary", {"@", "o"}, After(90, Self), true},
    {"RainbowCross", {"@", "ox"}, After(kConverted + 3, Diagonals), true, After(kConverted, Diagonals)},
    {"RainbowBomb", {"@", "o*"}, After(kConverted + 3, Blast), true, After(kConverted, Blast)},
};

/// The ability's middle, the cell that is pressed first, and the wafer.
struct Site {
  Point middle, first, wafer;
};

constexpr Site kSites[] = {{{4, 4}, {3, 4}, {5, 6}}, {{3, 0}, {3, 1}, {0, 5}}, {{8, 8}, {7, 8}, {0, 0}}};

/// A grid of frames, with "." for a cell that is spared and "x" for one that fired.
std::string Chart(const std::vector<Point>& fired, const std::function<int(Point)>& frameAt) {
  std::string chart;
  for (int y = 0; y < MatchDefine::MaxY; ++y) {
    for (int x = 0; x < MatchDefine::MaxX; ++x) {
      const int frame = frameAt({x, y});
      const bool isSource = std::ranges::count(fired, Point{x, y}) > 0;
      chart += fmt::format("{:>4}", frame == kSpared ? "." : isSource ? "x" : std::to_string(frame));
    }
    chart += "\n";
  }
  return chart;
}

class ReachTest : public SpecialsTest, public testing::WithParamInterface<Case> {
 protected:
  /// Returns the cells of the pieces.
  std::vector<Point> SetOff(const std::vector<std::string>& pieces, const Site& site) {
    const std::optional<ItemType> bonus = ParseEnum<ItemType>(pieces[0]);
    std::vector<Placed> placed = {{site.middle, bonus ? "p" : pieces[0]}, {site.wafer, "o+wafer1"}};
    if (pieces.size() > 1) placed.push_back({site.first, pieces[1]});
    PlayStill(placed);
    if (bonus) Cell(site.middle).GenItem(*bonus, ColorType::None);

    if (pieces.size() == 1) {
      Hit(site.middle);
      return {site.middle};
    }
    Swap(site.first, site.middle);
    return {site.middle, site.first};
  }
};

TEST_P(ReachTest, HitsItsCellsInTheirFrames) {
  std::vector<std::string> pieces = GetParam().pieces;
  for (const Site& site : kSites) {
    for (size_t order = 0; order < pieces.size(); ++order) {
      std::ranges::reverse(pieces);
      SCOPED_TRACE(fmt::format("{} at {}, {}", pieces[0], site.middle.x, site.middle.y));
      const std::vector<Point> fired = SetOff(pieces, site);
      const std::map<int, int> bursts = WatchBursts();

      const Point middle = GetParam().flies ? site.wafer : site.middle;
      const Point partner = pieces[0] == "@" ? site.first : site.middle;
      const auto expected = [&](Point cell) {
        if (std::ranges::count(fired, cell)) return 0;
        const int frame = FrameAt(GetParam().reach, middle, cell);
        if (!GetParam().partner || cell == middle) return frame;
        return std::min(frame, FrameAt(GetParam().partner, partner, cell));
      };
      const auto seen = [&](Point cell) {
        return bursts.contains(IndexOf(cell)) ? bursts.at(IndexOf(cell)) : kSpared;
      };
      EXPECT_EQ(Chart(fired, seen), Chart(fired, expected));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Abilities, ReachTest, testing::ValuesIn(kCases),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace velmorra
