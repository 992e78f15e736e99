/*
 * Handles hits on a cake whose four quarters lie on four cells. Each quarter wears down by itself,
 * but the accepted hits of all are added up on the anchor, which starts the blast; its callback
 * then clears the four cells.
 */
#include "board/blockers/cake_panel.h"

#include "board/cells/board.h"
#include "board/ports.h"
#include "core/sound/sound_manager.h"

namespace velmorra {
namespace {

constexpr int kHitsToFinish = 8;

void RemoveCake(Board& anchor) {
  if (Board* bd = anchor.Right()) bd->PanelDestroy(PanelType::Cake_B);
  if (Board* bd = anchor.Bottom()) bd->PanelDestroy(PanelType::Cake_C);
  if (Board* bd = anchor.BottomRight()) bd->PanelDestroy(PanelType::Cake_D);
  anchor.PanelDestroy(PanelType::Cake_A);
}

}  // namespace

void CakePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
  Panel::Init(board, type, def, val, addInfo);
  CakeBrustCnt = 0;
  CakePanel_A = type == PanelType::Cake_A ? this : dynamic_cast<CakePanel*>(board->FindAnchor(type));
}

void CakePanel::Brust(Board* arroundRoot, HitAnswer complete) {
  // Only bursts from beside are refused; a direct hit has no `arroundRoot` and still counts during
  // a blast.
  if (arroundRoot && IsCakeAbility) return complete(false, this);

  // A quarter that starts at 3 goes to 2, then to 1, which is stored as -1.
  SetSprite(--Defence);
  boardPorts.effects->CakeEffect(m_Board->GetBoardPos(), 0);
  SoundManager::Instance->PlayEffect("defense_destroy");
  complete(true, this);
  // The last hit point is the bare plate.
  if (Defence == 1) Defence = kEaten;

  if (!CakePanel_A || !CakePanel_A->CakeBrustCount()) return;
  Board* anchor = CakePanel_A->m_Board;
  boardPorts.abilities->Ability_CakePanel(anchor, [anchor] { RemoveCake(*anchor); });
}

// An exact match, so a ninth hit cannot start a second blast.
bool CakePanel::CakeBrustCount() { return ++CakeBrustCnt == kHitsToFinish; }

}  // namespace velmorra
