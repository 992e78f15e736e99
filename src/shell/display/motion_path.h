#pragma once

#include <span>

#include "engine/motion/curve.h"
#include "engine/scene/component.h"

namespace velmorra {

/// The point at `t`, from 0 to 1, of the uniform Catmull-Rom spline through two or more points.
Vec3 SplinePoint(std::span<const Vec3> points, float t);
float SplineLength(std::span<const Vec3> points);

/// A smooth path through local points that can be walked at constant speed, with a second lane beside it.
/// A "normalized" place is a fraction of the length; a plain one is the spline's own parameter.
class MotionPath final : public Component {
 public:
  void Describe(Fields& f) override { f("samples", samples)("controlPoints", controlPoints); }

  /// For each section, when the look-up curves are built.
  int samples = 10;
  std::vector<Vec3> controlPoints;
  std::vector<Vec3> truckPoints;
  float truckpointlength = 0;
  bool looping = false;

  /// Derives the second lane and builds the look-up curves; it runs at creation.
  void Init();
  void Rebuild();
  void Rebuild_Truck();
  bool IsRebuild() const { return m_IsRebuild; }

  float length() const { return SplineLength(controlPoints); }
  Vec3 centerPoint() const;

  float NormalizedUV(float uv) const { return main_.uvLUT.Evaluate(uv); }
  /// Points and directions are in world space.
  Vec3 PointOnPath(float uv) const;
  Vec3 PointOnNormalizedPath(float uv) const { return PointOnPath(NormalizedUV(uv)); }
  Vec3 PointOnNormalizedPathTruck(float uv) const;
  Vec3 NormalOnPath(float uv) const;
  Vec3 NormalOnNormalizedPath(float uv) const { return NormalOnPath(NormalizedUV(uv)); }
  /// The fraction of the length at a control point.
  float GetNormalizedUV(int index) const;
  float GetNormalizedUVTruck(int index) const;

 private:
  struct Lookup {
    /// From the fraction of the length to the spline's parameter.
    Curve uvLUT;
    /// From the parameter to the direction of travel.
    Curve xLUT, yLUT, zLUT;

    void AddDirection(float t, Vec3 direction);
  };

  void OnCreate() override { Init(); }
  Lookup BuildLookup(std::span<const Vec3> points, float total);

  Lookup main_;
  Lookup truck_;
  bool m_IsRebuild = false;
};

/// Moves its object along a path at constant speed, with its right-hand side ahead.
class FollowMotionPath final : public Component {
 public:
  void Describe(Fields& f) override;

  MotionPath* motionPath = nullptr;
  float startPosition = 0;
  /// In the path's units a second; negative runs backwards.
  float speed = 0;
  bool loop = false;
  float uv = 0;

 private:
  void OnStart() override;
  void OnFixedUpdate() override;
};

}  // namespace velmorra
