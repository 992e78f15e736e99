/*
 * Plays a piece's growth, its fall and its squash on landing. DropAnim starts a routine that waits
 * for PopIn's tween, keeps the count of diagonal drops, lets ItemDrop move the piece and then
 * reports completion. That count feeds the speed of the next diagonal drop, and a watcher routine
 * clears it when the run breaks off.
 */
#include "board/cells/board.h"
#include "board/pieces/item.h"
#include "core/base/debug.h"

namespace velmorra {

void Item::PopIn() {
  constexpr float kStartScale = 0.3f;
  constexpr float kSeconds = 0.13f;

  node().SetScale(kStartScale);
  m_CreateAnim = tween::ScaleTo(node(), 1, kSeconds);
}

void Item::DropAnim(Vec3 des, bool create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir) {
  if (!node().IsShown()) {
    Debug::Log("A piece that is put away was asked to fall, at ({}, {})", node().localPosition.x,
               node().localPosition.y);
    return onComplete();
  }
  // Two falls at once would both write the position.
  fall_.Stop();
  fall_ = StartRoutine(Co_DropAnim(des, create, side, bd, std::move(onComplete), drop_Dir));
}

Routine Item::Co_DropAnim(Vec3 des, bool create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir) {
  SetMasked(true);
  if (m_CreateAnim.IsActive()) {
    while (m_CreateAnim.IsActive()) co_await NextFrame();
    // An ability may have cut the growing short.
    node().SetScale(1);
  }
  if (side) {
    // The count has to rise before Co_ItemDrop reads it: the first diagonal drop sets E_Speed to
    // 2.4 + 1 = 3.4, the second in a run to 4.4.
    StartDropAnimCheck();
  } else {
    StopDropAnimCheck();
  }
  co_await m_ItemDrop.Co_ItemDrop(this, des, create, side, bd, drop_Dir);
  SetMasked(false);
  onComplete();
}

bool Item::StartDropAnimCheck() {
  constexpr int kIdleFramesAllowed = 2;

  ++m_ItemDrop.consecutively;
  permissibleFrame = kIdleFramesAllowed;
  if (side_drop_watcher_.IsRunning()) return false;
  side_drop_watcher_ = StartRoutine(Co_DropAnimCheck());
  return true;
}

Routine Item::Co_DropAnimCheck() {
  // From 2, the run ends after three frame ends at which the cell has no drop under way. Busy
  // frames do not refill the allowance; the next diagonal drop does.
  while (permissibleFrame >= 0) {
    co_await EndOfFrame();
    if (!m_Board->m_DropAnim) --permissibleFrame;
  }
  m_ItemDrop.consecutively = 0;
}

void Item::StopDropAnimCheck() {
  side_drop_watcher_.Stop();
  m_ItemDrop.consecutively = 0;
}

void Item::ListDropAnima(DROP_DIR drop_Dir) {
  constexpr float kBeat = 0.1f;
  /// Along the fall and across it: flat, tall, itself again.
  constexpr Vec2 kShapes[] = {{0.8f, 1.1f}, {1.1f, 0.9f}, {1, 1}};

  const bool vertical = drop_Dir == DROP_DIR::U || drop_Dir == DROP_DIR::D;
  squash_.Kill();
  Sequence squash(node());
  for (Vec2 shape : kShapes) {
    // A vertical fall gives (1.1, 0.8), (0.9, 1.1) and (1, 1) as width and height.
    const Vec3 scale = vertical ? Vec3(shape.y, shape.x, 1) : Vec3(shape, 1);
    squash.Append(tween::ScaleTo(node(), scale, kBeat).SetEase(Ease::OutCubic));
  }
  squash_ = squash;
}

}  // namespace velmorra
