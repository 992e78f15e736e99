/*
 * Stops or marks the running game for inspection: a failed assertion throws, Break freezes game
 * time, and DrawLine shows a line as a node of its own that a timer removes.
 */
#include "core/base/debug.h"

#include <stdexcept>

#include "engine/draw/layer.h"
#include "engine/draw/mesh.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

constexpr float kLineWidth = 0.02f;
constexpr int kOverEverything = 10'000;

}  // namespace

void Debug::Assert(bool condition) {
  if (!condition) throw std::logic_error("assertion failed");
}

void Debug::Break() { Time::scale = 0; }

void Debug::DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool depthTest) {
  Node& node = Engine::Get().root().AddChild("DebugLine");
  // The points are flat, so the whole line lies at the start's z and the end's z goes unused.
  node.SetZ(start.z);
  if (!depthTest) node.Add<Layer>().depth = kOverEverything;
  Line& line = node.Add<Line>();
  line.points = {Vec2(start), Vec2(end)};
  line.width = kLineWidth;
  line.color = color;
  line.Invoke(duration, [&node] { node.Destroy(); });
}

std::string Debug::About(std::string_view message, const Node& context) {
  return fmt::format("{} ({})", message, context.Path());
}

}  // namespace velmorra
