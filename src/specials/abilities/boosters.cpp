/*
 * Implements three boosters that act on a chosen cell. Each starts its effects and bursts, calls
 * ComboPlus and ends after a frame, while the shots, delayed bursts and shake run on in routines
 * or timers of their own.
 */
#include "specials/abilities/blast.h"
#include "specials/effects/spark_effects.h"

namespace velmorra {
namespace {

constexpr float kThunderFuse = 1;
constexpr float kThunderSparkTime = 0.4f;
constexpr float kThunderJamDelay = 0.1f;
/// A shot crosses the grid in this time.
constexpr float kShotTime = MatchDefine::MaxX * Time::kFrameSeconds;

void Strike(Board* board) {
  Effects().CashItemEffect(board->GetBoardPos());
  PlaySound("bomb");
  Burst(board);
}

}  // namespace

Routine AbilityManager::Hammer(Board* board, Action /*complete*/) {
  Shake(kLightShake);
  Strike(board);
  Match().ComboPlus(false);
  co_await NextFrame();
}

Routine AbilityManager::CrossBomb(Board* board, Action /*complete*/) {
  Shake(kStrongShake);
  Strike(board);
  Ability_LineX(board, ColorType::None);
  Ability_LineY(board, ColorType::None);
  // While the shots cross holes, no cell is busy to keep a swap out.
  StartRoutine(Co_HoldInput(kShotTime));
  Match().ComboPlus(false);
  co_await NextFrame();
}

Routine AbilityManager::ColorThunder(Board* board, Action /*complete*/) {
  // This is a plain function that returns a coroutine, so the colour is read at the call. With a
  // co_await in here, the read could slip to when the routine runs.
  return Co_ColorThunder(board, board->m_Item ? board->m_Item->m_Color : ColorType::None);
}

Routine AbilityManager::Co_ColorThunder(Board* board, ColorType color) {
  Effects().CashItemEffect(board->GetBoardPos());
  PlaySound("lightning");
  for (Board* cell : Match().m_ListBoard) {
    // Without a colour no cell matches, so a tap on an empty cell bursts nothing, though the
    // effect, combo and shake still follow.
    if (color == ColorType::None || !cell->m_Item || cell->m_Item->m_Color != color) continue;
    // The fuse of 1 second outlasts the spark's 0.4, so the spark arrives before the burst.
    Burst(cell, kThunderFuse);
    Effects().GetRainbowConvertEffect().SetInfo(board->node(), cell->node(), kThunderSparkTime, color);
    if (board->m_IsJamBoard) cell->JamPanelCreate(kThunderJamDelay);
  }
  Match().ComboPlus(false);
  Shake(kMediumShake);
  co_await NextFrame();
}

Routine AbilityManager::Co_HoldInput(float seconds) {
  Match().HoldInput();
  co_await Seconds(seconds);
  Match().ReleaseInput();
}

}  // namespace velmorra
