/*
 * Sets a stage up on the board. BoardSetting initialises the cells, PanelSetting lays their panels
 * and then prepares belts, border and drop lists, and RegenMatches fills the empty cells and
 * recolours pieces until a pass changes nothing or the passes run out. Only then does it call
 * start_Shuffling, since recolouring can take away the last possible move. BoardPosionSetting
 * centres the part of the board that is not holes, and AnimateField slides the field in.
 */
#include <set>

#include "board/blockers/colored_panels.h"
#include "board/blockers/conveyer_belt_panel.h"
#include "board/display/border.h"
#include "board/pieces/item_manager.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/base/debug.h"
#include "engine/draw/camera.h"
#include "engine/motion/curve.h"

namespace velmorra {
namespace {

/// From the first cell to the middle one.
constexpr float kHalfField = kCellPitch * (MatchDefine::MaxX - 1) / 2;

/// A belt runs when the pieces that it carries off come round again.
bool IsClosed(const ConveyerBeltPanel* belt) {
  const ConveyerBeltPanel* at = belt;
  // A ring of n belts comes back after at most n steps, so the bound loses nothing. It ends the
  // walk when the belts behind lead into a ring that leaves this one out.
  for (size_t steps = 0; at && steps < Board::m_ListConveyerBeltPanel.size(); ++steps) {
    at = at->Previous();
    if (at == belt) return true;
  }
  return false;
}

/// Tells whether the colour changed.
bool ChangeColor(Item& item) {
  const ColorType before = item.m_Color;
  item.SetColorRandomOther();
  return item.m_Color != before;
}

/// A ring must not begin the stage with its piece at the door.
bool RecolorRingFeeders(const Board& cell) {
  const ColorType color = cell.GetPanel<RingPanel>()->m_Color;
  bool changed = false;
  for (const Board* feeder : cell.Drops()) {
    if (feeder && feeder->m_Item && feeder->m_Item->m_Color == color) changed |= ChangeColor(*feeder->m_Item);
  }
  return changed;
}

}  // namespace

void MatchManager::BoardSetting(const Stage& stage) {
  for (int i = 0; i < MatchDefine::MaxCell; ++i) {
    m_ListBoard[i]->Init(i % MatchDefine::MaxX, i / MatchDefine::MaxX, stage);
  }
  Board::AddMgrVarClear();
  Board::SpecialPanelDestory();
}

void MatchManager::PanelSetting(const Stage& stage) {
  std::vector<Point> playfield;
  for (Board* bd : m_ListBoard) {
    for (const PanelData& layer : stage.panels[bd->Index()].listinfo) bd->LayPanel(layer);
    if (bd->m_DefaultPanel) playfield.push_back({bd->X, bd->Y});
  }
  ConveyerBeltAddSetting();
  m_Border->SetBorderMesh(playfield);

  m_ListDropStart.clear();
  // Cells marked by isListDrop take precedence; the chains are walked only when none is marked.
  std::ranges::copy_if(m_ListBoard, std::back_inserter(m_ListDropStart), &Board::isListDrop);
  if (m_ListDropStart.empty()) GetBoardDropStartSetting();
  GetGravitySetting();
}

void MatchManager::ConveyerBeltAddSetting() {
  const auto& belts = Board::m_ListConveyerBeltPanel;
  for (ConveyerBeltPanel* start : belts) {
    if (start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start) continue;
    for (const ConveyerBeltPanel* end : belts) {
      const ConveyerBeltInfo& info = end->m_ConveyerBeltInfo;
      // Start and end belong together by an equal WaropIndex. Should several ends share it, the
      // last one in the list is kept.
      if (info.Type == ConveyerBeltType::End && info.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex) {
        start->EndBoard = end->m_Board;
      }
    }
  }

  std::set<int> reported;
  for (ConveyerBeltPanel* belt : belts) {
    belt->isRunning = IsClosed(belt);
    // The insertion succeeds just once per index, so a broken belt of four cells logs one line,
    // not four.
    if (!belt->isRunning && reported.insert(belt->m_ConveyerBeltInfo.WaropIndex).second) {
      Debug::LogError("The belt through cell ({}, {}) is broken, and stands still", belt->m_Board->X,
                      belt->m_Board->Y);
    }
  }
}

ConveyerBeltPanel* MatchManager::GetNextCoveyerBelt(const ConveyerBeltPanel* panel) {
  if (panel->m_ConveyerBeltInfo.Type == ConveyerBeltType::End) return nullptr;
  if (const Board* next = panel->NextBoard()) return next->GetConveyerBeltPanel();
  Debug::LogError("컨테이너벨트를 따라가는중에 보드가 없네?? ");
  return nullptr;
}

void MatchManager::BoardPosionSetting() {
  constexpr Point kLast{MatchDefine::MaxX - 1, MatchDefine::MaxY - 1};

  Point low = kLast;
  Point high;
  for (const Board* bd : m_ListBoard) {
    if (bd->IsHole()) continue;
    low = {std::min(low.x, bd->X), std::min(low.y, bd->Y)};
    high = {std::max(high.x, bd->X), std::max(high.y, bd->Y)};
  }
  // If the board has holes only, neither corner has moved and low still lies beyond high; swapping
  // them puts the bounds in order.
  if (low.x > high.x) std::swap(low, high);
  TopEmptyCnt = low.y;
  BottomEmptyCnt = kLast.y - high.y;

  const Vec2 area = (boardPorts.view->TopScreenPoint() + boardPorts.view->BottomScreenPoint()) / 2.f;
  // Rows count downwards but world y grows upwards, hence the minus. Half the sum is the mean:
  // columns 2 and 6 give 8 half pitches, four pitches from the first cell.
  const Vec2 middle = Vec2(low.x + high.x, -(low.y + high.y)) * (kCellPitch / 2);
  GameField->Show();
  GameField->SetPosition({Vec2(0, Camera::Main()->ScreenToWorld(area).y) - middle, 0});
}

/// Slides the field in from the right.
void MatchManager::AnimateField() {
  constexpr float kSeconds = 0.8f;
  constexpr Vec3 kStart{12.12f, 2.2727273f, 0};

  Curve x;
  x.AddKey(0, kStart.x);
  // Runs 0.2 past the resting place, then comes back to it in the last 0.1 seconds.
  x.AddKey(0.7f, -kHalfField - 0.2f);
  x.AddKey(kSeconds, -kHalfField);
  GameField->localPosition = kStart;
  // The value goes from 0 to kSeconds in kSeconds, so t is the elapsed time at which the curve is
  // read. Easing it would distort the curve.
  tween::Value(*GameField, 0, kSeconds, kSeconds, [this, x](float t) {
    GameField->localPosition.x = x.Evaluate(t);
  }).SetEase(Ease::Linear);
}

Routine MatchManager::RegenMatches() {
  // With very few colours, some lines cannot be changed away.
  constexpr int kMaxPasses = 200;

  GenerateNewItems(m_CSD);
  co_await NextFixedStep();
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    // Recolouring one piece can close a line elsewhere, so one pass may not be enough.
    if (!MatchsCheckAndChange(m_CSD)) break;
  }
  start_Shuffling();
  // A line whose colours the stage fixed has stayed, and bursts when play begins.
  for (Board* bd : m_ListBoard) {
    if (m_CSD.colors[bd->Index()] != ColorType::Rnd && bd->IsInLine()) bd->m_MatchingCheck = true;
  }
}

void MatchManager::GenerateNewItems(const Stage& stage) {
  for (Board* bd : m_ListBoard) {
    const ItemType type = stage.items[bd->Index()];
    if (bd->IsNowItemEmpty()) bd->GenItem(type, HasColor(type) ? stage.colors[bd->Index()] : ColorType::None);
  }
}

bool MatchManager::MatchsCheckAndChange(const Stage& stage) {
  bool changed = false;
  for (const Board* bd : m_ListBoard) {
    if (stage.colors[bd->Index()] == ColorType::Rnd && bd->IsInLine()) changed |= ChangeColor(*bd->m_Item);
    if (bd->m_IsRingBoard) changed |= RecolorRingFeeders(*bd);
  }
  return changed;
}

void MatchManager::ObjectPool_ItemInit() { ItemManager::Instance->Init_ObjectPool_Item(); }

}  // namespace velmorra
