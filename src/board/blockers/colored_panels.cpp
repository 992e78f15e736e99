/*
 * Blockers that carry a colour instead of layers. The base class settles the colour when the stage
 * is set up. A cracker then compares it with the piece next door and breaks at once, while a ring
 * takes several frames to swallow a piece and leave a line piece behind.
 */
#include "board/blockers/colored_panels.h"

#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"

namespace velmorra {

void ColoredPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
  Panel::Init(board, type, def, val, addInfo);
  const std::vector<ColorType>& pool = MatchManager::Instance->m_AppearColor;
  m_Color = static_cast<ColorType>(def);
  // With no colours to pick from, the colour stays `Rnd`.
  if (m_Color == ColorType::Rnd && !pool.empty()) m_Color = PlayRandom().Pick(pool);
  // Holds the number of the settled colour, not hit points, so that the sprite matches a drawn
  // colour.
  Defence = static_cast<int>(m_Color);
  SetSprite(Defence);
}

void CrackerPanel::Brust(Board* arroundRoot, HitAnswer complete) {
  if (arroundRoot && !BreaksBeside(*arroundRoot)) return complete(false, this);
  Defence = 0;
  boardPorts.effects->CrackerEffect(m_Board->GetBoardPos(), FrameOf(m_Color));
  SoundManager::Instance->PlayEffect("cracker_destroy");
  complete(true, this);
}

bool CrackerPanel::BreaksBeside(const Board& neighbor) const {
  if (neighbor.m_Item) return neighbor.m_Item->m_Color == m_Color;
  Debug::LogError("아이템은 무조껀 있을꺼라고 예상했는데 어떻게 타는거지??");
  return false;
}

void RingPanel::Brust(Board* arroundRoot, HitAnswer complete) {
  // The routine ends by putting the ring away, so it runs on the cell.
  m_Board->StartRoutine(Co_Convert(arroundRoot));
  // Answered while the conversion still runs; `m_ItemBrusting` marks the cell until the new piece
  // stands.
  complete(true, this);
}

Routine RingPanel::Co_Convert(Board* feeder) {
  Board& cell = *m_Board;
  cell.m_ItemBrusting = true;
  cell.ItemDrop(feeder, false);
  while (cell.m_DropAnim) co_await NextFrame();

  boardPorts.effects->ItemChangeEffect(cell.GetBoardPos());
  SoundManager::Instance->PlayEffect("tm");
  cell.GenItem(RandomLineType(), m_Color);
  MatchManager::Instance->ScoreTextShow(DestoryScore, &cell, m_Color);
  cell.m_MatchingCheck = true;
  cell.m_ItemBrusting = false;
  // Comes last, because the lines above still read the ring's colour and score after the wait.
  cell.PanelDestroy(this);
}

}  // namespace velmorra
