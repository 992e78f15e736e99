/*
 * Runs the item steps of a move from the time bombs to the magic colours, each one naming the
 * next. TimeBombStep is the gate: it alone asks whether a move is pending, and the later steps
 * rely on that. The first two steps finish within Step_Play. The animated ones count their shows
 * through BeginShow, and Step_Process calls Finish when the count is back at 0; with nothing to
 * show they finish directly.
 */
#include "board/steps/item_steps.h"

#include "board/blockers/conveyer_belt_panel.h"
#include "board/blockers/layered_panels.h"
#include "board/blockers/marker_panels.h"
#include "board/goals/mission_manager.h"
#include "board/pieces/obstacle_items.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/draw/sprite.h"

namespace velmorra {
namespace {

/// A cell that ice cream may spread into, and the hit points it would have there.
struct Spill {
  Board* cell;
  int defence;
};

bool TakesIceCream(const Board* bd) {
  return bd && bd->IsNowItemBrust() && bd->Holds(ItemType::Normal) && bd->IsPanelDestory() &&
         !bd->m_IsConveyerBeltBoard;
}

/// One for each spreader and neighbour, so a cell between two has twice the chance.
std::vector<Spill> FindSpills(const std::vector<Board*>& boards) {
  std::vector<Spill> spills;
  for (const Board* bd : boards) {
    // Ice cream under a cage does not spread.
    if (bd->IsPanelCage()) continue;
    for (const Panel* panel : bd->m_ListPanel) {
      const bool isSource = panel->m_PanelType == PanelType::IceCream_Creator;
      if (!isSource && panel->m_PanelType != PanelType::IceCream_Block) continue;
      for (SQR_DIR side : kSides) {
        Board* next = bd->Neighbor(side);
        // A source makes a block of 1 hit point, while a block passes on its own number: one with
        // 3 left spreads as 3.
        if (TakesIceCream(next)) spills.push_back({next, isSource ? 1 : panel->Defence});
      }
    }
  }
  return spills;
}

}  // namespace

void TimeBombStep::Step_Play() {
  if (SpecialItmeStep_Before()) return;
  // Only the first spent bomb in list order is noted. The chain still goes on to the ice cream, so
  // noting it does not end the turn here.
  const auto spent = std::ranges::find_if(MatchMgr->m_ListBoard, [](const Board* bd) {
    return bd->Holds(ItemType::TimeBomb) && bd->m_Item->m_Value <= 0;
  });
  if (spent != MatchMgr->m_ListBoard.end()) {
    MissionMgr->IsTimeBombOver = true;
    MissionMgr->TimeBombOver = (*spent)->m_Item;
  }
  MatchMgr->SetStep(StepType::IceCream);
}

void IceCreamStep::Step_Init() {
  IceCream_Interval = IceCreamCreator_Interval = 0;
  IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
  if (IsSpreadDue()) Spread();
  MatchMgr->SetStep(StepType::ConveyerBelt);
}

// Counts the move and tells whether ice cream spreads now. A hit on ice cream since the last count
// cancels the spread and restarts both counters. With a block interval of 2 and no sources, the
// second move spreads; if ice cream was hit during that move, the next spread is due on the
// fourth.
bool IceCreamStep::IsSpreadDue() {
  const bool blocks = IceCreamPanel::m_Count > 0;
  const bool sources = IceCreamCreatorPanel::m_Count > 0;
  if (!blocks && !sources) return false;

  // A bool adds 0 or 1, so each counter advances only while its own kind is on the board.
  IceCream_Interval += blocks;
  IceCreamCreator_Interval += sources;
  const bool wasHit = std::exchange(IceCreamPanel::m_IceCreamBrust, false);
  const bool due = IceCream_Interval >= MatchMgr->m_CSD.IceCream_Interval ||
                   IceCreamCreator_Interval >= MatchMgr->m_CSD.IceCreamCreator_Interval;
  if (wasHit || due) IceCream_Interval = IceCreamCreator_Interval = 0;
  return due && !wasHit;
}

void IceCreamStep::Spread() {
  constexpr float kStartScale = 0.25f;
  constexpr float kGrowSeconds = 0.5f;

  const std::vector<Spill> spills = FindSpills(MatchMgr->m_ListBoard);
  // The counters have already restarted, so a spread that finds no room is dropped and not made up
  // on the next move.
  if (spills.empty()) return;
  const auto [cell, defence] = PlayRandom().Pick(spills);
  if (defence <= 0) Debug::LogError("이게머지? defence가 0인 아이스크림을 복사???");

  // The piece has to go before the block takes its cell.
  cell->ItemDestroy();
  Node& block = cell->GenPanel(PanelType::IceCream_Block, defence)->node();
  block.SetScale(kStartScale);
  tween::ScaleTo(block, 1, kGrowSeconds).SetEase(Ease::OutBack);
  MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, defence);
  SoundManager::Instance->PlayEffect("icecream_grows");
}

void AnimatedStep::Step_Process() {
  if (AnimCnt <= 0) Finish();
}

// The action returned must run exactly once: if it is lost, the step never ends, and if it runs
// twice, the step can end while another show is still playing.
Action AnimatedStep::BeginShow() {
  ++AnimCnt;
  return [this] { --AnimCnt; };
}

void ConveyerBeltStep::Step_Play() {
  const auto& belts = Board::m_ListConveyerBeltPanel;
  if (belts.empty()) return Finish();
  for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting();
  // A second loop, so that every belt is set up before the first one starts to move.
  for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltMove(BeginShow());
}

void ConveyerBeltStep::Finish() {
  for (ConveyerBeltPanel* belt : Board::m_ListConveyerBeltPanel) belt->ConveyerBeltStop();
  MatchMgr->SetStep(StepType::Chameleon);
}

void ChameleonStep::Step_Play() {
  if (ChameleonItem::m_Count <= 0) return Finish();
  // Played once for the whole board, however many chameleons change.
  SoundManager::Instance->PlayEffect("chameleon_changed");
  for (Board* bd : MatchMgr->m_ListBoard) {
    if (bd->Holds(ItemType::Chameleon)) ChangeColor(*bd);
  }
}

void ChameleonStep::ChangeColor(Board& cell) {
  constexpr float kFadeSeconds = 0.2f;

  Item& item = *cell.m_Item;
  // The changing looks follow the six ordinary ones.
  const auto showChanging = [&item] { item.SetSprite(FrameOf(item.m_Color) + MatchDefine::MaxColor); };
  // The lambda reads the colour when it is called, so the second call shows the new one. With six
  // colours, frame 2 becomes frame 8.
  showChanging();
  Sequence(cell.node())
      .Append(tween::FadeTo(*item.m_SpriteRender, 0, kFadeSeconds))
      .AppendCallback([&item, showChanging] {
        item.SetColorRandomOther();
        showChanging();
      })
      .Append(tween::FadeTo(*item.m_SpriteRender, 1, kFadeSeconds))
      .AppendCallback([&item, &cell] {
        // The colour stays as it is; setting it again replaces the changing look with the ordinary
        // one. The cell is marked for matching only now, so it is tested with its final colour.
        item.SetColor(item.m_Color);
        cell.m_MatchingCheck = true;
      })
      .OnComplete(BeginShow());
}

void ChameleonStep::Finish() { MatchMgr->SetStep(StepType::MagicColor); }

void MagicColorStep::Step_Play() {
  if (Board::m_ListMagicColorBoard.empty()) return Finish();
  for (Board* bd : Board::m_ListMagicColorBoard) {
    // A piece without a colour has nothing to change and is passed over.
    if (bd->m_Item && bd->m_Item->m_Color != ColorType::None) ChangeColor(*bd);
  }
}

void MagicColorStep::ChangeColor(Board& cell) {
  constexpr float kSpinSeconds = 0.3f;

  Item& item = *cell.m_Item;
  boardPorts.effects->MagicColorEffect(cell.GetBoardPos());
  // The colour is swapped while the piece has shrunk to nothing, so the change itself is not seen.
  // The second half turns it back to 0 as it grows.
  Sequence(cell.node())
      .Append(tween::ScaleTo(item.node(), 0, kSpinSeconds).SetEase(Ease::Linear))
      .Join(tween::RotateTo(item.node(), -360, kSpinSeconds).SetEase(Ease::Linear))
      .AppendCallback([&item] {
        SoundManager::Instance->PlayEffect("mcolor");
        item.SetColorRandomOther();
      })
      .Append(tween::ScaleTo(item.node(), 1, kSpinSeconds).SetEase(Ease::Linear))
      .Join(tween::RotateTo(item.node(), 0, kSpinSeconds).SetEase(Ease::Linear))
      .AppendCallback([&cell] { cell.m_MatchingCheck = true; })
      .OnComplete(BeginShow());
}

void MagicColorStep::Finish() { MatchMgr->SetStep(StepType::BearJump); }

}  // namespace velmorra
