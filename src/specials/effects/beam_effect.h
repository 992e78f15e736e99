#pragma once

#include "core/data/kinds.h"
#include "core/data/match_define.h"
#include "core/pool/restore.h"
#include "engine/motion/tween.h"

namespace velmorra {

class Sprite;
struct Picture;

VELMORRA_ENUM(LineType, LineX, LineY, CrossLT, CrossRT);

/// What the two beam effects share: four beams that lie along their own x axis, four shots that point up,
/// and a burst for the middle of a combination. All of them are hidden while the effect is idle.
class BeamEffect : public BaseRestore {
 public:
  void Describe(Fields& f) override;

  void Reset(Vec3 pos) { node().SetPosition(pos); }

  /// How far a beam stretches and in what time; the bonus cross's is shorter.
  float scale_y = 30;
  float scale_time = 1.1f;
  float scale_y_bonus = 5;
  float scale_time_bonus = 0.45f;
  /// The same for a shot.
  float shotmove = 7;
  float shottime = 0.6f;
  float shotmove_small = 1.4f;
  float shottime_small = 0.15f;

 protected:
  /// By colour, red first.
  using Sheet = std::array<const Picture*, MatchDefine::MaxColor>;
  using Shots = std::array<Sprite*, 4>;

  static constexpr float kBeamDepth = -1.5f;
  static constexpr float kBurstDepth = -2.5f;
  static constexpr float kBeamLife = 1;
  static constexpr float kCombinationLife = 3;
  /// The burst of a combination waits, grows and lingers.
  static constexpr float kBurstDelay = 0.14f, kBurstTime = 0.6f, kBurstLinger = 0.3f;
  /// A diagonal is this much longer than a row.
  static constexpr float kDiagonal = 1.4f;

  void OnCreate() override;
  void OnHidden() override;

  /// Null for what is no piece's colour.
  static const Picture* Entry(const Sheet& sheet, ColorType color);
  /// A colour at random for `None`.
  static ColorType OrAny(ColorType color);
  Shots FindShots(std::string_view prefix) const;
  void MoveTo(Vec3 pos, float depth) { Reset({pos.x, pos.y, depth}); }

  /// The two or four shots of a line start `gap` from the middle and fly outwards.
  void FlyShots(const Shots& shots, const Picture* picture, LineType line, float gap, float distance,
                float seconds);
  void FlyLineShots(ColorType color, LineType line, bool bonus);
  /// Shows the burst of a combination. The sequence may be added to.
  Sequence ShowBurst(Vec3 pos, bool cross);

  Sheet m_ListLineSpr{};
  Sheet m_ListLineShotSpr{};
  Sprite* LineX = nullptr;
  Sprite* LineY = nullptr;
  Sprite* LineCL = nullptr;
  Sprite* LineCR = nullptr;
  Shots LineShots{};
  Node* LineBig_Sprite = nullptr;
};

}  // namespace velmorra
