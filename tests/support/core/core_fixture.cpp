/*
 * Runs the core on the engine fixture with one recorder behind every port. Each launch commits the
 * prefs, builds a new engine, registers the components and ports again and loads a scene. The
 * screens of that scene write their starts and ends to the same call list as the ports, so a test
 * sees both in the order they happened.
 */
#include "support/core/core_fixture.h"

#include "core/components.h"

namespace velmorra {
namespace {

class NotedScreen final : public UI_Base {
 public:
  void StartUI() override { Note("start "); }
  void EndUI() override { Note("end "); }

 private:
  void Note(const std::string& what) {
    // The cast back holds because Connect puts the same FloorsAbove behind each port.
    dynamic_cast<FloorsAbove*>(corePorts.match)->calls.push_back(what + node().name);
  }
};

}  // namespace

void FloorsAbove::Init() { cleared = GameManager::Instance->GameData.CurrentStage; }

CoreTest::CoreTest() {
  AddResource("Scenes/Threematch.json", R"({"children": [
      {"use": "Scenes/Threematch/Core"},
      {"name": "WorldMap", "shown": false},
      {"name": "UI_WorldMap", "NotedScreen": {"m_GameState": "WorldMap"}},
      {"name": "UI_ThreeMatch", "NotedScreen": {"m_GameState": "ThreeMatch"}}]})");
  Settings::Use(Settings::Shipped());
  Connect();
}

void CoreTest::Connect() {
  RegisterCoreComponents(engine->components());
  engine->components().Add<NotedScreen>("NotedScreen");
  const CorePorts ports{&above, &above, &above, &above, &above, &above};
  corePorts = ports;
  engine->onSceneBuilt = [this, ports](const std::string&, Node& scene) {
    // Set again for each scene built, before prepareScene gets to run with them.
    corePorts = ports;
    prepareScene(scene);
  };
}

void CoreTest::Launch(const std::string& scene, uint64_t seed) {
  Prefs::Get().Commit();
  RestartEngine(seed);
  Connect();
  // Cleared only after the old engine is gone, since its screens may still report as they end.
  above.calls.clear();
  above.onSale = false;
  engine->LoadScene(scene);
  Step();
}

GameManager& CoreTest::Boot(uint64_t seed) {
  Launch("Threematch", seed);
  EXPECT_TRUE(RunUntil([] { return GameManager::Instance->IsLoaded(); }));
  return *GameManager::Instance;
}

}  // namespace velmorra
