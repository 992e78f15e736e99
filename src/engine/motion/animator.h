#pragma once

#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace velmorra {

class Graphic;

/// Plays the clips of a controller on its object and those below. Showing the object starts the first state;
/// hiding it lowers the flags. What a state changed is put back when another begins or the object is hidden.
///
///     "Animator": {"controller": "Animations/Popup"}     // or the controller itself, written in place
class Animator : public Component {
 public:
  void Describe(Fields& f) override;

  float speed = 1;

  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;
  /// Starts a state from its beginning; an unknown one logs an error.
  void Play(std::string_view state);
  bool HasState(std::string_view state) const;
  /// Empty when no state runs.
  const std::string& State() const { return state_name_; }
  float StateLength() const { return clip_ ? clip_->length : 0; }
  /// Whether the state loops or has time left.
  bool IsPlaying() const;

  /// Adds a handler for the clips' events of that name.
  void On(std::string event, Action handler);

 private:
  /// A track with the object it drives, and the value that was there before.
  struct Binding {
    const ClipTrack* track;
    Ref<Node> node;
    Graphic* graphic;
    Vec4 rest;
    const Picture* restPicture;

    Vec4 Read() const;
    void Write(Vec4 value, const Picture* picture) const;
  };

  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;
  void OnUpdate() override;

  void Bind(const ClipTrack& track);
  void FollowTransitions();
  void Release();
  void Apply();
  void Advance(float seconds);
  bool FireEvents(float after, float upTo);

  std::unique_ptr<AnimatorController> own_controller_;
  const AnimatorController* controller_ = nullptr;
  const Clip* clip_ = nullptr;
  std::string state_name_;
  std::vector<Binding> bindings_;
  std::map<std::string, bool, std::less<>> flags_;
  std::map<std::string, Event<>, std::less<>> handlers_;
  float time_ = 0;
  unsigned plays_ = 0;
  int64_t played_in_frame_ = 0;
  bool fresh_ = false;
};

}  // namespace velmorra
