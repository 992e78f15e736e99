/*
 * Carries out the abilities that one special piece or a cake sets off by itself. Lines and crosses
 * show their beam and shoot at once, while bombs, the cake, the jelly monster and the ghost run as
 * routines that put waits between effect, burst and the complete callback. Damage spreads in rings
 * around the board cell or is planted on chosen cells, and the cell's jam flag is handed on with
 * it. The longer routines set Match().SpecialEffect at the start and must clear it at the end.
 */
#include "board/blockers/cake_panel.h"
#include "engine/base/random.h"
#include "specials/abilities/blast.h"
#include "specials/effects/travel_effects.h"
#include "specials/effects/twin_line_effect.h"
#include "specials/pieces/ghost_item.h"
#include "specials/pieces/jelly_mon.h"

namespace velmorra {
namespace {

using enum SQR_DIR;

/// What the bonus cross adds to the spacing of a shot.
constexpr float BC_adddelay = 0.03f;

constexpr int kCakeRings = 7;
constexpr float kCakeRingInterval = 0.15f;

constexpr size_t kGhostBombs = 3;
constexpr float kGhostLift = 2.5f;
constexpr float kGhostScale = 2;
constexpr float kGhostJamDelay = 0.9f;
constexpr float kGhostFuse = 1;
constexpr float kGhostHaunt = 1.1f;
constexpr float kSlideHomeTime = 0.2f;

/// The cells `distance` away in the four straight directions.
std::vector<Board*> Tips(Board* centre, int distance) {
  std::vector<Board*> tips;
  for (int side = 0; side < 4; ++side) {
    Board* tip = centre;
    // The walk stops as soon as a neighbour is missing, so a side whose tip lies off the board
    // adds nothing.
    for (int step = 0; tip && step < distance; ++step) tip = tip->Neighbor(side);
    if (tip) tips.push_back(tip);
  }
  return tips;
}

std::vector<Board*> ChooseHauntedCells() {
  std::vector<Board*> cells;
  for (Board* cell : Match().m_ListBoard) {
    // Besides being burstable the piece must have settled, so no falling piece is replaced by a
    // bomb.
    if (cell->Holds(ItemType::Normal) && cell->IsNowItemBrust() && cell->IsItemSettled())
      cells.push_back(cell);
  }
  // With three candidates or fewer all of them are taken, and the list may even be empty.
  if (cells.size() > kGhostBombs) {
    PlayRandom().Shuffle(cells);
    cells.resize(kGhostBombs);
  }
  return cells;
}

void PlantBombs(GhostItem& ghost, bool jam) {
  const std::vector<Board*> cells = ChooseHauntedCells();
  for (Board* cell : cells) {
    Item* bomb = cell->GenItem(ItemType::Bomb, ColorType::Rnd);
    // The jam comes at 0.9 seconds, just before the bomb bursts at 1.0.
    if (jam) cell->JamPanelCreate(kGhostJamDelay);
    Effects().GetGhostEffect().SetInfo(ghost.node(), bomb->node());
  }
  for (Board* cell : cells) Burst(cell, kGhostFuse);
}

}  // namespace

void AbilityManager::Ability_LineX(Board* board, ColorType color) {
  Effects().GetTwinLineEffect().LineXEffect(board->GetBoardPos(), color);
  PlaySound("line");
  Shoot(board, {LEFT, RIGHT});
}

void AbilityManager::Ability_LineY(Board* board, ColorType color) {
  Effects().GetTwinLineEffect().LineYEffect(board->GetBoardPos(), color);
  PlaySound("line");
  Shoot(board, {TOP, BOTTOM});
}

void AbilityManager::Ability_Cross(Board* board, ColorType color) {
  Effects().GetTwinLineEffect().LineCEffect(board->GetBoardPos(), color, false);
  PlaySound("line");
  Shoot(board, {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT});
}

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, Action complete) {
  StartRoutine(Co_Ability_Bomb(board, item, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Bomb(Board* board, Item* item, int range, Action complete) {
  // The colour is copied before the first wait, so the item is not needed afterwards.
  const ColorType color = item->m_Color;
  Effects().SignEffect(*item->m_SpriteRender, kBlinkTime);
  co_await Seconds(kBlastBeat);
  Effects().BombEffect(board->GetBoardPos(), color);
  co_await Seconds(kBlastBeat);

  Shake(kStrongShake);
  PlaySound("bomb");
  complete();
  co_await Co_Rings(board, range, SerialBrustDelay);
  // The four tips extend the blast one cell beyond the rings. With a range of 2 they lie three
  // cells from the centre, and tips off the board are dropped.
  BurstAll(Tips(board, range + 1), board->m_IsJamBoard);
}

void AbilityManager::Ability_BonusBomb(Board* board, int /*range*/) {
  StartRoutine(Co_Ability_BonusBomb(board));
}

Routine AbilityManager::Co_Ability_BonusBomb(Board* board) {
  Effects().BombEffect(board->GetBoardPos(), ColorType::None);
  co_await Seconds(kBlastBeat);

  Shake(kMediumShake);
  PlaySound("bomb");
  for (const SQR_DIR side : kSides) {
    if (Board* neighbor = board->Neighbor(side)) Burst(neighbor);
  }
}

void AbilityManager::Ability_BonusCross(Board* board) {
  Effects().GetTwinLineEffect().LineCEffect(board->GetBoardPos(), board->m_Item->m_Color, true);
  PlaySound("line");
  for (const SQR_DIR dir : {TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT}) {
    Burst(board);
    // The delay puts the corners a little later than an ordinary serial burst, by 0.03 seconds.
    if (Board* corner = board->Neighbor(dir))
      corner->Brust(true, BC_adddelay + SerialBrustDelay, true, false);
  }
}

void AbilityManager::Ability_CakePanel(Board* board, Action complete) {
  StartRoutine(Co_Ability_CakePanel(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CakePanel(Board* board, Action complete) {
  Match().SpecialEffect = true;
  // The board cell is the top left of the 2x2 cake, so half a cell right and down is the middle of
  // the cake.
  Effects().BombBigEffect(board->GetBoardPos() + Vec3(kCellPitch / 2, -kCellPitch / 2, 0));
  co_await Seconds(kBlastBeat);

  complete();
  // This flag is static and so shared by all cakes. It has to stay set while the rings run and be
  // cleared after the last one.
  CakePanel::IsCakeAbility = true;
  for (int distance = 1; distance <= kCakeRings; ++distance) {
    std::vector<Board*> ring = board->GetBoardAround2X2(distance, true);
    // Cells that belong to a cake are taken out of the ring before it bursts.
    std::erase_if(ring, [](const Board* cell) { return cell->m_IsCakeBoard; });
    BurstAll(ring, board->m_IsJamBoard);
    co_await Seconds(kCakeRingInterval);
  }
  Match().SpecialEffect = false;
  CakePanel::IsCakeAbility = false;
}

void AbilityManager::JellyMonDrop(Board* board) { JellyMon::JellyMonDrop(board); }

void AbilityManager::Ability_JellyMon(Board* board, int range, Action complete) {
  StartRoutine(Co_Ability_JellyMon(board, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_JellyMon(Board* board, int range, Action complete) {
  Match().SpecialEffect = true;
  Effects().SmokeEffect(board->GetBoardPos());
  Shake(kStrongShake);
  PlaySound("bomb");

  // A piece that would leave another behind is replaced without a burst.
  if (board->IsItemHaveNextItem()) {
    // Here complete runs before the rings. This relies on RunOnce emptying it, so that the loop
    // below is skipped and the closing RunOnce does nothing.
    RunOnce(complete);
  } else {
    // The next type must be set before the burst, which is to leave the monster behind. It is
    // reset once the burst is over.
    board->m_NextItemType = ItemType::JellyMon;
    Burst(board);
  }
  // There is no wait between these rings, so they all start in the same frame.
  for (int distance = 1; distance <= range; ++distance) {
    BurstAll(board->GetBoardAround(distance, true), board->m_IsJamBoard);
  }
  while (complete && board->m_ItemBrusting) {
    // Keeps gravity away from the burst piece, which lies hidden in the cell until the monster replaces it.
    board->m_DropAnim = true;
    co_await NextFrame();
  }
  board->m_NextItemType = ItemType::None;
  RunOnce(complete);

  Match().ResumeMatching();
  Match().SpecialEffect = false;
}

void AbilityManager::Ability_Ghost(Board* board, Action complete, bool iscombine) {
  StartRoutine(Co_Ability_Ghost(board, std::move(complete), iscombine));
}

Routine AbilityManager::Co_Ability_Ghost(Board* board, Action complete, bool iscombine) {
  Match().SpecialEffect = true;
  if (iscombine) {
    Board* partner = SwappedCells::Now().PartnerOf(board);
    // A partner that cannot burst now would stay where the swap left it, so it slides back to its
    // own cell.
    if (!partner->IsNowItemBrust()) StartRoutine(Co_SlideHome(partner));
    BurstInCombo(partner);
  }

  auto& ghost = static_cast<GhostItem&>(*board->m_Item);
  ghost.SetBrustSprite();
  // The player's focus is reset if it includes a ghost, since the piece is now in use.
  if (Match().FocusContainsItem<GhostItem>()) Match().FocusInit();
  ghost.node().localPosition.z -= kGhostLift;
  tween::ScaleTo(ghost.node(), kGhostScale, kBlastBeat);
  co_await Seconds(kBlastBeat);

  PlaySound("ghost_sound");
  ghost.Animation_play();
  PlantBombs(ghost, board->m_IsJamBoard);
  // The haunt lasts 1.1 seconds and the planted bombs go off after 1.0, so complete runs just
  // after they have begun to burst.
  co_await Seconds(kGhostHaunt);

  complete();
  Match().SpecialEffect = false;
}

/// The swap has slid the cell's piece onto its partner, and it is not going to burst.
Routine AbilityManager::Co_SlideHome(Board* board) {
  // Setting m_DropAnim keeps gravity away from the piece until the slide has ended.
  board->m_DropAnim = true;
  const Tween slide = tween::MoveTo(board->m_Item->node(), board->GetBoardPos(), kSlideHomeTime);
  while (slide.IsActive()) co_await NextFrame();
  board->m_DropAnim = false;
}

}  // namespace velmorra
