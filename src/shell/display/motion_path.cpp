/*
 * Computes smooth curves through control points and moves objects along them at even speed. Equal
 * steps of the spline's parameter cover unequal distances, so MotionPath samples each lane once
 * and keeps curves that turn a fraction of the length into the parameter, and the main lane's
 * parameter into a direction. FollowMotionPath advances such a fraction and asks the path for
 * place and heading. After a change to the control points, Init must run again, or the tables and
 * the second lane stay as they were.
 */
#include "shell/display/motion_path.h"

#include <cmath>
#include <numeric>

namespace velmorra {
namespace {

constexpr int kLengthStepsPerPoint = 20;
/// The second lane keeps to the inner side: it crosses over where the path lies right of this.
constexpr float kTruckCrossover = 220;
constexpr Vec2 kTruckOffset{140, 30};

bool IsClosed(std::span<const Vec3> points) { return points.front() == points.back(); }

/// The control points, with one more made up before the first and after the last.
Vec3 Extended(std::span<const Vec3> points, int index) {
  const int last = static_cast<int>(points.size()) - 1;
  // On a closed path the last point repeats the first, so the neighbour is the last but one. On an
  // open path the second point is mirrored: points at 0 and 10 give -10.
  if (index < 0) return IsClosed(points) ? points[last - 1] : 2.f * points[0] - points[1];
  if (index > last) return IsClosed(points) ? points[1] : 2.f * points[last] - points[last - 1];
  return points[index];
}

float FractionAt(std::span<const Vec3> points, int index, float total) {
  // Index 0 must stop here, as a single point has no section to measure.
  if (index <= 0 || total <= 0) return 0;
  // Measures the spline through the points up to the index, so the last index gives the whole
  // length, 1.
  return SplineLength(points.first(std::min<size_t>(index + 1, points.size()))) / total;
}

}  // namespace

Vec3 SplinePoint(std::span<const Vec3> points, float t) {
  const int sections = static_cast<int>(points.size()) - 1;
  // The clamp keeps t = 1 in the last section: with four points, 3 becomes section 2 and u is 1,
  // which yields the last point.
  const int section = std::clamp(static_cast<int>(std::floor(t * sections)), 0, sections - 1);
  const float u = t * sections - section;
  const Vec3 a = Extended(points, section - 1), b = points[section];
  const Vec3 c = points[section + 1], d = Extended(points, section + 2);
  return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) + (2.f * a - 5.f * b + 4.f * c - d) * (u * u) +
                 (c - a) * u + 2.f * b);
}

float SplineLength(std::span<const Vec3> points) {
  // Sums straight chords, 60 of them for three points, so the result is slightly short on a bend.
  const int steps = kLengthStepsPerPoint * static_cast<int>(points.size());
  float length = 0;
  Vec3 previous = points.front();
  for (int k = 1; k <= steps; ++k) {
    const Vec3 point = SplinePoint(points, static_cast<float>(k) / steps);
    length += glm::distance(previous, point);
    previous = point;
  }
  return length;
}

void MotionPath::Init() {
  // A spline needs at least one section, so fewer than two points are replaced by a short straight
  // line.
  if (controlPoints.size() < 2) controlPoints = {{0, 0, -5}, {0, 0, 5}};
  truckPoints.clear();
  for (const Vec3& point : controlPoints) {
    // A point at x = 300 gets its partner at 160, and one at x = 100 at 240; both partners lie 30
    // higher.
    const float side = point.x > kTruckCrossover ? -1 : 1;
    truckPoints.push_back(point + Vec3(side * kTruckOffset.x, kTruckOffset.y, 0));
  }
  // Must come before Rebuild_Truck, which divides by this stored length.
  truckpointlength = SplineLength(truckPoints);
  Rebuild();
  Rebuild_Truck();
}

void MotionPath::Rebuild() {
  m_IsRebuild = true;
  main_ = BuildLookup(controlPoints, length());
}

void MotionPath::Rebuild_Truck() { truck_ = BuildLookup(truckPoints, truckpointlength); }

void MotionPath::Lookup::AddDirection(float t, Vec3 direction) {
  xLUT.AddKey(t, direction.x);
  yLUT.AddKey(t, direction.y);
  zLUT.AddKey(t, direction.z);
}

MotionPath::Lookup MotionPath::BuildLookup(std::span<const Vec3> points, float total) {
  Lookup lookup;
  lookup.uvLUT.AddKey(0, 0);
  lookup.uvLUT.AddKey(1, 1);
  // With two points and one sample the loop below would not run, and the directions would have no
  // keys.
  samples = std::max(samples, 2);
  const int steps = (static_cast<int>(points.size()) - 1) * samples;

  Vec3 previous = points.front();
  float walked = 0;
  for (int step = 1; step < steps; ++step) {
    const float t = static_cast<float>(step) / steps;
    const Vec3 point = SplinePoint(points, t);
    walked += glm::distance(previous, point);
    // When the points all coincide the length is 0; this avoids the division and leaves just the
    // two end keys.
    if (total > 0) lookup.uvLUT.AddKey(walked / total, t);
    lookup.AddDirection(t, Normalized(point - previous));
    previous = point;
  }

  looping = IsClosed(points);
  // The closing chord serves as direction at both ends, so the heading does not jump where the
  // loop meets itself.
  if (looping) {
    const Vec3 closing = Normalized(points.back() - previous);
    lookup.AddDirection(0, closing);
    lookup.AddDirection(1, closing);
  }
  return lookup;
}

Vec3 MotionPath::centerPoint() const {
  return std::accumulate(controlPoints.begin(), controlPoints.end(), Vec3(0)) /
         static_cast<float>(controlPoints.size());
}

Vec3 MotionPath::PointOnPath(float uv) const { return node().ToWorld(SplinePoint(controlPoints, uv)); }

Vec3 MotionPath::PointOnNormalizedPathTruck(float uv) const {
  return node().ToWorld(SplinePoint(truckPoints, truck_.uvLUT.Evaluate(uv)));
}

Vec3 MotionPath::NormalOnPath(float uv) const {
  const Vec2 flat{main_.xLUT.Evaluate(uv), main_.yLUT.Evaluate(uv)};
  // Only x and y go through the node's matrix; z is passed on as stored.
  return {node().WorldMatrix().Direction(flat), main_.zLUT.Evaluate(uv)};
}

float MotionPath::GetNormalizedUV(int index) const { return FractionAt(controlPoints, index, length()); }

float MotionPath::GetNormalizedUVTruck(int index) const {
  return FractionAt(truckPoints, index, truckpointlength);
}

void FollowMotionPath::Describe(Fields& f) {
  f("motionPath", motionPath)("startPosition", startPosition)("speed", speed)("loop", loop);
}

void FollowMotionPath::OnStart() {
  uv = startPosition;
  if (!motionPath) SetEnabled(false);
}

void FollowMotionPath::OnFixedUpdate() {
  if (!motionPath) return;
  // Speed becomes a fraction of the length: 50 on a path of 200 adds 0.25 a second. The length is
  // summed anew on each call, and a path without length leaves uv alone.
  if (const float length = motionPath->length(); length > 0) uv += speed / length * Time::kFixedStep;
  if (loop) {
    // fmod keeps the sign, so 1 is added to a negative value first: -0.1 becomes 0.9, while 1.2
    // becomes 0.2.
    uv = std::fmod(uv < 0 ? uv + 1 : uv, 1.f);
  } else if (uv > 1) {
    // The rest of this call still places the object.
    SetEnabled(false);
  }
  node().SetPosition(motionPath->PointOnNormalizedPath(uv));
  // The stored directions point forwards, so running backwards needs them reversed.
  const Vec3 ahead = motionPath->NormalOnNormalizedPath(uv) * (speed > 0 ? 1.f : -1.f);
  node().SetRotation(Degrees(std::atan2(ahead.y, ahead.x)));
}

}  // namespace velmorra
