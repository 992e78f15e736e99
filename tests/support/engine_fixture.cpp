/*
 * Gives a test an engine that moves only when it is stepped, on a fake host that outlives it. The
 * constructor routes the log into the fixture and sets the resource roots before it builds the
 * engine. Input, waits and conditions all come down to Step, so a test decides which frame sees
 * what.
 */
#include "support/engine_fixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/data/resources.h"
#include "engine/draw/placement.h"

namespace velmorra {
namespace {

std::vector<std::string> GameRoots() { return {VELMORRA_SHARE "/resources", VELMORRA_SHARE "/assets"}; }

}  // namespace

EngineTest::EngineTest() {
  Log::SetSink([this](Log::Level level, std::string_view line) {
    logLines.emplace_back(line);
    if (level == Log::Level::Error) errors_.emplace_back(line);
  });
  Resources::SetRoots(GameRoots());
  RestartEngine();
}

EngineTest::~EngineTest() {
  // The engine goes while the sink still stands, so errors logged during its teardown are caught
  // by the check below.
  engine.reset();
  Log::SetSink(nullptr);
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::RestartEngine(uint64_t seed) {
  engine.reset();
  engine.emplace(host, seed);
}

void EngineTest::AddResource(const std::string& path, std::string_view content) {
  const std::filesystem::path overlay = host.PlayerFolder() + "/resources";
  std::filesystem::create_directories((overlay / path).parent_path());
  std::ofstream(overlay / path, std::ios::binary) << content;
  std::vector<std::string> roots = GameRoots();
  // The overlay goes in front of the game's own roots. The list is built afresh each time, so a
  // second call does not add the overlay twice.
  roots.insert(roots.begin(), overlay);
  Resources::SetRoots(std::move(roots));
}

Node& EngineTest::Spawn(std::string_view json, Node* parent) {
  return Template::Parse(json, "Test").Instantiate(parent);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step();
}

void EngineTest::RunFor(double seconds) {
  // Rounds to the nearest frame, so that a product of 29.9999 gives 30 steps and not 29.
  Step(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& holds, double seconds) {
  // The condition is tested before the first step and before the deadline, so one that already
  // holds takes no frame, even with zero seconds.
  for (const double end = Time::Real() + seconds; !holds(); Step()) {
    if (Time::Real() >= end) return false;
  }
  return true;
}

Vec2 EngineTest::ScreenPoint(const Node& node) { return LocalToScreen(node).origin; }

void EngineTest::Tap(Vec2 screen) { Drag(screen, screen); }

void EngineTest::Tap(const Node& node) { Tap(ScreenPoint(node)); }

void EngineTest::Drag(Vec2 from, Vec2 to) {
  // Press and release fall in separate frames, so the engine steps once with the pointer down.
  engine->input().PointerDown(from);
  Step();
  engine->input().PointerUp(to);
  Step();
}

void EngineTest::PressKey(Key key) {
  engine->input().KeyDown(key);
  Step();
  engine->input().KeyUp(key);
  Step();
}

}  // namespace velmorra
