/*
 * Small behaviours that do not depend on one another; each acts on its own node or on nodes given
 * to it, from the scene's notices or an animator's events.
 */
#include "shell/display/small_behaviours.h"

#include <cmath>
#include <ranges>

#include "engine/motion/animator.h"

namespace velmorra {

void Follow::OnUpdate() {
  if (FollowObj) node().SetPosition(FollowObj->Position());
}

void Rotate::OnUpdate() {
  // fmod keeps the angle within one turn, so it does not grow and lose precision.
  node().localRotation = std::fmod(node().localRotation + speed * Time::Delta(), 360.f);
}

void PlayAni::OnShown() { node().Require<Animator>().SetBool("Win", WinPlay); }

void ScaleAni::OnCreate() {
  node().Require<Animator>().On("Scaleidlechk", [this] { Scaleidlechk(); });
}

void ScaleAni::ScaleAnichk() { node().Require<Animator>().SetBool("SCALE_CHK", true); }

void ScaleAni::Scaleidlechk() { node().Require<Animator>().SetBool("SCALE_CHK", false); }

void ObjectControl::OnShown() {
  // Ends a sequence still running, so that two never show the objects at once.
  StopAllRoutines();
  StartRoutine(ShowInTurn());
}

void ObjectControl::OnHidden() {
  StopAllRoutines();
  HideAll();
}

Routine ObjectControl::ShowInTurn() {
  for (Node* object : m_ListObj) {
    // An empty entry is passed over without costing a delay.
    if (!object) continue;
    object->Show();
    co_await Seconds(m_DelayTime);
  }
}

void ObjectControl::HideAll() {
  for (Node* object : std::views::reverse(m_ListObj)) {
    if (object) object->Hide();
  }
}

}  // namespace velmorra
