/*
 * Reads clips and controllers from data and samples tracks at a given time. The `Describe` methods
 * check what sampling and playing rely on: a track has keys, they are in order of time, and the
 * states named exist. `KeyAt` finds the key in force, and `ValueAt` blends from it towards the
 * next.
 */
#include "engine/motion/clip.h"

#include <algorithm>

#include "engine/draw/picture.h"

namespace velmorra {
namespace {

void ReadValue(Fields& f, ClipKey& key) {
  if (f.Peek() == Fields::Kind::Bool) {
    bool flag = false;
    Transfer(f, flag);
    key.value = Vec4(flag ? 1 : 0);
  } else if (f.Peek() != Fields::Kind::Text) {
    Vec2 numbers{0};
    Transfer(f, numbers);
    key.value = Vec4(numbers, 0, 0);
  } else if (std::string text; f.Value(text), text.starts_with('#')) {
    // Text that starts with # is a colour; other text names a picture.
    Color color;
    Transfer(f, color);
    key.value = color.Channels();
  } else {
    Transfer(f, key.picture);
  }
}

}  // namespace

void Transfer(Fields& f, ClipKey& key) {
  const size_t size = f.BeginList(0);
  if (size != 2 && size != 3) f.Fail("must be [time, value] or [time, value, ease]");
  for (size_t i = 0; i < size; ++i) {
    f.EnterElement(i);
    if (i == 0) Transfer(f, key.time);
    if (i == 1) ReadValue(f, key);
    if (i == 2) Transfer(f, key.ease);
    f.Leave();
  }
}

void ClipTrack::Describe(Fields& f) {
  f("node", node)("channel", channel)("keys", keys);
  if (keys.empty()) f.Fail("has no keys");
  if (!std::ranges::is_sorted(keys, {}, &ClipKey::time)) f.Fail("has keys out of order");
}

const ClipKey& ClipTrack::KeyAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
  // Before the first key, the first one holds. Of two keys at the same time the later wins, which
  // allows a jump.
  return next == keys.begin() ? *next : *(next - 1);
}

Vec4 ClipTrack::ValueAt(float time) const {
  const ClipKey& from = KeyAt(time);
  if (&from == &keys.back() || time <= from.time) return from.value;
  const ClipKey& to = *(&from + 1);
  // `to.time` is greater than `time` here, so the divisor is above 0. Between keys at 1 and 3,
  // time 2 gives 0.5, shaped by the ease of the later key.
  return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

void Clip::Describe(Fields& f) {
  f("length", length)("loop", loop)("next", next)("tracks", tracks)("events", events);
  // The length is only ever raised: 0.2 with a last key at 0.25 becomes 0.25.
  for (const ClipEvent& event : events) length = std::max(length, event.time);
  for (const ClipTrack& track : tracks) length = std::max(length, track.keys.back().time);
}

void AnimatorController::Describe(Fields& f) {
  f("start", start)("states", states)("transitions", transitions);
  const auto check = [&](const std::string& state) {
    // An empty name means no state, or any state for `from`, so it passes.
    if (!state.empty() && !states.contains(state)) f.Fail("no state \"" + state + "\"");
  };
  check(start);
  for (const auto& [name, clip] : states) check(clip.next);
  for (const Transition& transition : transitions) {
    check(transition.from);
    check(transition.to);
  }
}

}  // namespace velmorra
