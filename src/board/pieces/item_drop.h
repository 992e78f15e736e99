#pragma once

#include "core/data/stage.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"

namespace velmorra {

class Board;
class Item;

/// A piece's fall. It keeps its speed from one cell to the next, and gains it by the frame.
class ItemDrop {
 public:
  // In units a second: for a new piece, and for one that was at rest.
  static constexpr float C_StartSpeed = 8.8f;
  static constexpr float E_StartSpeed = 0.5f;

  void Init();
  void Init_Side();
  void Copy(const ItemDrop& ida) { *this = ida; }

  /// Moves the piece to `des`, a point of the play field. `bd` is the landing cell; null leads into a warp.
  Routine Co_ItemDrop(Item* item, Vec3 des, bool create, bool side, Board* bd, DROP_DIR drop_Dir);
  /// Whether the piece has reached or passed `des`.
  static bool Arrive(DROP_DIR drop_Dir, const Item& item, Vec3 des);

  /// Diagonal drops in one unbroken run.
  int consecutively = 0;

 private:
  float Accelerate();
  void EndMove(Item& item, bool side, Board* bd, DROP_DIR drop_Dir);

  float C_Speed = C_StartSpeed;
  float E_Speed = E_StartSpeed;
  float Accel = 0;
  bool CreateDrop = false;
  bool FirstBoardDrop = true;
};

}  // namespace velmorra
