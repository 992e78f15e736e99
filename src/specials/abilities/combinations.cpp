/*
 * Carries out the blasts that come from swapping two special pieces. The methods take the pair
 * from SwappedCells::Now(), read the colours they need, consume the pair and then fire from the
 * second cell, where the pieces meet. Plain line and butterfly pairs act at once, while pairs with
 * a bomb run as routines that wind up first. Those routines receive the pair by value, so a later
 * swap cannot change the cells they work on.
 */
#include "specials/abilities/blast.h"
#include "specials/effects/line_effect.h"
#include "specials/effects/twin_line_effect.h"

namespace velmorra {
namespace {

using enum SQR_DIR;

constexpr float kSweepWindUp = 0.4f;
constexpr float kSweepHold = 0.5f;
constexpr float kSwellScale = 2.5f;
constexpr float kBombRingInterval = 0.1f;

/// Three shots side by side, which start on those neighbours of the meeting cell.
struct Volley {
  SQR_DIR dir;
  SQR_DIR starts[3];
};

// The middle shot starts one cell ahead and the outer two start beside the meeting cell. For TOP
// these are the left, top and right neighbours, all flying up, so the volleys together sweep three
// rows and three columns.
constexpr Volley kStraightVolleys[] = {
    {TOP, {LEFT, TOP, RIGHT}},
    {BOTTOM, {LEFT, BOTTOM, RIGHT}},
    {RIGHT, {TOP, RIGHT, BOTTOM}},
    {LEFT, {TOP, LEFT, BOTTOM}},
};
// The outer shots start on the two straight neighbours that flank the diagonal, which gives three
// adjacent diagonals for a direction.
constexpr Volley kDiagonalVolleys[] = {
    {TOPLEFT, {TOP, LEFT, TOPLEFT}},
    {BOTTOMRIGHT, {BOTTOM, RIGHT, BOTTOMRIGHT}},
    {TOPRIGHT, {TOP, RIGHT, TOPRIGHT}},
    {BOTTOMLEFT, {BOTTOM, LEFT, BOTTOMLEFT}},
};

void ShowSweep(const Board* centre, ColorType color, bool cross) {
  constexpr ColorType kBeamColor = ColorType::BLUE;
  const Vec3 pos = centre->GetBoardPos();
  LineEffect& burst = Effects().GetLineEffect();
  burst.CombineBrust_Sprite(pos, color, cross);

  // A diagonal beam covers both diagonals through its cell, so three of them are enough for a
  // cross. Otherwise this loop draws the three rows and the next one the three columns.
  for (const Board* cell : std::array<const Board*, 3>{centre->Top(), centre, centre->Bottom()}) {
    if (!cell) continue;
    TwinLineEffect& beam = Effects().GetTwinLineEffect();
    if (cross) {
      beam.LineCEffect(cell->GetBoardPos(), kBeamColor, false);
    } else {
      beam.LineXEffect(cell->GetBoardPos(), kBeamColor);
    }
  }
  for (const Board* cell : std::array<const Board*, 3>{centre->Left(), centre, centre->Right()}) {
    if (cell && !cross) Effects().GetTwinLineEffect().LineYEffect(cell->GetBoardPos(), kBeamColor);
  }

  burst.LineShotBigEffect(pos, color, cross ? LineType::CrossLT : LineType::LineX);
  burst.LineShotBigEffect(pos, color, cross ? LineType::CrossRT : LineType::LineY);
}

}  // namespace

void AbilityManager::Ability_LineLine(ColorType /*color*/) {
  const SwappedCells cells = SwappedCells::Now();
  // The passed colour is ignored: both lines take the colour of the piece in the second cell.
  const ColorType color = cells.second->m_Item->m_Color;
  cells.Consume();
  Ability_LineX(cells.second, color);
  Ability_LineY(cells.second, color);
}

void AbilityManager::Ability_CrossLine(ColorType color) {
  Board* meeting = SwappedCells::Now().second;
  Ability_LineLine(color);
  // The colour is read after Ability_LineLine has consumed the pair, so the meeting cell must
  // still hold its piece at this point.
  Ability_Cross(meeting, meeting->m_Item->m_Color);
}

void AbilityManager::Ability_BombLine(ColorType color, Action complete) {
  StartRoutine(Co_WideSweep(SwappedCells::Now(), color, false, std::move(complete)));
}

void AbilityManager::Ability_BombCross(ColorType color, Action complete) {
  StartRoutine(Co_WideSweep(SwappedCells::Now(), color, true, std::move(complete)));
}

/// Three rows and three columns, or three diagonals each way.
Routine AbilityManager::Co_WideSweep(SwappedCells cells, ColorType color, bool cross, Action complete) {
  Board* centre = cells.second;
  // SpecialEffect stays set from the wind-up to the end of the hold, about 0.9 seconds in all,
  // with the shots starting after 0.4.
  Match().SpecialEffect = true;
  Effects().ItemChangeEffect(centre->GetBoardPos());
  co_await Seconds(kSweepWindUp);

  PlaySound("crossbomb");
  ShowSweep(centre, color, cross);
  cells.Consume();
  complete();
  for (const Volley& volley : cross ? kDiagonalVolleys : kStraightVolleys) {
    for (const SQR_DIR start : volley.starts) {
      StartRoutine(BigShot_Dir(centre->Neighbor(start), volley.dir, centre->m_IsJamBoard));
    }
  }
  co_await Seconds(kSweepHold);
  Match().SpecialEffect = false;
}

/// The wind-up of the two largest blasts: the piece swells, blinks, and draws the blast in.
Routine AbilityManager::Co_Swell(Item* item, const Board* blastAt) {
  const Lease<Item> piece = item;
  piece->node().localPosition.z -= 1;
  tween::ScaleTo(piece->node(), kSwellScale, kBlastBeat);
  co_await Seconds(kBlastBeat);
  // The piece can be gone after a wait, so the lease is tested before the sprite is touched. The
  // blast position comes from the cell and does not need the piece.
  if (piece) Effects().SignEffect(*piece->m_SpriteRender, kBlinkTime);
  co_await Seconds(kBlastBeat);
  Effects().BombBigEffect(blastAt->GetBoardPos());
  co_await Seconds(kBlastBeat);
}

void AbilityManager::Ability_BombBomb(Board* /*board*/, int range, Action complete) {
  StartRoutine(Co_Ability_BombBomb(SwappedCells::Now(), range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombBomb(SwappedCells cells, int range, Action complete) {
  // The swell lasts three beats, and the pair is consumed only after it, so both pieces stay on
  // the board during the wind-up.
  co_await Co_Swell(cells.first->m_Item, cells.second);
  PlaySound("bomb");
  cells.Consume();
  complete();
  co_await Co_Rings(cells.second, range, kBombRingInterval);
}

void AbilityManager::FlyWithPartner(ItemType carried) {
  const SwappedCells cells = SwappedCells::Now();
  // The butterfly may be in either cell. Its colour is kept, but the flight starts from the second
  // cell in both cases.
  const Board* butterfly = cells.first->Holds(ItemType::Butterfly) ? cells.first : cells.second;
  const ColorType color = butterfly->m_Item->m_Color;
  cells.Consume();
  Ability_Butterfly(cells.second, color, carried);
}

void AbilityManager::Ability_ButterflyButterfly(Board* /*bd*/, ColorType /*color*/) {
  const SwappedCells cells = SwappedCells::Now();
  const ColorType first = cells.first->m_Item->m_Color;
  const ColorType second = cells.second->m_Item->m_Color;
  cells.Consume();
  // Two butterflies send out three: a red first and a blue second give red, red and blue.
  for (const ColorType color : {first, first, second})
    Ability_Butterfly(cells.second, color, ItemType::Butterfly);
}

}  // namespace velmorra
