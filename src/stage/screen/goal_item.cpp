/*
 * Fills one goal slot with its picture, its count or check mark, and its place among the goals on
 * show. SetInfo does all of this at once, while SetCount refreshes the number alone. Slots also
 * read each other's template places through the screen's list, so that list must be filled before
 * three goals are laid out.
 */
#include "stage/screen/goal_item.h"

#include "board/goals/mission_manager.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

/// In the order of `MissionKind`.
// clang-format off
constexpr std::string_view kGoalSprites[] = {
    "", "item_01", "item_02", "item_03", "item_04", "item_05", "item_06", "item_donut", "item_spiral",
    "panel_bread_01", "panel_lolly_cage_01", "panel_ice_cage_01", "panel_cracker_rnd", "panel_bottle_01",
    "panel_s_tree_03",
    "Mission_L", "Mission_LL", "Mission_C", "Mission_LC", "Mission_CC",
    "Mission_B", "Mission_LB", "Mission_BC", "Mission_BB",
    "item_rainbow", "Mission_LR", "Mission_CR", "Mission_BR", "Mission_RR",
    "Mission_TimeBomb", "panel_wafer_01", "Food_01", "Food_02", "Food_03", "Food_04", "Food_05", "Food_06",
    "Mission_Bear", "panel_icecream_01", "panel_jam"};
// clang-format on
static_assert(std::size(kGoalSprites) == static_cast<size_t>(MissionKind::Jam) + 1);

constexpr float kSingleRowY = 4;
/// Fewer goals have more room: the size of a slot's face for one to four of them.
constexpr float kFaceScales[] = {1.5f, 1.25f, 1, 1};

// With 30 of 120 left this gives 90 * 100 / 120 = 75. Division rounds down, so 1 left of 120 still
// reads 99. A board with no jam to count gives 100.
int JamPercent(int left) {
  const int size = MissionManager::Instance->Jam_RemainCnt;
  return size > 0 ? (size - left) * 100 / size : 100;
}

}  // namespace

std::string_view GoalItem::GetMissionSpriteName(MissionKind kind) {
  const auto index = static_cast<size_t>(kind);
  return index < std::size(kGoalSprites) ? kGoalSprites[index] : "";
}

void GoalItem::ShowGoal(Sprite& sprite, MissionKind kind) {
  const std::string_view name = GetMissionSpriteName(kind);
  sprite.picture = name.empty() ? nullptr : Picture::Get("goals/" + std::string(name));
}

void GoalItem::OnCreate() {
  // The template's place is kept here because SetInfo later overwrites the node's position.
  m_LocalPos = node().localPosition;
  m_Sprite = &Child<Sprite>("Picture");
  m_Label = &Child<Label>("Count");
  m_Check = &Child<Sprite>("Check");
}

void GoalItem::SetInfo(const MissionInfo& info, int index, int totalcnt) {
  SetSprite(info.kind);
  SetCount(info);
  node().localPosition = PlaceAmong(index, totalcnt);
  // The total must be from 1 to 4, as it picks an entry of a four-part table.
  Child("Face").SetScale(kFaceScales[totalcnt - 1]);
}

Vec3 GoalItem::PlaceAmong(int index, int totalcnt) const {
  switch (totalcnt) {
    case 1:
      return {0, kSingleRowY, 0};
    case 2:
      return {m_LocalPos.x, kSingleRowY, 0};
    case 3:
      // The first of three goals is centred at its own height, and the others borrow the places of
      // slots 2 and 3.
      return index == 0 ? Vec3(0, m_LocalPos.y, 0)
                        : UI_ThreeMatch::Instance->m_ListGoalItem[index + 1]->m_LocalPos;
    default:
      return m_LocalPos;
  }
}

void GoalItem::SetCount(const MissionInfo& info) {
  const bool jam = info.kind == MissionKind::Jam;
  SetLabel(jam ? JamPercent(info.count) : info.count, jam);
}

void GoalItem::SetLabel(int num, bool per) {
  // A percentage counts upwards, so 0 means nothing done yet; it keeps its label and never turns
  // into the check mark.
  const bool done = num <= 0 && !per;
  m_Label->node().SetActive(!done);
  m_Check->node().SetActive(done);
  m_Label->SetText(std::to_string(num) + (per ? "%" : ""));
}

}  // namespace velmorra
