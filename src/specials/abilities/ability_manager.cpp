/*
 * Supplies what the abilities share: shots that run cell by cell, rings that spread from a centre,
 * the shake of the pieces, and cancelling them. Shots and rings are routines that burst and then
 * wait, so the game goes on between their steps. CancelAbilities stops the routines and raises
 * round_, which turns callbacks wrapped earlier by Cancellable into no-ops.
 */
#include "specials/abilities/ability_manager.h"

#include "board/blockers/cake_panel.h"
#include "engine/base/random.h"
#include "engine/draw/sprite.h"
#include "specials/abilities/blast.h"
#include "specials/pieces/jelly_mon.h"

namespace velmorra {
namespace {

constexpr int kShakeFrames = 6;
/// A big shot along a diagonal lingers on its first cell.
constexpr float kDiagonalLag = 0.06f;

bool StopsShots(const Board& cell) {
  return cell.Holds(ItemType::Spiral) || cell.GetPanel(PanelType::S_Tree);
}

float ShakeOffset(float power) {
  // The size is at least kLightShake before the sign is drawn, so every frame visibly moves the
  // pieces. A power of 0.05 gives 0.02 to 0.05 either way.
  const float size = DecorRandom().Range(kLightShake, power);
  return DecorRandom().Range(0, 2) == 0 ? size : -size;
}

void OffsetPieces(Vec2 offset) {
  for (const Board* cell : Match().m_ListBoard) {
    if (!cell->m_Item) continue;
    Vec3& place = cell->m_Item->m_SpriteRender->node().localPosition;
    // The offset replaces x and y instead of adding to them, so shakes do not build up and a zero
    // offset puts the pieces back. The depth is kept.
    place = Vec3(offset, place.z);
  }
}

}  // namespace

AbilityManager::SwappedCells AbilityManager::SwappedCells::Now() {
  return {Item::Swap_A->m_Board, Item::Swap_B->m_Board};
}

void AbilityManager::SwappedCells::Consume() const {
  for (Board* cell : {first, second}) {
    if (cell->m_Item) cell->CombineBrust(ItemType::None);
  }
}

void AbilityManager::CancelAbilities() {
  ++round_;
  StopAllRoutines();
  for (const Lease<Item>& flier : std::exchange(fliers_, {})) {
    if (flier) flier->Destroy();
  }
  JellyMon::CancelJump();
  Match().SpecialEffect = false;
  CakePanel::IsCakeAbility = false;
}

Action AbilityManager::Cancellable(Action action) {
  // The round is copied when the action is wrapped. Wrapped in round 3, it does nothing once a
  // cancellation has made it 4.
  return [this, round = round_, action = std::move(action)] {
    if (round == round_) action();
  };
}

void AbilityManager::Shoot(Board* from, std::initializer_list<SQR_DIR> dirs) {
  // The shot begins at the neighbour, so `from` itself is not burst here. At the edge the
  // neighbour is null and the shot ends at once.
  for (const SQR_DIR dir : dirs) StartRoutine(Shot_Dir(from->Neighbor(dir), dir, from->m_IsJamBoard));
}

Routine AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, bool jam, float firstWait) {
  for (Board* cell = board; cell; cell = cell->Neighbor(dir)) {
    Burst(cell);
    // Tested after the burst: the cell that stops a shot is still hit, but the jam is not carried
    // onto it.
    if (StopsShots(*cell)) break;
    jam = cell->JamPanelCreateCountinue(jam);
    co_await Seconds(cell == board ? firstWait : SerialBrustDelay);
  }
}

Routine AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, bool jam) {
  const bool straight = std::ranges::find(kSides, dir) != std::end(kSides);
  return Shot_Dir(board, dir, jam, straight ? 0 : kDiagonalLag);
}

Routine AbilityManager::Co_Rings(Board* centre, int range, float interval) {
  // Starts at 1, so the centre is left to the caller.
  for (int distance = 1; distance <= range; ++distance) {
    BurstAll(centre->GetBoardAround(distance, true), centre->m_IsJamBoard);
    co_await Seconds(interval);
  }
}

Routine AbilityManager::Co_Shake(float power) {
  for (int frame = 0; frame < kShakeFrames; ++frame) {
    OffsetPieces({ShakeOffset(power), ShakeOffset(power)});
    co_await NextFrame();
  }
  OffsetPieces(Vec2(0));
}

}  // namespace velmorra
