/*
 * Keeps keys in order of time and draws a smooth cubic between neighbours. `AddKey` inserts in
 * place and has `Smooth` choose the slopes that `Evaluate` uses.
 */
#include "engine/motion/curve.h"

#include <algorithm>

namespace velmorra {

void Curve::AddKey(float time, float value) {
  const auto place = std::ranges::lower_bound(keys_, time, {}, &Key::time);
  if (place != keys_.end() && place->time == time) return;
  // Taken before the insertion, which invalidates `place`.
  const size_t index = place - keys_.begin();
  keys_.insert(place, {time, value});
  // A slope depends on the keys beside it, so the new key and its two neighbours are the ones to
  // renew.
  for (size_t i = index == 0 ? 0 : index - 1; i <= index + 1 && i < keys_.size(); ++i) Smooth(i);
}

// A peak, a trough or the edge of a plateau is level, so the curve never leaves the range of its keys there.
void Curve::Smooth(size_t index) {
  Key& key = keys_[index];
  const bool inner = index > 0 && index + 1 < keys_.size();
  const Key& before = keys_[index == 0 ? 0 : index - 1];
  const Key& after = keys_[std::min(index + 1, keys_.size() - 1)];
  // An end key takes the slope to its one neighbour. A lone key is its own neighbour on both sides
  // and is made level, which avoids 0 / 0.
  const bool level = inner ? (key.value - before.value) * (after.value - key.value) <= 0 : &before == &after;
  key.slope = level ? 0 : (after.value - before.value) / (after.time - before.time);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& a = *(next - 1);
  if (next == keys_.end()) return a.value;
  const Key& b = *next;
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  // The second term is 0 at both keys, so the curve passes through them. `span` turns slopes per
  // unit of time into slopes over `t`.
  return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + span * t * (1 - t) * (a.slope * (1 - t) - b.slope * t);
}

void Transfer(Fields& f, Curve& curve) {
  std::vector<Vec2> points;
  for (const Curve::Key& key : curve.Keys()) points.emplace_back(key.time, key.value);
  if (f.Peek() == Fields::Kind::Number) {
    points = {Vec2(0)};
    Transfer(f, points[0].y);
  } else {
    Transfer(f, points);
  }
  if (!f.Reading()) return;
  // Rebuilding through `AddKey` sorts the points and works out the slopes, which the data does not
  // hold.
  curve = {};
  for (const Vec2& point : points) curve.AddKey(point.x, point.y);
}

}  // namespace velmorra
