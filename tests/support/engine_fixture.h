#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "support/fake_host.h"

namespace velmorra {

/// An engine on a fake host, with the game's resources and an empty scene. An error line that the test does
/// not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// A new engine on the same host and store, with no component of the game registered.
  void RestartEngine(uint64_t seed = 1);
  /// Lays a file over the game's resources, for this test.
  void AddResource(const std::string& path, std::string_view content);

  Node& root() { return engine->root(); }
  /// Builds objects from a template's JSON. With no camera, a unit is a UI unit from the screen's middle.
  Node& Spawn(std::string_view json, Node* parent = nullptr);

  void Step(int frames = 1);
  /// Real seconds.
  void RunFor(double seconds);
  /// Steps until the condition holds, and says whether it did in time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, double seconds = 10);

  /// Each of these takes two frames.
  void Tap(Vec2 screen);
  void Tap(const Node& node);
  void Drag(Vec2 from, Vec2 to);
  void PressKey(Key key);
  static Vec2 ScreenPoint(const Node& node);

  /// The error lines since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  FakeHost host;
  /// Every line logged, of any level.
  std::vector<std::string> logLines;
  std::optional<Engine> engine;

 private:
  std::vector<std::string> errors_;
};

}  // namespace velmorra
