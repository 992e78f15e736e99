/*
 * Drops pieces and finds matches, frame after frame, until the board is at rest, and then opens
 * the item steps. Each frame collects food, drops, tests the cells marked with m_MatchingCheck and
 * lets rings feed. A match marks its cells and may leave a special piece to one of them;
 * MatchManager is called once for the bursts after the whole search. Feed and Gather fly copies of
 * the matched pieces, and shows_ keeps the step from ending before those copies are destroyed.
 */
#include "board/steps/matching_step.h"

#include "board/display/flight.h"
#include "board/goals/mission_manager.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"

namespace velmorra {
namespace {

/// The partners of a tested cell: none in a direction that has fewer than two.
struct Partners {
  const Board& cell;
  const std::vector<Board*>& row;
  const std::vector<Board*>& column;
};

// The tested cell is not among its partners, so four partners make a line of five.
bool IsFiveInLine(const Partners& p) { return p.row.size() >= 4 || p.column.size() >= 4; }
bool IsCrossing(const Partners& p) { return p.row.size() >= 2 && p.column.size() >= 2; }
bool IsFourInColumn(const Partners& p) { return p.column.size() >= 3; }
bool IsFourInRow(const Partners& p) { return p.row.size() >= 3; }
bool IsThreeInLine(const Partners& p) { return p.row.size() == 2 || p.column.size() == 2; }

// True when both arms leave the cell to one side only, as in an L. For a cell at X 3, row partners
// at 1 and 2 are both on the left and pass; partners at 2 and 4 lie on both sides, which makes it
// a plain crossing.
bool IsCorner(const Partners& p) {
  // Each list holds one side's run and then the other's.
  return IsCrossing(p) && (p.row.front()->X < p.cell.X) == (p.row.back()->X < p.cell.X) &&
         (p.column.front()->Y < p.cell.Y) == (p.column.back()->Y < p.cell.Y);
}

struct Shape {
  bool (*fits)(const Partners&);
  /// `Normal` earns nothing.
  ItemType earns;
  std::string_view sound;
};

// Best shape first: a cell taken by one is not tested for the next.
constexpr Shape kShapes[] = {
    {IsFiveInLine, ItemType::Rainbow, "5m"},
    {IsCorner, ItemType::Bomb, "tm"},
    {IsCrossing, ItemType::Line_C, "tm"},
    // A line of four earns the clearer that runs across it.
    {IsFourInColumn, ItemType::Line_X, "4m"},
    {IsFourInRow, ItemType::Line_Y, "4m"},
    {IsThreeInLine, ItemType::Normal, ""},
};

/// The cell on which a match leaves what it earns; null when it earns nothing.
Board* FindHeir(Board* tested, const std::vector<Board*>& match, ItemType earned) {
  // Null also when no piece of the match bursts, since no cell would then be freed for the new
  // piece.
  const auto first = std::ranges::find_if(match, &Board::IsItemBrust);
  if (first == match.end()) return nullptr;
  // Among jelly monsters, which stay, a piece would earn its own kind again and again.
  if ((*first)->Holds(earned) && std::ranges::count_if(match, &Board::IsItemBrust) == 1) return nullptr;
  // The tested cell comes first, unless its piece stays or it already has a next piece waiting;
  // then the first bursting cell of the match inherits.
  return tested->IsItemBrust() && !tested->IsItemHaveNextItem() ? tested : *first;
}

/// How the copies of matched pieces swell, and then fly off together.
struct Flow {
  static constexpr float kSwell = 1.5f;
  static constexpr float kSwellSeconds = 0.1f;
  static constexpr float kTakeOff = 0.15f;

  float moveSeconds;
  float endScale;
  float shrinkSeconds;
};

// Take-off is at 0.15 s, so a copy reaches the monster at 0.37 s and a new piece's cell at 0.30 s.
constexpr Flow kIntoMonster{0.22f, 0.5f, 0.17f};
constexpr Flow kIntoNewPiece{0.15f, 1, 0.05f};

/// Has a cell's piece burst unseen while a copy of it flies to `target`. Returns the copy.
Item* FlowAway(Sequence& show, Board& cell, Vec3 target, const Flow& flow) {
  constexpr float kSilentBurstSeconds = 0.5f;

  Item& item = *cell.m_Item;
  // The original bursts without effect, score or sound of its own, so that only the flying copy is
  // noticed.
  item.m_BrustEffect = item.m_BrustScore = item.m_BrustSound = false;
  item.ItemDestoryTime = kSilentBurstSeconds;

  Item* copy = cell.CreateItem(item.m_ItemType, item.m_Color);
  Node& flier = copy->node();
  flier.localPosition += kFlightLift;
  show.Insert(0, tween::ScaleTo(flier, Flow::kSwell, Flow::kSwellSeconds).SetEase(Ease::Linear))
      .Insert(Flow::kTakeOff, tween::MoveTo(flier, target, flow.moveSeconds).SetEase(Ease::Linear))
      .Insert(Flow::kTakeOff, tween::ScaleTo(flier, flow.endScale, flow.shrinkSeconds).SetEase(Ease::Linear));
  return copy;
}

}  // namespace

void MatchingStep::Step_Init() {
  MatchBrust = false;
  shows_ = 0;
}

void MatchingStep::Step_Process() {
  // While a special effect or a swap is running, the board is left alone and the step cannot end.
  if (MatchMgr->SpecialEffect || MatchMgr->isSwitching) return;
  CheckFood();
  Drop();
  CheckMatchCondition(MatchMgr->m_ListBoard);
  CheckRing();

  // SpecialEffect is read again because the checks above may have started one.
  const bool AllEnd = shows_ == 0 && !MatchMgr->SpecialEffect && MatchMgr->IsAtRest();
  // However many matches one frame finds, they raise the combo once.
  if (std::exchange(MatchBrust, false)) {
    MatchMgr->ComboPlus(true);
    MissionMgr->SequenceInit();
  }
  if (!AllEnd) return;

  MatchMgr->ComboText();
  for (Board* bd : MatchMgr->m_ListBoard) {
    if (bd->m_Item) bd->m_Item->m_WarpPassCount = bd->m_Item->m_FallCount = 0;
  }
  MatchMgr->SetStep(StepType::TimeBomb);
}

void MatchingStep::Drop() {
  // Only an empty cell ever pulls a piece.
  if (std::ranges::none_of(MatchMgr->m_ListBoard, &Board::IsNowItemEmpty)) return;
  for (Board* start : MatchMgr->m_ListDropStart) start->GravityDropItemRow(nullptr);
}

void MatchingStep::CheckMatchCondition(const std::vector<Board*>& boards) {
  std::vector<Board*> inLine;
  for (Board* bd : boards) {
    // The mark is used up even if the cell then fails the test. Whatever moves or recolours a
    // piece later has to set it again, or the cell is not tested.
    if (!std::exchange(bd->m_MatchingCheck, false)) continue;
    if (bd->IsItemSettled() && bd->IsNowItemMatch() && bd->IsInLine()) inLine.push_back(bd);
  }
  if (inLine.empty()) return;

  for (const Shape& shape : kShapes) {
    for (Board* bd : inLine) {
      if (bd->m_isMatchBrust) continue;
      // Goes in as the row partners and, when the shape fits, comes back as the whole match.
      std::vector<Board*> match = bd->FindMatchesHorizontal();
      if (SpecailItemCondition(bd, shape.earns, match, bd->FindMatchesVertical())) TakeMatch(match);
    }
  }
  // Called after every shape has been tried, so that no burst disturbs the search and all marks
  // and next pieces are in place.
  MatchMgr->MatchBrust(boards);
}

bool MatchingStep::SpecailItemCondition(Board* bd, ItemType type, std::vector<Board*>& list_x,
                                        const std::vector<Board*>& list_y) {
  // The shape is looked up by what it earns. This works because no two entries of the table earn
  // the same; a second one with an equal `earns` would never be reached.
  const Shape* shape = std::ranges::find(kShapes, type, &Shape::earns);
  if (shape == std::end(kShapes) || !shape->fits({*bd, list_x, list_y})) return false;

  // The shape has been tested by now, so the row list can grow into the match: row partners, the
  // cell, column partners. A row of four gives 3 + 1 + 0 cells. FindHeir takes its first bursting
  // cell in this order.
  list_x.push_back(bd);
  list_x.insert(list_x.end(), list_y.begin(), list_y.end());
  if (type == ItemType::Normal) {
    specialEffect(nullptr, list_x);
    bd->m_NextItemType = ItemType::None;
  } else {
    SoundManager::Instance->PlayEffect(shape->sound);
    specialEffect(bd, list_x);
    if (Board* heir = FindHeir(bd, list_x, type)) heir->m_NextItemType = type;
  }
  return true;
}

void MatchingStep::TakeMatch(const std::vector<Board*>& match) {
  // One jam cell is enough to spread jam under the whole match.
  const bool touchesJam = std::ranges::any_of(match, &Board::m_IsJamBoard);
  for (Board* bd : match) {
    bd->m_isMatchBrust = true;
    if (touchesJam) bd->JamPanelCreate(0);
  }
  MatchBrust = true;
}

// A hungry monster takes precedence over gathering. `bd` is null for a plain three, whose pieces
// then burst where they are.
void MatchingStep::specialEffect(Board* bd, const std::vector<Board*>& list_b) {
  const auto monster = std::ranges::find_if(list_b, [](Board* b) { return b->Holds(ItemType::JellyMon); });
  if (monster != list_b.end() && (*monster)->m_Item->IsHungry()) {
    Feed(*(*monster)->m_Item, list_b);
  } else if (bd) {
    Gather(*bd, list_b);
  }
}

void MatchingStep::Feed(Item& monster, const std::vector<Board*>& match) {
  constexpr float kSwallowSeconds = 0.05f;

  monster.StartEating();
  Sequence show(*MatchMgr->GameField);
  std::vector<Item*> copies;
  for (Board* bd : match) {
    // Monsters are not food for each other, and a piece that cannot move now neither flies nor
    // counts as eaten.
    if (!bd->IsNowItemDrop() || bd->Holds(ItemType::JellyMon)) continue;
    monster.EatCount();
    copies.push_back(FlowAway(show, *bd, monster.node().Position(), kIntoMonster));
  }
  show.AppendInterval(kSwallowSeconds);
  DestroyAtEnd(show, std::move(copies));
}

void MatchingStep::Gather(Board& target, const std::vector<Board*>& match) {
  constexpr float kAroundSparkle = 0.1f;

  const Vec3 meeting = target.m_Item->node().Position() + kFlightLift;
  Sequence show(*MatchMgr->GameField);
  std::vector<Item*> copies;
  for (Board* bd : match) {
    // Other kinds, such as line clearers and bombs, are not flown in and keep their own burst.
    const bool melts =
        bd->Holds(ItemType::Normal) || bd->Holds(ItemType::JellyBear) || bd->Holds(ItemType::Chameleon);
    if (melts && bd->IsNowItemDrop()) copies.push_back(FlowAway(show, *bd, meeting, kIntoNewPiece));
  }
  // The copies meet at 0.30 s, the sparkle follows at 0.40 s and the copies go at 0.50 s, which is
  // also the length of the silent burst.
  show.AppendInterval(kAroundSparkle)
      .AppendCallback([&target] { boardPorts.effects->ItemChangeEffect(target.GetBoardPos()); })
      .AppendInterval(kAroundSparkle);
  DestroyAtEnd(show, std::move(copies));
}

// Takes over the copies and destroys them when the show ends. The count rises at once, so
// Step_Process cannot leave the step in between.
void MatchingStep::DestroyAtEnd(Sequence& show, std::vector<Item*> copies) {
  ++shows_;
  show.OnComplete([this, copies = std::move(copies)] {
    std::ranges::for_each(copies, &Item::Destroy);
    --shows_;
  });
}

}  // namespace velmorra
