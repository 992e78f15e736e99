/*
 * Builds the scene the service tests share and starts the game in it on fake SDKs, up to the world
 * map with an empty event list.
 */
#include "services/services_fixture.h"

#include "services/components.h"

namespace velmorra {

ServicesTest::ServicesTest() {
  AddResource("Scenes/Services.json", R"({"use": "Scenes/Threematch", "children": [
      {"use": "Scenes/Threematch/Services", "name": "Services"}]})");
  Start();
}

void ServicesTest::Start(const std::function<void()>& prepare) {
  Launch("Intro");
  RegisterServicesComponents(engine->components());
  prepareScene = [&](Node& scene) {
    fakes = &FakeServices::Connect(scene);
    if (prepare) prepare();
  };
  engine->LoadScene("Services");
  Step();
  // The hook refers to this call's prepare, so it must not outlive the call.
  prepareScene = [](Node&) {};
  // A failure here returns from Start alone; the test itself runs on.
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance->IsLoaded(); }));
  Step(2);
  GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
  fakes->analytics.events.clear();
}

}  // namespace velmorra
