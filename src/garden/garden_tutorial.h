#pragma once

#include "engine/scene/component.h"
#include "shell/ports.h"

namespace velmorra {

class Layer;

/// One step of the garden's tutorial.
struct GardenTutorialData {
  using TargetType = GardenTutorialTarget;

  int index = 0;
  float m_TalkBox_Hight = 0;
  int textTableIndex = 0;
  TargetType targetType = TargetType::GardenButton;
  bool isTargetClickable = true;
  bool hasNextButton = false;
  bool hasFinger = true;
  /// The finger points down from above.
  bool isReverseFinger = false;

  void Describe(Fields& f);
};

/// Leads from the map to the first sowing, on the tutorial manager's display. It runs until it has been
/// finished or skipped once.
class GardenTutorial final : public Component, public GardenGuide {
 public:
  void Describe(Fields& f) override { f("gardenTutorialDatas", gardenTutorialDatas); }

  bool IsGardenTutorialDone() const override { return done_; }
  void ShowGardenTutorial() override;

 private:
  using TargetType = GardenTutorialData::TargetType;

  /// What a step points at.
  struct Target {
    Node* object = nullptr;
    Vec2 fingerOffset{0};
  };

  /// A target in front of the dim, and what it takes to put it back.
  struct Lifted {
    Node* object;
    Layer* layer;
    int restDepth;
    float restZ;
    /// What was switched off meanwhile.
    std::vector<Component*> held;
  };

  void OnLateUpdate() override;

  static Target TargetOf(TargetType type);
  void SetGardenTutorial();
  void SetGardenTarget(const GardenTutorialData& step);
  void MoveTargetToTouchPos(Node& object, bool clickable);
  void MoveTargetToOriginPos();
  void SetFinger(Vec2 targetPos, Vec2 localOffset) const;
  void AddHook(TargetType type);
  void RemoveHook(TargetType type);
  void OnTutorialButtonClicked(TargetType targetType);
  void OnGardenTutorialEnd();
  Routine OnGardenTutorialEndRoutine();
  void Skip();
  void Abandon();
  void GerdenTutorialReset();
  void LoadIsGardenTutorialDone();
  static void SaveIsGardenTutorialDone();
  void SetGardenTutorialDone();

  std::vector<GardenTutorialData> gardenTutorialDatas;
  bool done_ = false;
  /// The number of steps shown so far, and so the index of the next.
  int currentGardenTutorialIndex = 0;
  /// Null unless a step is on the display.
  const GardenTutorialData* currentGardenTutorialData = nullptr;
  std::optional<Lifted> lifted_;
  RoutineHandle step_end_;
};

}  // namespace velmorra
