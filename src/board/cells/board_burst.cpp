/*
 * Runs a hit on a cell from the first strike to the refill request. Brust leads to StartBrust,
 * which bursts the piece if it can burst and otherwise passes the hit to the panels. A finished
 * piece burst strikes the cell's own panel, may spread to the neighbors, and then places whatever
 * m_NextItemType asks for. Piece and panel have separate busy flags, and both add to m_BrustScore,
 * which a single routine shows once neither is still counting.
 */
#include "board/cells/board.h"
#include "board/turn/match_manager.h"

namespace velmorra {
namespace {

constexpr float kMysteryPause = 0.2f;
/// How long a blocker that was hit ignores bursts next to it.
constexpr float kHitRecovery = 0.15f;

}  // namespace

void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore) {
  if (rangebrust && delay > 0) {
    // A delayed range burst decides between piece and panel when the delay ends. In the other
    // branch StartBrust decides now and the routine does the waiting.
    tween::DelayedCall(node(), delay, [=, this] { StartBrust(0, sound, comboscore); });
  } else {
    StartBrust(delay, sound, comboscore);
  }
}

void Board::StartBrust(float delay, bool sound, bool comboscore) {
  // A booster strikes while the turn waits, and no swap may begin until its work is done.
  MatchManager& match = *MatchManager::Instance;
  if (match.m_MatchState == MatchState::Playing && match.m_StepType == StepType::Wait) match.ResumeMatching();

  StartRoutine(IsNowItemBrust() ? Co_Brust(delay, sound, comboscore) : Co_RefusedBrust(delay));
}

Routine Board::Co_Brust(float delay, bool sound, bool comboscore) {
  // Marked before the wait, so that CombineBrust and Take leave the piece alone in the meantime.
  BeginItemBrust();
  if (delay > 0) co_await Seconds(delay);
  // The piece may have been replaced or removed meanwhile.
  if (!IsItemBrust()) {
    // Without this the cell would stay busy and Co_ShowScore would wait for a score that does not
    // come.
    m_ItemBrusting = m_ItemScoreDelay = false;
    m_NextItemType = ItemType::None;
    co_return;
  }
  m_Item->SetBrustSound(sound);
  m_Item->Brust([this, comboscore] { CompleteItemBrust(comboscore, true); });
}

Routine Board::Co_RefusedBrust(float delay) {
  // What was queued for this burst is not earned. On a busy cell it belongs to the burst under way.
  if (!m_ItemBrusting) m_NextItemType = ItemType::None;
  if (delay > 0) {
    // Keeps other hits off the panel while this one is on its way.
    m_PanelBrusting = true;
    ++delayed_hits_;
    co_await Seconds(delay);
    --delayed_hits_;
  }
  // PanelBrust finds no target while this flag is set, so it has to fall before the call below.
  m_PanelBrusting = false;
  PanelBrust(nullptr);
}

void Board::CombineBrust(ItemType combinetype) {
  if (m_ItemBrusting || !m_Item) return;
  BeginItemBrust();
  m_Item->CombineBrust(combinetype, [this] { CompleteItemBrust(false, true); });
}

void Board::BeginItemBrust() {
  // The score flag must be up before the score routine starts, or that routine would find nothing
  // to wait for and show nothing. The cell must hold a piece here.
  m_ItemBrusting = m_ItemScoreDelay = true;
  ShowSore_Init(this, m_Item->m_Color);
}

void Board::CompleteItemBrust(bool comboscore, bool hitPanel) {
  // The points go in before the flag falls, since the score routine reads the sum as soon as both
  // flags are down. The panel strike below raises its own flag first, so its points join the same
  // sum.
  if (m_Item) m_BrustScore += m_Item->GetDestoryScore(comboscore);
  m_ItemScoreDelay = false;
  if (hitPanel) PanelBrust(nullptr);
  StartRoutine(Co_ItemBrustComplete());
}

Routine Board::Co_ItemBrustComplete() {
  if (m_Item) {
    // Kept because the piece may be gone by the time its successor needs the color.
    const ColorType color = m_Item->m_Color;
    // A piece that itself bursts from its neighbors does not spread the burst, so it cannot set
    // off a chain.
    if (m_Item->m_BrustArround && !IsItemArountBrust()) AroundBrust();

    if (Holds(ItemType::Mystery) && m_NextItemType == ItemType::None) {
      co_await Seconds(kMysteryPause);
      MysteryChange(color);
      m_MatchingCheck = true;
    } else {
      m_Item->SetVisible(false);
      co_await Seconds(m_Item->ItemDestoryTime);
      if (m_Item) m_Item->MissionApply();
      PlaceNextItem(color);
    }
  }
  m_NextItemType = ItemType::None;
  MatchManager::Instance->ResumeMatching();
  m_ItemBrusting = false;
}

void Board::PlaceNextItem(ColorType color) {
  if (m_NextItemType == ItemType::None) {
    ItemDestroy();
  } else if (m_NextItemType == ItemType::Rainbow) {
    GenItem(ItemType::Rainbow, ColorType::None, 0, false, true);
  } else if (m_NextItemType < ItemType::CondItem_Last) {
    GenItem(m_NextItemType, color, 0, false, true);
    m_MatchingCheck = true;
  }
  // Any other kind is placed by whoever queued it; until then the hidden piece keeps the cell.
}

void Board::AroundBrust() {
  for (SQR_DIR side : kSides) {
    Board* bd = Neighbor(side);
    if (!bd) continue;
    // A neighbor takes one hit: its piece if that reacts, otherwise its panel. The piece's
    // completion passes false for hitPanel, so the panel beneath is spared.
    if (bd->IsNowItemBrust() && bd->IsItemArountBrust()) {
      bd->BeginItemBrust();
      bd->m_Item->Brust([bd] { bd->CompleteItemBrust(false, false); });
    } else if (bd->IsPanelArountBrust()) {
      bd->PanelBrust(this);
    }
  }
}

// A null arroundRoot means a direct hit, and a cell means the hit came from that neighbor. A hit
// is dropped while an earlier one still holds the panel.
void Board::PanelBrust(Board* arroundRoot) {
  Panel* target = m_PanelBrusting ? nullptr : FindPanelToHit(arroundRoot != nullptr);
  if (!target) return;

  m_PanelBrusting = m_PanelScoreDelay = true;
  ++m_PanelBrusting_Ctn;
  ShowSore_Init(this, ColorType::None);
  target->Brust(arroundRoot, [this](bool taken, Panel* panel) {
    m_PanelScoreDelay = false;
    if (taken) {
      m_BrustScore += panel->DestoryScore;
      StartRoutine(Co_PanelBrustComplete(panel));
    } else {
      m_PanelBrusting = false;
      // A refused hit settles the counter here, and a taken one does so at the end of
      // Co_PanelBrustComplete.
      --m_PanelBrusting_Ctn;
    }
  });
}

// Goes from the top down, and the first layer not skipped decides alone. If that one has Defence 0
// and the one below has 2, the result is null and the lower one is untouched.
Panel* Board::FindPanelToHit(bool fromNeighbor) const {
  for (auto layer = m_ListPanel.rbegin(); layer != m_ListPanel.rend(); ++layer) {
    Panel* panel = *layer;
    if ((fromNeighbor && !panel->ArountBrust) || panel->m_PanelType == PanelType::Jam) continue;
    const bool shielded = static_cast<int>(panel->m_PanelType) > 0 && IsItemArountBrust();
    return panel->PanelBrust && panel->Defence > 0 && !shielded ? panel : nullptr;
  }
  return nullptr;
}

Routine Board::Co_PanelBrustComplete(Lease<Panel> panel) {
  const bool destroy = panel->Defence == 0;
  if (destroy) panel->SetVisible(false);
  co_await Seconds(kHitRecovery);
  m_PanelBrusting = false;
  // The cell can be hit again after the first 0.15 seconds, but the counter stays up for the full
  // time. With a PanelDestoryTime of 0.5, the second wait is 0.35.
  co_await Seconds(Panel::PanelDestoryTime - kHitRecovery);

  // A cake's blast takes its quarters away, hit or not.
  if (panel) {
    panel->MissionApply();
    if (destroy) PanelDestroy(panel.get());
  }
  --m_PanelBrusting_Ctn;
  m_MatchingCheck = true;
  MatchManager::Instance->ResumeMatching();
}

void Board::ShowSore_Init(Board* db, ColorType color) {
  if (!ScoreShowing) StartRoutine(Co_ShowScore(db, color));
}

// One routine serves the whole burst: a piece worth 60 and a panel worth 40 appear as one 100, in
// the color given by whichever call started it.
Routine Board::Co_ShowScore(Board* db, ColorType color) {
  ScoreShowing = true;
  while (m_ItemScoreDelay || m_PanelScoreDelay) co_await NextFrame();
  if (m_BrustScore > 0) MatchManager::Instance->ScoreTextShow(m_BrustScore, db, color);
  m_BrustScore = 0;
  ScoreShowing = false;
}

// Removes the piece with its mission and score, but strikes neither the panel nor the neighbors.
void Board::Take() {
  if (m_ItemBrusting || !m_Item) return;
  m_ItemBrusting = true;
  m_Item->Take([this] { StartRoutine(Co_TakeComplete()); });
}

Routine Board::Co_TakeComplete() {
  m_Item->SetVisible(false);
  m_Item->MissionApply();
  MatchManager::Instance->ScoreTextShow(m_Item->GetDestoryScore(false), this, m_Item->m_Color);
  co_await Seconds(m_Item->ItemDestoryTime);
  ItemDestroy();
  m_ItemBrusting = false;
}

}  // namespace velmorra
