// Prints what a frame costs when nothing happens: 3,000 sprites with colliders, a third of them hidden.

#include <fmt/core.h>

#include <chrono>

#include "engine/engine.h"
#include "engine/scene/template.h"
#include "support/fake_host.h"

// Builds the scene once, steps the engine a million times and prints the average microseconds per
// step as one line of JSON.
int main() {
  using namespace velmorra;
  constexpr int kFrames = 1'000'000;

  FakeHost host;
  Engine engine(host, 1);
  Template::Parse(R"({"children": [{"repeat": 2000, "Sprite": {"flat": true}, "Collider": {}},
                                   {"repeat": 1000, "shown": false, "Sprite": {}, "Animator": {}}]})",
                  "Idle")
      .Instantiate(nullptr);

  // The clock starts after the scene is built, so parsing and creating the objects do not count.
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) engine.Step();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  // Doubled braces print as single ones.
  fmt::print("{{\"objects\":3000,\"update_us\":{:.3f}}}\n", spent.count() / kFrames);
}
