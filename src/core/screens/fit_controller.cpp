/*
 * Picks one scale for both axes, once, when the object is created.
 */
#include "core/screens/fit_controller.h"

#include "engine/engine.h"
#include "engine/platform/host.h"

namespace velmorra {

void FitController::OnCreate() {
  const Vec2 pixels = Engine::Get().host().GetDisplay().pixels;
  // Cross-multiplied to compare shapes without dividing: 1536 x 2048 matches 3:4, as 1536 * 4 =
  // 2048 * 3. The match is exact; a near miss scales to the width.
  const bool fit_height = std::ranges::any_of(
      m_ListPPI_Ratio, [&](Vec2 ratio) { return pixels.x * ratio.y == pixels.y * ratio.x; });
  const Vec2 room = Engine::Get().screenSize / Engine::kPortrait;
  node().SetScale(fit_height ? room.y : room.x);
}

}  // namespace velmorra
