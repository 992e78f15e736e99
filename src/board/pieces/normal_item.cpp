/*
 * Scores, bursts and reports the plain coloured piece. A colour clear marks it through
 * isRainbowBurst, and Brust uses up that mark when it shows an effect.
 */
#include "board/pieces/normal_item.h"

#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"

namespace velmorra {

void NormalItem::Init(Board* board, ItemType type, ColorType color, int val, bool copy) {
  Item::Init(board, type, color, val, copy);
  // A burst without an effect leaves the mark set, so a reused piece could still carry it.
  isRainbowBurst = false;
}

int NormalItem::GetDestoryScore(bool combo) const {
  if (!m_BrustScore) return 0;
  return DestoryScore * (combo ? MatchManager::Instance->ComboCnt : 1);
}

void NormalItem::Brust(Action complete) {
  if (m_BrustEffect) {
    if (std::exchange(isRainbowBurst, false)) {
      RainbowBurstEffect();
    } else {
      boardPorts.effects->PieceEffect(m_Board->GetBoardPos(), m_Color);
    }
  }
  if (m_BrustSound) SoundManager::Instance->PlayEffect("combo1");
  complete();
}

void NormalItem::CombineBrust(ItemType combinetype, Action complete) {
  // The base takes no part in completion, so the call below is the one that frees the cell.
  Item::CombineBrust(combinetype, nullptr);
  complete();
}

void NormalItem::RainbowBurstEffect() { boardPorts.effects->PieceEffect(m_Board->GetBoardPos(), m_Color); }

void NormalItem::ReportGoals() {
  // The cast relies on colours and their goals having equal numbers.
  if (m_Color != ColorType::None) Report(MissionType::OrderN, static_cast<MissionKind>(m_Color));
}

}  // namespace velmorra
