#pragma once

#include "core/data/match_define.h"
#include "engine/draw/mesh.h"

namespace velmorra {

/// A cell of the grid in which regions are sought.
struct MeshInfo {
  int x = 0;
  int y = 0;
  bool Exist = false;
  /// The number of its region; 0 for none.
  int Label = 0;
};

struct ListMeshInfo : std::vector<MeshInfo> {
  /// Null outside the grid.
  MeshInfo* At(int x, int y);
};

/// Triangles for a `Mesh`.
struct BandMesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> triangles;

  void Append(const BandMesh& other);
};

/// The rounded frame round the playfield and its holes. In its own space y grows with the row.
class Border final : public Component {
 public:
  /// Where a band lies, seen from its path.
  enum class LineOffset { Centered, Inner, Outer };

  void Describe(Fields& f) override;
  /// Frames these cells, in the mesh of its object.
  void SetBorderMesh(const std::vector<Point>& data);

  static BandMesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                                   float lineWidth, float lineUVScale);
  /// Numbers the regions of cells that exist, and returns how many there are. With `dir8`, cells that touch
  /// at a corner belong together.
  static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
  /// Which of the four cells round a corner have the label: 1 for (x, y), then clockwise 2, 4 and 8.
  static int CheckMarchingSquare(ListMeshInfo& data, int x, int y, int label);
  /// The corners round a region, the first again at the end. Point (x, y) is the bottom right corner of that
  /// cell. Empty when there is no such region.
  static std::vector<Point> DetectingMarchingSquares(ListMeshInfo& data, int label);
  /// Cuts each corner of a closed path into three points.
  static std::vector<Vec2> MakeRound(const std::vector<Vec2>& vec, float radius);
  static BandMesh CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY,
                                 bool closed, LineOffset Loffset);

  // The first three are in hundredths of a world unit.
  float BlockPixel = 1;
  float round = 7;
  float lineWidth = 15;
  float lineUVScale = 3;
};

}  // namespace velmorra
