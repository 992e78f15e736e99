#pragma once

#include "core/data/stage.h"
#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace velmorra {

class Board;
class Sprite;
struct Picture;

/// A cell's arrow. It slides the way the pieces go, and passes the wave on to the cells that its own feeds.
class GravityDisplayer final : public Component {
 public:
  /// Every arrow since the stage started has pointed down.
  static inline bool& useDefaultGravity = PerScene(true);
  static void ClearData() { useDefaultGravity = true; }
  /// Where an arrow's travel ends.
  static Vec3 GetDropPosition(DROP_DIR dir);

  void Describe(Fields& f) override;
  /// Starts a wave here.
  void Play();
  /// Fades out.
  void Disable();
  /// Hides the arrow at once.
  void Stop();

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;
  void Join(int wave);
  Routine Co_Run();
  Routine Co_Fade();
  void SetOpacity(float opacity);

  static inline int& last_wave_ = PerScene(0);

  std::array<const Picture*, 4> DropDirections{};
  Sprite* target = nullptr;
  Curve alphaCurve;
  Curve positionCurve;
  Board* m_Board = nullptr;
  RoutineHandle AnimationRoutine;
  int wave_ = 0;
};

}  // namespace velmorra
