/*
 * Turns the pieces of one colour into a special type and then bursts them, after a rainbow has
 * been swapped with a special piece. ConversionTargets collects the cells and leaves out the
 * partner. One routine divides them among sparks that hop from cell to cell, the other throbs and
 * shrinks the pieces in a quick wave. Both convert a cell through RainbowChangeEffectArrived,
 * which checks it again because time has passed since it was chosen. SpecialEffect is set while
 * either routine runs.
 */
#include "specials/abilities/rainbow_conversion.h"

#include <cmath>

#include "engine/base/random.h"
#include "specials/abilities/blast.h"
#include "specials/effects/spark_effects.h"

namespace velmorra {
namespace {

constexpr double kTargetsPerGroup = 10;
constexpr double kMaxGroups = 5;

constexpr float kWindUp = 0.2f;
constexpr float kHopTime = 0.16f;
/// The converted pieces are on show this long.
constexpr float kShowTime = 0.7f;
constexpr float kBurstInterval = 0.05f;

/// `Line_X` stands for rows and columns.
bool Converts(const Board& cell, ItemType type) {
  return cell.Holds(ItemType::Normal) || cell.Holds(type) ||
         (type == ItemType::Line_X && cell.Holds(ItemType::Line_Y));
}

std::vector<Board*> ConversionTargets(const Board* partner, ColorType color, ItemType type) {
  std::vector<Board*> targets;
  for (Board* cell : Match().m_ListBoard) {
    // Converts is tested before the colour, so m_Item is read just for a cell that holds a
    // matching piece.
    if (cell != partner && !cell->m_ItemBrusting && Converts(*cell, type) && cell->m_Item->m_Color == color) {
      targets.push_back(cell);
    }
  }
  return targets;
}

void RainbowChangeEffectArrived(Board* target, ItemType type, bool jam, std::string_view sound) {
  // The cell may have lost its piece or begun to burst since it was chosen, and is then left as it
  // is.
  if (!target->m_Item || target->m_ItemBrusting) return;
  // Line_X draws a direction for each cell, so a converted line can come out as a row or a column.
  // The old piece's colour is passed on to the new one.
  target->GenItem(type == ItemType::Line_X ? RandomLineType() : type, target->m_Item->m_Color);
  PlaySound(sound);
  Effects().ItemChangeEffect(target->GetBoardPos());
  if (jam) target->JamPanelCreate(0);
}

void Throb(Node& piece) {
  Sequence throb(piece);
  for (const float scale : {1.6f, 1.2f, 1.6f, 1.4f, 1.6f}) throb.Append(tween::ScaleTo(piece, scale, 0.1f));
  PlaySound("tm");
}

}  // namespace

std::vector<int> ConversionGroupSizes(int targets) {
  // A half goes to the even neighbour: 25 targets make two groups, 35 make four.
  const auto groups =
      static_cast<int>(std::nearbyint(std::clamp(targets / kTargetsPerGroup, 1.0, kMaxGroups)));
  // With 57 targets the groups are capped at five, sized 11, 11, 11, 11 and 13. With none, the
  // lower bound of one group avoids a division by zero and gives a single group of size 0.
  std::vector<int> sizes(groups, targets / groups);
  sizes.back() += targets % groups;
  return sizes;
}

Routine AbilityManager::Co_Ability_RainBowChangeItem(Board* board, ItemType type) {
  const SwappedCells cells = SwappedCells::Now();
  Board* partner = cells.PartnerOf(board);
  const ColorType color = partner->m_Item->m_Color;
  Match().SpecialEffect = true;
  Effects().BonusItemChangeEffect(cells.second->m_Item->node().Position());
  PlaySound("ch_2");
  co_await Seconds(kWindUp);

  std::vector<Board*> targets = ConversionTargets(partner, color, type);
  PlayRandom().Shuffle(targets);
  RoutineHandle lastVisit;
  auto next = targets.begin();
  for (const int size : ConversionGroupSizes(static_cast<int>(targets.size()))) {
    // Waiting for the last visit alone relies on its group being at least as large as the others,
    // since it takes the remainder. The visit gets its own copy of the cells.
    lastVisit = StartRoutine(
        RainbowChangeEffectVisit({next, next + size}, partner, type, cells.second->m_IsJamBoard));
    next += size;
  }
  while (lastVisit.IsRunning()) co_await NextFrame();
  co_await Seconds(kShowTime);

  // The partner was not a target, so it is added here, at the front, to burst first. The others
  // follow 0.05 seconds apart.
  targets.insert(targets.begin(), partner);
  for (size_t i = 0; i < targets.size(); ++i) Burst(targets[i], static_cast<float>(i) * kBurstInterval);
  Match().SpecialEffect = false;
}

/// One spark hops from cell to cell and converts each.
Routine AbilityManager::RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard,
                                                 ItemType type, bool jam) {
  for (Board* target : targetBoards) {
    // An emptied cell is skipped, and the spark goes on from the last cell it reached.
    if (!target->m_Item) continue;
    const auto arrived = std::make_shared<bool>(false);
    // The flag is set even when the cell is turned down, or the loop below would wait forever. It
    // is shared because the callback may outlive this step.
    const Action convert = Cancellable([=] {
      RainbowChangeEffectArrived(target, type, jam, "tm");
      *arrived = true;
    });
    Effects().GetRainbowConvertEffect().SetInfo(startBoard->node(), target->node(), kHopTime,
                                                target->m_Item->m_Color, {}, convert);
    while (!*arrived) co_await NextFrame();
    startBoard = target;
  }
}

Routine AbilityManager::Co_Ability_RainBowChangeItem_Food(Board* board, ItemType type) {
  constexpr float kThrobTime = 0.375f, kInterval = 0.07f, kShrinkTime = 0.3f, kChangeAt = 0.2f,
                  kRestTime = 0.4f;
  const SwappedCells cells = SwappedCells::Now();
  const Board* partner = cells.PartnerOf(board);
  const bool jam = cells.second->m_IsJamBoard;
  const std::vector<Board*> targets = ConversionTargets(partner, partner->m_Item->m_Color, type);
  Match().SpecialEffect = true;
  for (Board* target : targets) Throb(target->m_Item->node());
  co_await Seconds(kThrobTime);

  for (Board* target : targets) {
    if (target->m_Item) tween::ScaleTo(target->m_Item->node(), 1, kShrinkTime).SetEase(Ease::InQuart);
    // The change comes 0.2 seconds into a shrink of 0.3. A new piece starts every 0.07 seconds, so
    // several shrink at once.
    Invoke(kChangeAt, Cancellable([=] { RainbowChangeEffectArrived(target, type, jam, "ch_2"); }));
    co_await Seconds(kInterval);
  }
  // Together with the last interval this leaves 0.47 seconds after the last shrink begins, so its
  // change at 0.2 is done before the bursts start.
  co_await Seconds(kRestTime);

  for (Board* target : targets) {
    Burst(target);
    co_await Seconds(kInterval);
  }
  Match().SpecialEffect = false;
}

}  // namespace velmorra
