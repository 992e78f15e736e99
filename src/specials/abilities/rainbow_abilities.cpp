/*
 * Runs the rainbow's colour clear and the blast of two rainbows. For a colour clear the rainbow
 * rises, sends a spark to each idle piece of the chosen colour, and after a fixed time bursts the
 * marked pieces that still exist. The marks are shared between the routine and the spark
 * callbacks, and they follow the piece and not the cell, since a piece may fall in the meantime.
 * Two rainbows instead swell and burst the board in rings.
 */
#include "board/pieces/normal_item.h"
#include "engine/base/random.h"
#include "engine/draw/sprite.h"
#include "specials/abilities/blast.h"
#include "specials/effects/spark_effects.h"
#include "specials/pieces/rainbow_item.h"

namespace velmorra {
namespace {

constexpr float kRiseTime = 0.5f;
constexpr float kSparkTime = 0.3f;
constexpr float kWobbleTime = 0.75f;
/// From the sparks' start to the burst.
constexpr float kMarkTime = kWobbleTime + 0.25f;

/// Enough to cover the grid from any cell.
constexpr int kRainbowRings = 8;
constexpr float kRainbowRingInterval = 0.1f;

/// A piece that a colour clear has picked. It may fall, or burst and be used again, before its time comes.
struct Mark {
  Lease<Item> piece;
  Tween wobble;
};

// The tremble moves the sprite, since the piece itself may be falling.
Tween Wobble(Item& piece) {
  constexpr float kTrembleStep = 0.03f;
  Node& body = piece.node();
  Node& sprite = piece.m_SpriteRender->node();
  tween::Kill(body);
  // The steps add up to more than the time between a spark's arrival and the burst, so EndWobble
  // has to cut the sequence short.
  return Sequence(body)
      .Append(tween::ScaleTo(body, 1.25f, 0.2f).SetEase(Ease::OutBack).SetDelay(0.1f))
      .Append(tween::RotateTo(body, 360, kWobbleTime).SetEase(Ease::OutQuart))
      .Append(tween::LocalMoveX(sprite, -0.02f, kTrembleStep))
      .Append(tween::LocalMoveX(sprite, 0.04f, kTrembleStep).SetLoops(20, LoopType::Yoyo));
}

void EndWobble(Mark& mark) {
  // The tween is stopped before the resets, or it could write its own values over them. The caller
  // must have checked that the piece still exists.
  mark.wobble.Kill();
  mark.piece->node().SetScale(1);
  mark.piece->node().localRotation = 0;
  mark.piece->m_SpriteRender->node().localPosition.x = 0;
}

void BurstMarked(Item& piece, bool jam) {
  // A piece reused as a rainbow since it was marked is left alone.
  if (piece.m_ItemType == ItemType::Rainbow) return;
  // The flag has to be set before the burst starts, so that the piece can take it into account.
  if (auto* told = dynamic_cast<IRainbowBurst*>(&piece)) told->isRainbowBurst = true;
  // The piece's present cell is used, as it may have fallen since it was marked.
  BurstAll({piece.m_Board}, jam);
}

}  // namespace

void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
  StartRoutine(
      Co_Ability_RainBowColorBrust(board, PlayRandom().Pick(Match().m_AppearColor), std::move(complete)));
}

void AbilityManager::Ability_RainbowNormal(Board* board, Action complete) {
  // The partner's colour is read before the routine starts, while the swap is still current.
  const ColorType color = SwappedCells::Now().PartnerOf(board)->m_Item->m_Color;
  StartRoutine(Co_Ability_RainBowColorBrust(board, color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color, Action complete) {
  PlaySound("line_ready");
  auto& rainbow = static_cast<RainbowItem&>(*board->m_Item);
  rainbow.RiseAndSpin();
  co_await Seconds(kRiseTime);

  // Shared ownership keeps the marks alive for a spark that arrives after the routine has ended.
  const auto marks = std::make_shared<std::vector<Mark>>();
  for (const Board* cell : Match().m_ListBoard) {
    if (!cell->m_Item || cell->m_Item->m_Color != color || cell->m_ItemBrusting) continue;
    // The callback keeps an index and not a pointer, because the vector may reallocate as marks
    // are added. The size before push_back is the index of the new mark.
    const Action arrive = Cancellable([marks, index = marks->size()] {
      Mark& mark = (*marks)[index];
      if (mark.piece) mark.wobble = Wobble(*mark.piece);
    });
    marks->push_back({cell->m_Item, {}});
    Effects().GetRainbowConvertEffect().SetInfo(rainbow.node(), cell->m_Item->node(), kSparkTime, color, {},
                                                arrive);
    PlaySound("swish");
  }
  co_await Seconds(kMarkTime);

  for (Mark& mark : *marks) {
    if (!mark.piece) continue;
    EndWobble(mark);
    BurstMarked(*mark.piece, board->m_IsJamBoard);
  }
  PlaySound("bomb");
  Shake(kStrongShake);
  // The bursts get one frame to begin before complete runs.
  co_await NextFrame();
  complete();
}

void AbilityManager::Ability_RainbowRainbow(Board* board, Action complete) {
  StartRoutine(Co_Ability_RainbowRainbow(board, SwappedCells::Now(), std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainbowRainbow(Board* board, SwappedCells cells, Action complete) {
  const Board* partner = cells.PartnerOf(board);
  Match().SpecialEffect = true;
  co_await Co_Swell(cells.first->m_Item, partner);

  Effects().RainbowBigBrustEffect(partner->GetBoardPos());
  complete();
  cells.Consume();
  // Eight rings at 0.1 seconds take about 0.8 seconds, and SpecialEffect stays set until they are
  // done.
  co_await Co_Rings(cells.second, kRainbowRings, kRainbowRingInterval);
  Match().SpecialEffect = false;
}

}  // namespace velmorra
