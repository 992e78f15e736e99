#pragma once

#include "core/data/stage.h"
#include "engine/scene/component.h"

namespace velmorra {

class Label;
class Sprite;

/// One goal slot: a picture, and the count still to clear or a check mark.
class GoalItem final : public Component {
 public:
  /// The goal's picture in the atlas "goals"; empty for a kind that has none.
  static std::string_view GetMissionSpriteName(MissionKind kind);
  static void ShowGoal(Sprite& sprite, MissionKind kind);

  /// Shows a goal as number `index` of `totalcnt`, and takes its place among them.
  void SetInfo(const MissionInfo& info, int index, int totalcnt);
  void SetSprite(MissionKind kind) { ShowGoal(*m_Sprite, kind); }
  void SetCount(const MissionInfo& info);
  void SetLabel(int num, bool per);

  /// Its place among four goals, which is where the template puts it.
  Vec3 m_LocalPos{0};

 private:
  void OnCreate() override;
  Vec3 PlaceAmong(int index, int totalcnt) const;

  Sprite* m_Sprite = nullptr;
  Label* m_Label = nullptr;
  Sprite* m_Check = nullptr;
};

}  // namespace velmorra
