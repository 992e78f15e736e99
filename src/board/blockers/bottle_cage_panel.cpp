/*
 * Lets keys open bottles. A copy of the key flies to the cage and takes a layer when it lands,
 * which also brings the score and the mission count. The last layer removes the panel, and once
 * the shared list of bottles is empty the remaining keys turn into normal pieces.
 */
#include "board/blockers/bottle_cage_panel.h"

#include "board/display/flight.h"
#include "board/pieces/obstacle_items.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"

namespace velmorra {
namespace {

constexpr float kKeyFlightSeconds = 0.7f;
constexpr float kKeyFlightScale = 1.5f;
constexpr float kArrivalScale = 0.9f;

/// With no bottle left, keys are ordinary pieces.
void RetireKeys() {
  for (Board* bd : MatchManager::Instance->m_ListBoard) {
    if (!bd->Holds(ItemType::Key) || bd->m_ItemBrusting) continue;
    bd->GenItem(ItemType::Normal, bd->m_Item->m_Color);
    bd->m_MatchingCheck = true;
  }
}

}  // namespace

void BottleCagePanel::BottleBrust(const KeyItem& key) {
  // On the cell, which stays busy until the key has landed even if an earlier key opens the bottle.
  m_Board->StartRoutine(Co_BottleBrust(key.m_Board, key.m_Color));
}

// Takes the key's cell and colour rather than the key, which need not live as long as the flight.
Routine BottleCagePanel::Co_BottleBrust(Board* from, ColorType color) {
  const Lease<BottleCagePanel> bottle(this);
  Board& cell = *m_Board;
  // A count, not a flag: with two keys in the air it stands at 2, and the first landing leaves the
  // cell busy.
  ++cell.m_PanelBrusting_Ctn;

  Item& key = *from->CreateItem(ItemType::Key, color);
  const Lease<Node> shine(boardPorts.effects->BottleShine(key.node().Position()));
  if (shine) shine->SetParent(&key.node());
  key.node().localPosition += kFlightLift;
  const Tween flight =
      Fly(key.node(), cell.GetBoardPos() + kFlightLift, kKeyFlightSeconds, kKeyFlightScale, kArrivalScale);
  while (flight.IsActive()) co_await NextFrame();

  // Taken off the key first, so that it is no longer its child when the key goes.
  if (shine) shine->SetParent(MatchManager::Instance->GameField);
  key.Destroy();
  if (bottle) LoseLayer();
  --cell.m_PanelBrusting_Ctn;
}

void BottleCagePanel::LoseLayer() {
  SetSprite(--Defence);
  boardPorts.effects->BottleEffect(m_Board->GetBoardPos(), std::max(Defence, 0));
  SoundManager::Instance->PlayEffect("bottle_destroy");
  MatchManager::Instance->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
  MissionApply();
  if (Defence <= 0) Open();
}

void BottleCagePanel::Open() {
  m_Board->m_MatchingCheck = true;
  // Off the list before the check, so that only other bottles keep the keys in play.
  std::erase(Board::m_ListBottlePanel, this);
  if (Board::m_ListBottlePanel.empty()) RetireKeys();
  m_Board->PanelDestroy(this);
}

}  // namespace velmorra
