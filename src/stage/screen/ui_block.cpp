#include "stage/screen/ui_block.h"

#include "board/turn/match_manager.h"
#include "core/game_manager.h"
#include "engine/draw/sprite.h"

namespace velmorra {
namespace {

/// Rests a band on the upper edge of a row (`side` 1), or hangs it from there (-1).
void PlaceBand(Sprite& band, int row, float side) {
  const GameManager& game = *GameManager::Instance;
  const float edge =
      MatchManager::Instance->GameField->Position().y + kCellPitch * (0.5f - static_cast<float>(row));
  const Vec3 place = band.node().Parent()->ToLocal(game.UICamera->From(*game.MatchCamera, {0, edge, 0}));
  band.node().localPosition = {0, place.y + side * band.Size().y / 2, 0};
}

}  // namespace

void UIBlock::Describe(Fields& f) { f("Top_spr", Top_spr)("Bottom_spr", Bottom_spr); }

void UIBlock::OnShown() {
  PlaceBand(*Top_spr, MatchManager::Instance->TopEmptyCnt, 1);
  PlaceBand(*Bottom_spr, MatchDefine::MaxY - MatchManager::Instance->BottomEmptyCnt, -1);
}

}  // namespace velmorra
