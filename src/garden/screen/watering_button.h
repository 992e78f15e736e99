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
  void OnFixedUpdate() override { Refresh(); }

  void Refresh();
  void SetLook(bool enabled);
  void SetCoolTimeText();
  /// Whether a rest that ends at that time is still running.
  static bool CheckCoolTime(DateTime time);
  Routine ShowAd();
  void Water();
  /// The day of the last use.
  static DateTime LoadLastDate();
  /// Counts a use, and returns the end of the rest that it earns.
  static DateTime GetCoolTime();
  static void StopRainSound();

  Node* rainEffect = nullptr;
  Animator* wateringButtonAni = nullptr;
  Label* wateringCoolTimeLabel = nullptr;
  Node* wateringButtonEffect = nullptr;

  /// When the rest ends.
  DateTime currentCoolTime;
};

}  // namespace velmorra
