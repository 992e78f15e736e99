#pragma once

#include "engine/data/fields.h"
#include "engine/motion/ease.h"

namespace velmorra {

struct Picture;

/// What a track drives. `Offset` and `Zoom` are relative to the place and scale that the object has when the
/// state begins, so that one clip serves many objects. `Alpha` is the object's; `Tint` and `Picture` are
/// those of its sprite or label.
VELMORRA_ENUM(Channel, Position, X, Y, Offset, Scale, Zoom, Rotation, Alpha, Tint, Picture, Shown);

/// [time, value] or [time, value, ease]; the ease shapes the way to this key and is `InOutSine` unless given.
/// The value is a number, [x, y], a colour, a flag or a picture's name.
struct ClipKey {
  float time = 0;
  Vec4 value{0};
  const Picture* picture = nullptr;
  Ease ease = Ease::InOutSine;
};
void Transfer(Fields& f, ClipKey& key);

struct ClipTrack {
  /// The name of a descendant; empty for the animator's own object.
  std::string node;
  Channel channel = Channel::Position;
  std::vector<ClipKey> keys;

  void Describe(Fields& f);
  Vec4 ValueAt(float time) const;
  /// The last key at or before `time`, for channels that jump.
  const ClipKey& KeyAt(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  void Describe(Fields& f) { f("time", time)("name", name); }
};

/// Keyed motion with events: one state of an animator.
struct Clip {
  /// At least up to the last key and event.
  float length = 0;
  bool loop = false;
  /// The state that follows when this one has ended.
  std::string next;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;

  void Describe(Fields& f);
};

/// Leads from a state (from any other, when `from` is empty) to `to` while the flags are as in `when`.
struct Transition {
  std::string from;
  std::string to;
  std::map<std::string, bool> when;
  void Describe(Fields& f) { f("from", from)("to", to)("when", when); }
};

/// An animator's states and the ways between them:
///
///     {"start": "Open",
///      "states": {
///        "Open": {"tracks": [{"channel": "Zoom", "keys": [[0, 0.6], [0.25, 1, "OutBack"]]}]},
///        "Close": {"tracks": [{"channel": "Alpha", "keys": [[0, 1], [0.15, 0]]}],
///                  "events": [{"time": 0.15, "name": "Closed"}]}},
///      "transitions": [{"to": "Close", "when": {"CLOSING": true}}]}
struct AnimatorController {
  std::string start;
  std::map<std::string, Clip, std::less<>> states;
  std::vector<Transition> transitions;

  void Describe(Fields& f);
};

}  // namespace velmorra
