#pragma once

#include "support/core/core_fixture.h"
#include "support/services/fake_services.h"

namespace velmorra {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A loaded game of the core and the services, on fake SDKs.
class ServicesTest : public CoreTest {
 protected:
  ServicesTest();

  /// Starts the game afresh on the same store. `prepare` runs before the fronts hear of their creation.
  void Start(const std::function<void()>& prepare = {});
  static GameData& progress() { return GameManager::Instance->GameData; }

  FakeServices* fakes = nullptr;
};

}  // namespace velmorra
