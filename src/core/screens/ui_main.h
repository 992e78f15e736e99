#pragma once

#include "core/ui_base.h"

namespace velmorra {

class Animator;
class Sprite;

/// The title screen, whose bar follows the loading.
class UI_Main final : public UI_Base {
 public:
  static inline UI_Main*& Instance = PerScene<UI_Main*>();

  void StartUI() override {}
  void EndUI() override {}

  void ProgressLoading();
  void UpdateProgress();
  void ProgressLoadingEnd();
  /// Goes on to the world map, or on the very first play straight into a stage.
  void ChanageState();

  void PlayClick();
  /// For the developers' two short cuts.
  void ButtonClick(const Node& obj);
  /// Whether the device's country is under the European data protection rules.
  static bool CheckGDPR();

 private:
  static constexpr int m_MaxProcess = 8;

  void OnCreate() override;
  void FitWideScreen();
  void ShowBar(bool shown);

  Sprite* Progress_bar = nullptr;
  Node* Progress_barbg = nullptr;
  Node* Porcess_txt = nullptr;
  Animator* titelbtn = nullptr;
  int m_Process = 0;
};

}  // namespace velmorra
