/*
 * Plays a controller's clips on the nodes below an object. `Play` binds a clip's tracks to their
 * nodes and notes the values found there, `Apply` writes the tracks for the current time, and
 * `Release` puts the noted values back. A frame first follows the transitions, then advances the
 * clip, then fires the events it passed. Showing or hiding a node, or an event's handler, may
 * start or end a state in the middle of this. `Release` therefore counts `plays_` up, and the
 * loops compare it to learn that their clip and bindings are gone.
 */
#include "engine/motion/animator.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/draw/sprite.h"

namespace velmorra {

Vec4 Animator::Binding::Read() const {
  switch (track->channel) {
    case Channel::Position:
    case Channel::Offset:
      return {node->localPosition, 0};
    case Channel::X:
      return Vec4(node->localPosition.x);
    case Channel::Y:
      return Vec4(node->localPosition.y);
    case Channel::Scale:
    case Channel::Zoom:
      return {node->localScale, 0};
    case Channel::Rotation:
      return Vec4(node->localRotation);
    case Channel::Alpha:
      return Vec4(node->alpha);
    case Channel::Tint:
      return graphic->color.Channels();
    case Channel::Shown:
      return Vec4(node->IsActive() ? 1 : 0);
    // A picture does not fit in a Vec4, so `Bind` keeps it in `restPicture` instead.
    case Channel::Picture:
      break;
  }
  return Vec4(0);
}

void Animator::Binding::Write(Vec4 value, const Picture* picture) const {
  // The node may have gone since `Bind`. This test has to come first, as `graphic` is a raw
  // pointer with no test of its own.
  if (!node) return;
  switch (track->channel) {
    case Channel::Position:
    case Channel::Offset:
      node->localPosition = {value.x, value.y, node->localPosition.z};
      break;
    case Channel::X:
      node->localPosition.x = value.x;
      break;
    case Channel::Y:
      node->localPosition.y = value.x;
      break;
    case Channel::Scale:
    case Channel::Zoom:
      node->localScale = {value.x, value.y, node->localScale.z};
      break;
    case Channel::Rotation:
      node->localRotation = value.x;
      break;
    case Channel::Alpha:
      node->alpha = value.x;
      break;
    case Channel::Tint:
      graphic->color = Color::Of(value);
      break;
    case Channel::Picture:
      // The cast holds because `Bind` takes the graphic of a Picture track from
      // `Require<Sprite>()`.
      static_cast<Sprite*>(graphic)->picture = picture;
      break;
    case Channel::Shown:
      node->SetActive(value.x != 0);
      break;
  }
}

void Animator::Describe(Fields& f) {
  f("speed", speed);
  if (!f.EnterMember("controller")) return;
  if (f.Peek() == Fields::Kind::Text) {
    std::string path;
    f.Value(path);
    controller_ = &Resources::Load<AnimatorController>(path);
  } else {
    // A controller written in place belongs to this animator; one named by a path stays with
    // `Resources`. `controller_` points to either.
    own_controller_ = std::make_unique<AnimatorController>();
    Transfer(f, *own_controller_);
    controller_ = own_controller_.get();
  }
  f.Leave();
}

// Binding every track once finds a misnamed object when the template loads, not when its clip first plays.
void Animator::OnCreate() {
  // With a clip already playing, `bindings_` holds its rest values, and the clearing below would
  // lose them.
  if (!controller_ || clip_) return;
  for (const auto& [name, clip] : controller_->states) {
    for (const ClipTrack& track : clip.tracks) Bind(track);
  }
  bindings_.clear();
}

void Animator::OnShown() {
  if (!controller_) return;
  // A state that was started before the object was shown goes on instead of giving way to the
  // start state.
  if (!clip_ && !controller_->start.empty()) Play(controller_->start);
  FollowTransitions();
}

void Animator::OnHidden() {
  flags_.clear();
  Release();
}

void Animator::OnUpdate() {
  if (!controller_) return;
  FollowTransitions();
  // `Play` has already applied time 0 in its own frame, so the clip moves on from the next one.
  // `fresh_` lets a clip of length 0 advance once, which fires its events and leads to its `next`.
  if (clip_ && played_in_frame_ != Time::Frame() && (fresh_ || IsPlaying())) Advance(Time::Delta() * speed);
}

void Animator::SetBool(std::string_view flag, bool value) { flags_[std::string(flag)] = value; }

bool Animator::GetBool(std::string_view flag) const {
  const auto found = flags_.find(flag);
  return found != flags_.end() && found->second;
}

bool Animator::HasState(std::string_view state) const {
  return controller_ && controller_->states.contains(state);
}

bool Animator::IsPlaying() const { return clip_ && (clip_->loop || time_ < clip_->length); }

void Animator::On(std::string event, Action handler) {
  handlers_[std::move(event)].Add(this, std::move(handler));
}

void Animator::Play(std::string_view state) {
  if (!HasState(state))
    return Log::Error(node().Path() + ": no animator state \"" + std::string(state) + "\"");
  const auto& [name, clip] = *controller_->states.find(state);
  // The old clip's values are put back before `Bind` reads the new rest values, or they would be
  // taken for the nodes' own. The lookup comes earlier still, since `state` may view
  // `state_name_`, which is cleared here.
  Release();
  state_name_ = name;
  clip_ = &clip;
  time_ = 0;
  fresh_ = true;
  played_in_frame_ = Time::Frame();
  for (const ClipTrack& track : clip.tracks) Bind(track);
  Apply();
}

void Animator::Bind(const ClipTrack& track) {
  Node& target = track.node.empty() ? node() : Child(track.node);
  Binding binding{&track, &target};
  if (track.channel == Channel::Tint) binding.graphic = &target.Require<Graphic>();
  if (track.channel == Channel::Picture) {
    Sprite& sprite = target.Require<Sprite>();
    binding.graphic = &sprite;
    binding.restPicture = sprite.picture;
  }
  // Read after `graphic` is set, because the Tint channel reads through it.
  binding.rest = binding.Read();
  bindings_.push_back(std::move(binding));
}

void Animator::Release() {
  ++plays_;
  clip_ = nullptr;
  state_name_.clear();
  // The list is emptied before the writes, so a call that comes back here through `SetActive`
  // finds nothing to restore twice.
  for (const Binding& binding : std::exchange(bindings_, {}))
    binding.Write(binding.rest, binding.restPicture);
}

void Animator::FollowTransitions() {
  for (const Transition& transition : controller_->transitions) {
    // Without `from`, a transition is skipped while its own target runs; otherwise it would
    // restart that state in every frame. The first match in the list wins, and a flag that was
    // never set counts as false.
    if (transition.from.empty() ? transition.to == state_name_ : transition.from != state_name_) continue;
    const auto holds = [this](const auto& wanted) { return GetBool(wanted.first) == wanted.second; };
    if (std::ranges::all_of(transition.when, holds)) return Play(transition.to);
  }
}

void Animator::Apply() {
  // A track that shows or hides an object may end the state.
  const unsigned play = plays_;
  for (size_t i = 0; play == plays_ && i < bindings_.size(); ++i) {
    const Binding& binding = bindings_[i];
    const ClipTrack& track = *binding.track;
    if (track.channel == Channel::Picture || track.channel == Channel::Shown) {
      const ClipKey& key = track.KeyAt(time_);
      binding.Write(key.value, key.picture);
      continue;
    }
    Vec4 value = track.ValueAt(time_);
    // Relative channels build on the rest value: a Zoom key of (0.5, 0.5) on a scale of (2, 2)
    // gives (1, 1).
    if (track.channel == Channel::Offset) value += binding.rest;
    if (track.channel == Channel::Zoom) value *= binding.rest;
    binding.Write(value, nullptr);
  }
}

void Animator::Advance(float seconds) {
  const Clip& clip = *clip_;
  const unsigned play = plays_;
  // Starting from -1 lets events at time 0 pass the `event.time <= after` test on the first
  // advance.
  const float before = std::exchange(fresh_, false) ? -1 : time_;
  const float reached = time_ + seconds;
  const bool ended = reached >= clip.length - Time::kTolerance;
  const bool wraps = ended && clip.loop && clip.length > 0;
  // With length 1, going from 0.9 to 1.2 wraps to 0.2 and fires the events in (0.9, 1], then those
  // in (-1, 0.2]. The tolerance can end a clip just short of its length, and `max` then makes the
  // wrap land on 0.
  time_ = wraps ? std::fmod(std::max(reached, clip.length), clip.length) : ended ? clip.length : reached;

  Apply();
  if (play != plays_ || !FireEvents(before, ended ? clip.length : time_)) return;
  if (wraps) {
    FireEvents(-1, time_);
  } else if (ended && !clip.next.empty()) {
    Play(clip.next);
  }
}

/// False when a handler ended the state.
bool Animator::FireEvents(float after, float upTo) {
  // The range excludes `after` and includes `upTo`, so steps that adjoin do not fire an event
  // twice.
  const unsigned play = plays_;
  for (const ClipEvent& event : clip_->events) {
    if (event.time <= after || event.time > upTo) continue;
    if (const auto handlers = handlers_.find(event.name); handlers != handlers_.end()) handlers->second();
    if (play != plays_) return false;
  }
  return true;
}

}  // namespace velmorra
