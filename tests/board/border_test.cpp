/*
 * Checks the mesh of the frame round the board's cells, by its number of bands and by how far it
 * reaches. Outline turns a small drawing into cells and has the mesh built with fixed measures.
 */
#include "board/display/border.h"

#include <gtest/gtest.h>

#include "core/base/parse.h"

namespace velmorra {
namespace {

// A '#' is a cell and other characters are gaps: "#./.#" gives (0, 0) and (1, 1).
BandMesh Outline(std::string_view drawing) {
  std::vector<Point> cells;
  int y = 0;
  for (std::string_view row : Split(drawing, '/')) {
    for (int x = 0; x < std::ssize(row); ++x) {
      if (row[x] == '#') cells.push_back({x, y});
    }
    ++y;
  }
  return Border::CreateBorderMesh(cells, 1, 0.1f, 0.2f, 1);
}

TEST(BorderTest, FramesEachIslandAndEachEnclosedHole) {
  const struct {
    const char *what, *drawing;
    int bands;
  } cases[] = {
      {"nothing", "", 0},           {"a block", "##/##", 1},
      {"two islands", "#.#", 2},    {"islands that touch at a corner", "#./.#", 1},
      {"a hole", "###/#.#/###", 2}, {"holes that touch at a corner", "####/#.##/##.#/####", 3},
      {"a bay", "#.#/###", 1},      {"empty columns on the left", "..##/..##/..##", 1},
  };
  for (const auto& c : cases) {
    // Each band adds 2 to the surplus of vertices over triangles, so a surplus of 4 means two
    // bands.
    const BandMesh frame = Outline(c.drawing);
    // A band has two vertices more than it has triangles.
    EXPECT_EQ((std::ssize(frame.vertices) - std::ssize(frame.triangles) / 3) / 2, c.bands) << c.what;
  }
}

TEST(BorderTest, TheBandStraddlesTheEdgeOfTheCells) {
  // Starts inside out, so that the first vertex sets both corners.
  Rect bounds{Vec2(9), Vec2(-9)};
  for (const MeshVertex& vertex : Outline("../.#").vertices) {
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
  }
  // The cell at (1, 1) reaches from 0.5 to 1.5, and the band goes 0.1 beyond it on each side.
  EXPECT_LT(glm::distance(bounds.min, Vec2(0.4f)), 1e-4f);
  EXPECT_LT(glm::distance(bounds.max, Vec2(1.6f)), 1e-4f);
}

}  // namespace
}  // namespace velmorra
