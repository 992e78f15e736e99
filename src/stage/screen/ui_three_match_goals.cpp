/*
 * Shows the stage's goals and flies an icon to a goal's slot for each piece collected. MissionInit
 * fills the slots and MissionUpdate changes a count with a pulse. GetMissionItemAnim moves one
 * icon per routine and runs its action on landing; it also lists the icon, so that
 * ClearMissionItemAnim can end the flights early by returning the icons to the pool.
 */
#include "board/turn/match_manager.h"
#include "engine/base/random.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"
#include "services/analytics/firebase_manager.h"
#include "specials/effects/bezier.h"
#include "stage/screen/goal_item.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

constexpr float kSlotPulse = 1.4f;
constexpr float kSlotSwellSeconds = 0.1f;
constexpr float kSlotSettleSeconds = 0.05f;

// A flight's speed is the share of its way that it covers in a frame.
constexpr float kFirstIconSpeed = 0.025f;
constexpr float kSlowerPerIcon = 0.003f;
constexpr float kGainPerSecond = 0.01f;
constexpr float kFoodSwell = 1.5f;
constexpr float kFoodSwellSeconds = 0.2f;

}  // namespace

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
  const int stage = MatchManager::Instance->m_StageIndex;
  FirebaseManager::Instance->LogScreen("ThreeMatch Screen ", stage);
  // Past the last map stage only the final digit is shown, so a stage ending in 3 reads "Lv 3".
  Stage->SetText(stage > GameData::kLastMapStage ? "Lv " + std::to_string(stage % 10)
                                                 : "level " + std::to_string(stage));
  // Goals beyond the number of slots are left out, and slots without a goal are hidden.
  const int count = static_cast<int>(std::min(listInfo.size(), m_ListGoalItem.size()));
  for (int i = 0; i < std::ssize(m_ListGoalItem); ++i) {
    m_ListGoalItem[i]->node().SetActive(i < count);
    if (i < count) m_ListGoalItem[i]->SetInfo(listInfo[i], i, count);
  }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
  m_ListGoalItem[index]->SetCount(info);
  Node& slot = m_ListGoalItem[index]->node();
  Sequence(slot)
      .Append(tween::ScaleTo(slot, kSlotPulse, kSlotSwellSeconds))
      .Append(tween::ScaleTo(slot, 1, kSlotSettleSeconds));
}

Routine UI_ThreeMatch::GetMissionItemAnim(Node* target, int index, MissionKind kind, int sequence, bool scale,
                                          Action action) {
  const Lease<Sprite> icon = &TakeEffect(PF_GetMissionItem, target->Position()).Require<Sprite>();
  GoalItem::ShowGoal(*icon, kind);
  // Drops the leases of icons that have already landed, so the list does not grow through the
  // stage.
  std::erase_if(LoadedMissionItemTemps, [](const Lease<Sprite>& landed) { return !landed; });
  LoadedMissionItemTemps.push_back(icon);

  Node& flier = icon->node();
  const Vec3 start = flier.Position();
  // Only x and y come from the slot. Keeping the icon's own depth holds the whole flight in the
  // effects' plane.
  const Vec3 end{Vec2(m_ListGoalItem[index]->node().Position()), start.z};
  const Vec3 control{DecorRandom().Range(-1.f, 1.f), (start.y + end.y) / 2, start.z};
  if (scale) {
    tween::ScaleTo(flier, kFoodSwell, kFoodSwellSeconds).SetLoops(2, LoopType::Yoyo);
    // Waits for the swelling only; the second half of the yoyo shrinks the icon back while it
    // flies.
    co_await Seconds(kFoodSwellSeconds);
  }

  // Later icons start slower so that a group spreads out: sequence 0 begins at 0.025 and sequence
  // 5 at 0.010. From 9 on the start is 0, and the gain per second alone gets the icon moving.
  float pace = std::max(0.f, kFirstIconSpeed - kSlowerPerIcon * static_cast<float>(sequence));
  // The lease ends the loop once the icon has been taken back elsewhere, and then the action is
  // not run.
  for (float t = 0; icon;) {
    pace += Time::Delta() * kGainPerSecond;
    t += pace;
    if (t > 1) {
      ObjectPool::Instance->Restore(flier);
      Run(action);
      break;
    }
    flier.localRotation = t * 360;
    flier.SetPosition(Bezier::Bezier2(start, control, end, t));
    co_await NextFrame();
  }
}

void UI_ThreeMatch::ClearMissionItemAnim() {
  // The list is emptied before the loop, which walks the old contents and skips icons that have
  // already landed.
  for (const Lease<Sprite>& icon : std::exchange(LoadedMissionItemTemps, {})) {
    if (icon) ObjectPool::Instance->Restore(icon->node());
  }
}

}  // namespace velmorra
