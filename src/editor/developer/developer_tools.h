#pragma once

#include "engine/scene/component.h"
#include "stage/ports.h"

namespace velmorra {

/// The developers' switches in the game scene.
class Cheat final : public Component, public StageCheats {
 public:
  static inline Cheat*& Instance = PerScene<Cheat*>();

  bool ShowsLeftMove() const override { return ShowLeftMove; }

  /// Shows the moves that are left when bonus time begins. It starts as the settings say.
  bool ShowLeftMove = false;

 private:
  void OnCreate() override;
};

/// Shows the tools that the settings ask for: the frame rate, and on the world map the input for the
/// developer panel's code.
class DeveloperTools final : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  Node* code_input_ = nullptr;
};

}  // namespace velmorra
