/*
 * Tells whether any swap is left that does something, and recolours the ordinary pieces when none
 * is. ShufflingCheck asks GetCanSwitching for each cell, which tries lines first and combinations
 * second. Co_Shuffling wraps RecolorUntilPlayable in a shrinking and growing of the pieces, while
 * start_Shuffling runs it without animation and only if needed. Both end in GiveUpShuffling, which
 * fails the stage, when the passes run out.
 */
#include "board/goals/mission_manager.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"

namespace velmorra {
namespace {

constexpr float kShrinkSeconds = 0.5f;
/// The pass with this number fails the stage.
constexpr int kMaxPasses = 1000;

/// The two sides of a row, and of a column.
constexpr std::pair<SQR_DIR, SQR_DIR> kAxes[] = {{SQR_DIR::LEFT, SQR_DIR::RIGHT},
                                                 {SQR_DIR::TOP, SQR_DIR::BOTTOM}};

bool LinesUp(const Board& bd, ColorType color, std::pair<SQR_DIR, SQR_DIR> axis, SQR_DIR exception) {
  const auto run = [&](SQR_DIR dir) { return dir == exception ? 0 : bd.CountRun(color, dir); };
  // With the arriving piece, two others make a line of three: one on each side gives 1 + 1 = 2.
  // The side it comes from counts 0, as its old cell will hold another piece.
  return run(axis.first) + run(axis.second) > 1;
}

/// Gives the piece another colour that closes no line. It keeps its own when the pool has none.
void Recolor(Board& cell) {
  constexpr int kMaxTries = 32;

  const ColorType own = cell.m_Item->m_Color;
  for (int tries = 0; tries < kMaxTries; ++tries) {
    const ColorType before = cell.m_Item->m_Color;
    cell.m_Item->SetColorRandomOther();
    if (!cell.IsInLine()) return;
    // An unchanged colour means that the pool offers no other, so further tries are pointless.
    if (cell.m_Item->m_Color == before) break;
  }
  cell.m_Item->SetColor(own);
}

}  // namespace

// True means that no cell has a move left, so a shuffle is needed.
bool MatchManager::ShufflingCheck() const {
  return std::ranges::all_of(m_ListBoard, [this](const Board* bd) { return GetCanSwitching(bd).empty(); });
}

std::vector<Board*> MatchManager::GetCanSwitching(const Board* bd) const {
  std::vector<Board*> partners;
  if (!bd->IsNowItemSwitch()) return partners;
  if (bd->IsItemMatch()) {
    for (SQR_DIR side : kSides) {
      Board* other = bd->Neighbor(side);
      if (IsPossibleMatch(other, bd->m_Item->m_Color, Opposite(side))) partners.push_back(other);
    }
  }
  // Combinations are looked for only without a line, so the result need not name each possible
  // partner.
  if (!partners.empty()) return partners;
  for (SQR_DIR side : kSides) {
    if (IsPossibleCombin(bd, bd->Neighbor(side))) partners.push_back(bd->Neighbor(side));
  }
  return partners;
}

bool MatchManager::IsPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) const {
  return bd && bd->IsNowItemSwitch() &&
         std::ranges::any_of(kAxes, [&](auto axis) { return LinesUp(*bd, color, axis, exception); });
}

std::vector<Board*> MatchManager::GetPossibleMatch(const Board* bd, ColorType color,
                                                   SQR_DIR exception) const {
  std::vector<Board*> partners;
  if (!bd || !bd->IsNowItemSwitch()) return partners;
  for (const auto& axis : kAxes) {
    // Only an axis that makes a line adds its pieces; a lone equal neighbour on the other axis is
    // left out.
    if (!LinesUp(*bd, color, axis, exception)) continue;
    for (SQR_DIR dir : {axis.first, axis.second}) {
      if (dir != exception) bd->FindMatches_Dir_Recursive(color, partners, dir);
    }
  }
  return partners;
}

bool MatchManager::IsPossibleCombin(const Board* a, const Board* b) const {
  if (!a || !b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch()) return false;
  // Either piece may be the one that fires, so both are asked.
  return a->m_Item->CheckCombine(b->m_Item->m_ItemType) || b->m_Item->CheckCombine(a->m_Item->m_ItemType);
}

void MatchManager::Shuffling() { StartRoutine(Co_Shuffling()); }

Routine MatchManager::Co_Shuffling() {
  boardPorts.view->ShufflingText();
  ScaleOrdinaryPieces(0);
  SoundManager::Instance->PlayEffect("shuffle");
  co_await Seconds(kShrinkSeconds);

  // The colours change while the pieces are shrunk to nothing, and the pieces grow back even if
  // the search has failed.
  const bool playable = RecolorUntilPlayable();
  ScaleOrdinaryPieces(1);
  co_await Seconds(kShrinkSeconds);

  if (playable) {
    SetMatchState(MatchState::Playing);
  } else {
    GiveUpShuffling();
  }
}

void MatchManager::start_Shuffling() {
  if (ShufflingCheck() && !RecolorUntilPlayable()) GiveUpShuffling();
}

void MatchManager::ScaleOrdinaryPieces(float scale) {
  for (Board* bd : m_ListBoard) {
    if (bd->Holds(ItemType::Normal)) tween::ScaleTo(bd->m_Item->node(), scale, kShrinkSeconds);
  }
}

bool MatchManager::RecolorUntilPlayable() {
  for (int tryCount = 1; tryCount < kMaxPasses; ++tryCount) {
    for (Board* bd : m_ListBoard) {
      if (bd->Holds(ItemType::Normal)) Recolor(*bd);
    }
    if (!ShufflingCheck()) return true;
  }
  return false;
}

void MatchManager::GiveUpShuffling() {
  MissionManager::Instance->m_FailType = FailType::ShufflingOver;
  SetStep(StepType::Fail);
}

}  // namespace velmorra
