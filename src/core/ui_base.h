#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The screens of the game scene: title, world map and stage.
VELMORRA_ENUM(GAMESTATE, Main, WorldMap, ThreeMatch);

/// The root of one screen. The game manager shows one and hides the others.
class UI_Base : public Component {
 public:
  void Describe(Fields& f) override { f("m_GameState", m_GameState); }

  /// The root has just become the current screen.
  virtual void StartUI() = 0;
  /// The root stops being the current screen, or is torn down.
  virtual void EndUI() = 0;
  virtual void OnTeardown() { EndUI(); }

  GAMESTATE m_GameState = GAMESTATE::Main;

 protected:
  void OnDestroy() override { OnTeardown(); }
};

}  // namespace velmorra
