#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Animator;

/// A popup's close animation: a flag of the animator beside it starts a clip, whose event reports the end.
class IPopAni : public Component {
 public:
  /// Raised once when the clip has ended; its handlers are then dropped.
  Event<> EndAniCall;

  void CloseAni();

 protected:
  explicit IPopAni(std::string_view closeFlag) : close_flag_(closeFlag) {}

  void OnCreate() override;
  void EndAni(std::string_view flag);

  Animator* ani = nullptr;

 private:
  std::string_view close_flag_;
};

/// Sinks away. Its controller is "Animations/ParentPop".
class Parent_Pop final : public IPopAni {
 public:
  Parent_Pop() : IPopAni("TO_BOTTOM") {}
  void Popup_pop_WorldMap() { EndAni("TO_BOTTOM"); }
  void Popup_pop_Game() { EndAni("COMEBACK_GAME"); }

 private:
  void OnCreate() override;
};

/// Lifts away, for a popup that opens over another. Its controller is "Animations/ChildPop".
class Child_Pop final : public IPopAni {
 public:
  Child_Pop() : IPopAni("TO_TOP") {}
  void Popup_pop() { EndAni("TO_TOP"); }

 private:
  void OnCreate() override;
};

/// Drops in from above and out below. Its controller is "Animations/BannerPop".
class Banner_Pop final : public IPopAni {
 public:
  Banner_Pop() : IPopAni("TO_BOTTOM") {}
  void Popup_pop() { EndAni("TO_BOTTOM"); }

 private:
  void OnCreate() override;
};

}  // namespace velmorra
