/*
 * Turns a list of cells into a triangle band along the outline of the playfield and of its
 * enclosed holes. CreateBorderMesh marks the cells in a grid, numbers the connected regions, walks
 * round each one corner by corner, cuts the corners and widens the path into a band; SetBorderMesh
 * puts the result into the object's mesh. The grid is filled row by row, and both the corner walk
 * and the search for open gaps depend on that order.
 */
#include "board/display/border.h"

#include <set>

namespace velmorra {
namespace {

constexpr Point kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0}, kNowhere{};

/// The smallest grid that holds the cells, with those marked.
ListMeshInfo GridAround(const std::vector<Point>& cells) {
  // Needs at least one cell; CreateBorderMesh returns early on an empty list.
  const auto [left, right] = std::ranges::minmax(cells, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(cells, {}, &Point::y);
  ListMeshInfo grid;
  for (int y = top.y; y <= bottom.y; ++y) {
    for (int x = left.x; x <= right.x; ++x)
      grid.push_back({x, y, std::ranges::count(cells, Point{x, y}) > 0});
  }
  return grid;
}

void Flood(ListMeshInfo& grid, MeshInfo* cell, int label, bool dir8) {
  if (!cell || !cell->Exist || cell->Label != 0) return;
  // Set before the recursion: a labelled cell returns at once, so neighbours do not call each
  // other forever.
  cell->Label = label;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (dir8 || dx == 0 || dy == 0) Flood(grid, grid.At(cell->x + dx, cell->y + dy), label, dir8);
    }
  }
}

// front() and back() are the top left and bottom right cells, so this gathers what touches the
// rectangle's edge. A gap found here is open to the outside and is no hole.
std::set<int> LabelsOnFrame(const ListMeshInfo& grid) {
  std::set<int> labels;
  for (const MeshInfo& cell : grid) {
    if (cell.x == grid.front().x || cell.x == grid.back().x || cell.y == grid.front().y ||
        cell.y == grid.back().y) {
      labels.insert(cell.Label);
    }
  }
  return labels;
}

/// The way on from a corner, keeping the region on the right.
Point StepFrom(int code, Point previous) {
  // Indexed by the code of CheckMarchingSquare. Code 4, only the lower right cell, steps right
  // along that cell's top; codes 0 and 15 are no boundary.
  constexpr Point kSteps[] = {kNowhere, kLeft, kUp, kLeft, kRight, kLeft,  kUp, kLeft,
                              kDown,    kDown, kUp, kDown, kRight, kRight, kUp, kNowhere};
  // Where two cells touch only at this corner, the path crosses over to the other one.
  if (code == 5 && previous == kDown) return kRight;
  if (code == 10 && previous == kLeft) return kDown;
  return kSteps[code];
}

Vec2 NormalOf(Vec2 segment) { return Normalized(Vec2(-segment.y, segment.x)); }

}  // namespace

MeshInfo* ListMeshInfo::At(int x, int y) {
  const auto found = std::ranges::find_if(*this, [=](const MeshInfo& c) { return c.x == x && c.y == y; });
  return found == end() ? nullptr : &*found;
}

void BandMesh::Append(const BandMesh& other) {
  // Taken before the insert: with 4 vertices here, the other band's corners 0, 1, 2 become 4, 5,
  // 6.
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (int corner : other.triangles) triangles.push_back(base + corner);
}

void Border::Describe(Fields& f) {
  f("BlockPixel", BlockPixel)("round", round)("lineWidth", lineWidth)("lineUVScale", lineUVScale);
}

void Border::SetBorderMesh(const std::vector<Point>& data) {
  constexpr float kUnit = 0.01f;

  BandMesh frame = CreateBorderMesh(data, BlockPixel * kUnit, round * kUnit, lineWidth * kUnit, lineUVScale);
  // A picture in an atlas cannot repeat; this one is the same all along.
  for (MeshVertex& vertex : frame.vertices) vertex.uv.x = 0.5f;
  Mesh& mesh = node().Require<Mesh>();
  mesh.vertices = std::move(frame.vertices);
  mesh.triangles = std::move(frame.triangles);
}

BandMesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                                  float lineWidth, float lineUVScale) {
  BandMesh frame;
  if (data.empty()) return frame;

  ListMeshInfo grid = GridAround(data);
  const auto outline = [&](int label) {
    std::vector<Vec2> path;
    for (Point p : DetectingMarchingSquares(grid, label)) path.push_back((Vec2(p.x, p.y) + 0.5f) * blockSize);
    frame.Append(
        CreateLineMesh(MakeRound(path, round), lineWidth, lineUVScale, false, true, LineOffset::Centered));
  };

  // Cells that touch at a corner form one island, so gaps have to part there: hence true here and
  // false below.
  const int islands = ConnectedComponentLabeling(grid, true);
  for (int label = 1; label <= islands; ++label) outline(label);

  // Swaps cells and gaps. Label falls back to 0 too, or old island numbers would mix with those of
  // the gaps.
  for (MeshInfo& cell : grid) cell = {cell.x, cell.y, !cell.Exist};
  const int gaps = ConnectedComponentLabeling(grid, false);
  const std::set<int> outside = LabelsOnFrame(grid);
  for (int label = 1; label <= gaps; ++label) {
    if (!outside.contains(label)) outline(label);
  }
  return frame;
}

int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
  int labels = 0;
  for (MeshInfo& cell : data) {
    if (cell.Exist && cell.Label == 0) Flood(data, &cell, ++labels, dir8);
  }
  return labels;
}

int Border::CheckMarchingSquare(ListMeshInfo& data, int x, int y, int label) {
  const auto has = [&](int dx, int dy) {
    const MeshInfo* cell = data.At(x + dx, y + dy);
    return cell && cell->Label == label;
  };
  return has(0, 0) + 2 * has(1, 0) + 4 * has(1, 1) + 8 * has(0, 1);
}

std::vector<Point> Border::DetectingMarchingSquares(ListMeshInfo& data, int label) {
  const auto first = std::ranges::find(data, label, &MeshInfo::Label);
  if (first == data.end()) return {};

  // The top left corner of the region's first cell in row order. The other three cells at this
  // corner lack the label, so the path passes it once and the loop ends after a full round. A lone
  // cell (0, 0) gives (-1, -1), (0, -1), (0, 0), (-1, 0), (-1, -1).
  std::vector<Point> path{{first->x - 1, first->y - 1}};
  Point step = kNowhere;
  do {
    const Point at = path.back();
    step = StepFrom(CheckMarchingSquare(data, at.x, at.y, label), step);
    if (step == kNowhere) return {};
    path.push_back({at.x + step.x, at.y + step.y});
  } while (path.back() != path.front());
  return path;
}

std::vector<Vec2> Border::MakeRound(const std::vector<Vec2>& vec, float radius) {
  constexpr float kStraightEnough = 0.1f;
  /// How far a corner's middle point is drawn in, in radii.
  constexpr float kCut = 0.3f;

  std::vector<Vec2> rounded;
  // The last point repeats the first, so it is left out here and put back at the end; the first
  // point's predecessor is the last but one.
  for (size_t i = 0; i + 1 < vec.size(); ++i) {
    const Vec2 point = vec[i];
    const Vec2 back = Normalized(vec[i > 0 ? i - 1 : vec.size() - 2] - point);
    const Vec2 ahead = Normalized(vec[i + 1] - point);
    // The dot product is -1 on a straight run and 0 at a right angle, which is cut. With radius
    // 0.1, a corner at (0, 0) between (-1, 0) and (0, 1) becomes (-0.1, 0), (-0.03, 0.03), (0,
    // 0.1).
    if (std::abs(glm::dot(back, ahead)) >= kStraightEnough) {
      rounded.push_back(point);
    } else {
      rounded.insert(rounded.end(),
                     {point + back * radius, point + (back + ahead) * radius * kCut, point + ahead * radius});
    }
  }
  if (!rounded.empty()) rounded.push_back(rounded.front());
  return rounded;
}

BandMesh Border::CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY,
                                bool closed, LineOffset Loffset) {
  BandMesh band;
  const int n = static_cast<int>(pos.size());
  if (n < 2) return band;

  std::vector<float> along(n);
  for (int i = 1; i < n; ++i) along[i] = along[i - 1] + glm::distance(pos[i - 1], pos[i]);
  // u ends at the rounded length times uvScale, so a whole uvScale lets a closed band's picture
  // meet itself: length 7.6 and scale 3 end at 24.
  const float uPerUnit = along.back() > 0 ? std::round(along.back()) * uvScale / along.back() : 0;

  Vec2 previous = closed ? NormalOf(pos[n - 1] - pos[n - 2]) : Vec2(0);
  for (int i = 0; i < n; ++i) {
    const bool last = i == n - 1;
    // A closed path's last point is its first again, so the next segment leads to pos[1]. Both
    // ends get the same side and the seam shuts.
    const Vec2 normal = last && !closed ? previous : NormalOf(pos[last ? 1 : i + 1] - pos[i]);
    const Vec2 side = Normalized(previous + normal) * lineWidth;
    Vec2 inner = Loffset == LineOffset::Inner ? -side : Vec2(0);
    Vec2 outer = Loffset == LineOffset::Outer ? side : Vec2(0);
    // At a right angle the side stands 45 degrees off the normal, so width 0.15 gives 0.075 /
    // 0.707, about 0.106, either way from the path.
    if (Loffset == LineOffset::Centered) {
      // The mitre keeps the band's width round a corner.
      outer = side * (0.5f * lineWidth / glm::dot(side, normal));
      inner = -outer;
    }
    band.vertices.push_back({pos[i] + inner, {along[i] * uPerUnit, flipY ? 1 : 0}});
    band.vertices.push_back({pos[i] + outer, {along[i] * uPerUnit, flipY ? 0 : 1}});
    previous = normal;
  }
  for (int k = 0; k < 2 * (n - 1); k += 2) {
    band.triangles.insert(band.triangles.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
  }
  return band;
}

}  // namespace velmorra
