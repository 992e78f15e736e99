#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace velmorra {

class Animator;
class Label;

/// Waters the garden for a video, and then rests: the longer, the more often it was used that day.
class Garden_WateringButton final : public Component {
 public:
  void Describe(Fields& f) override;

  /// Takes up the stored rest.
  void Init();
  void OnWateringButtonClicked();
  /// Explains the watering before its first video.
  void ShowTwoButtonPopup();
  void EnableButton() { SetLook(true); }
  void DisableButton() { SetLook(false); }

 private:
  void OnCreate() override;
  void OnHidden() override { StopRainSound(); }
  void OnFixedUpdate() override { Refresh(); }

  void Refresh();
  void SetLook(bool enabled);
  bool IsCoolTime() const;
  Routine ShowAd();
  void Water();
  void StartCoolTime();
  void StopRainSound();

  Node* rainEffect = nullptr;
  Animator* wateringButtonAni = nullptr;
  Label* wateringCoolTimeLabel = nullptr;
  Node* wateringButtonEffect = nullptr;

  /// When the rest ends.
  DateTime currentCoolTime;
  bool raining_ = false;
};

}  // namespace velmorra
