#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Keeps its object where another one is.
class Follow final : public Component {
 public:
  void Describe(Fields& f) override { f("FollowObj", FollowObj); }
  Node* FollowObj = nullptr;

 private:
  void OnUpdate() override;
};

/// Spins its object.
class Rotate final : public Component {
 public:
  void Describe(Fields& f) override { f("speed", speed); }
  /// Degrees a second, counter-clockwise.
  float speed = 0;

 private:
  void OnUpdate() override;
};

/// Sets the flag "Win" of the animator beside it whenever it is shown.
class PlayAni final : public Component {
 public:
  void Describe(Fields& f) override { f("WinPlay", WinPlay); }
  bool WinPlay = true;

 private:
  void OnShown() override;
};

/// Pulses its object once. Its animator's controller is "Animations/ScaleAni".
class ScaleAni final : public Component {
 public:
  void ScaleAnichk();
  void Scaleidlechk();

 private:
  void OnCreate() override;
};

/// Shows its objects one after another each time it is shown.
class ObjectControl final : public Component {
 public:
  static constexpr float m_DelayTime = 0.1f;

  void Describe(Fields& f) override { f("m_ListObj", m_ListObj); }
  std::vector<Node*> m_ListObj;

 private:
  void OnCreate() override { HideAll(); }
  void OnShown() override;
  void OnHidden() override;
  Routine ShowInTurn();
  void HideAll();
};

/// The switches of an animated piece of scenery.
class WorldObjectAnimation final : public Component {
 public:
  void Describe(Fields& f) override { f("IsCantLoop", IsCantLoop)("IsLoop", IsLoop); }

  bool IsCantLoop = false;
  bool IsLoop = false;

  void SetLoop(bool loop) {
    if (!IsCantLoop) IsLoop = loop;
  }
  bool Active() const { return IsEnabled(); }
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }
};

}  // namespace velmorra
