/*
 * Places an object at a point of a frame, or sizes its widget from the parent's. Each Apply works
 * from the sizes of that moment, so a later change needs another call.
 */
#include "engine/ui/anchor.h"

#include "engine/draw/graphic.h"
#include "engine/engine.h"

namespace velmorra {

void Anchor::Describe(Fields& f) {
  f("side", side)("inParent", inParent)("relativeOffset", relativeOffset)("offset", offset);
}

void Anchor::Apply() {
  const Rect frame = inParent ? node().Parent()->Require<Widget>().Bounds()
                              : Rect::Around(Vec2(0), Engine::Get().screenSize);
  const int index = static_cast<int>(side);
  // The sides run in rows of three from the bottom left: TopLeft is 6, so (0, 2) / 2 gives (0, 1).
  const Vec2 fraction = Vec2(index % 3, index / 3) / 2.f + relativeOffset;
  node().localPosition = Vec3(frame.min + frame.Size() * fraction + offset, node().localPosition.z);
}

void Stretch::Apply() {
  node().Require<Widget>().size = node().Parent()->Require<Widget>().Size() - 2.f * inset;
}

}  // namespace velmorra
