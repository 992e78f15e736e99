/*
 * Reports the goals that a special piece meets, by comparing it and its partner with a table. It
 * also offers a completion that is put off by one frame.
 */
#include "specials/pieces/combining_item.h"

namespace velmorra {
namespace {

struct GoalRule {
  ItemType piece;
  /// `None` holds with any partner, and without one.
  ItemType partner;
  MissionKind goal;
};

// `Line_X` stands for rows and columns.
constexpr GoalRule kGoalRules[] = {
    {ItemType::Line_X, ItemType::None, MissionKind::Line},
    {ItemType::Line_X, ItemType::Line_X, MissionKind::Line_Line},
    {ItemType::Line_C, ItemType::None, MissionKind::Cross},
    {ItemType::Line_C, ItemType::Line_X, MissionKind::Cross_Line},
    {ItemType::Line_C, ItemType::Line_C, MissionKind::Cross_Cross},
    {ItemType::Bomb, ItemType::None, MissionKind::Bomb},
    {ItemType::Bomb, ItemType::Line_X, MissionKind::Bomb_Line},
    {ItemType::Bomb, ItemType::Line_C, MissionKind::Bomb_Cross},
    {ItemType::Bomb, ItemType::Bomb, MissionKind::Bomb_Bomb},
    {ItemType::Rainbow, ItemType::None, MissionKind::Rainbow},
    {ItemType::Rainbow, ItemType::Line_X, MissionKind::Rainbow_Line},
    {ItemType::Rainbow, ItemType::Line_C, MissionKind::Rainbow_Cross},
    {ItemType::Rainbow, ItemType::Bomb, MissionKind::Rainbow_Bomb},
    {ItemType::Rainbow, ItemType::Rainbow, MissionKind::Rainbow_Rainbow},
};

}  // namespace

void CombiningItem::ReportGoals() {
  // Rows and columns are folded into one, so the table needs no line for each direction. A `Bomb`
  // with a `Line_Y` partner matches two rules and reports `Bomb` and then `Bomb_Line`.
  const auto family = [](ItemType type) { return IsLine(type) ? ItemType::Line_X : type; };
  for (const GoalRule& rule : kGoalRules) {
    if (rule.piece != family(m_ItemType)) continue;
    // The piece that fires is looked up first, so order counts: a line with a `Line_C` partner
    // reports only `Line`, as the table holds that pair under `Line_C`.
    if (rule.partner == ItemType::None || rule.partner == family(m_Conbinetype)) {
      Report(MissionType::OrderS, rule.goal);
    }
  }
}

Routine CombiningItem::Co_CompleteNextFrame(Action complete) {
  co_await NextFrame();
  complete();
}

}  // namespace velmorra
