#pragma once

#include "shell/popups/base_dialog.h"
#include "stage/popups/stage_result.h"

namespace velmorra {

class Admob_NativeAdUI;
class Label;
class ParticleSystem;

/// Books a cleared stage when it opens, and then shows the stars and their gold one by one.
class GameResultPop final : public BackBaseDialog {
 public:
  void OnInit() override;
  void BackButtonClick() override { PlayExit(); }
  /// Null in the form that has no ad.
  Admob_NativeAdUI* NativeUI() const { return nativeUI; }

  // The buttons (game_result_pop.cpp)

  void restartclick();
  void nextlevelclick();
  void PlayExit();
  void OnAdditionalCoinButtonClick();

  // The presentation (game_result_pop_show.cpp)

  /// Skips to its end.
  void BgClickEvent();
  void playbuttondisplay() { StartRoutine(ButtonDiaplay()); }
  /// A star has landed, pays, and calls the next.
  void starEffect();
  void RewardGoldSetting();
  void ResultStarNext();
  /// A coin has reached the total, which shows the gold so far and pulses.
  void goldplussetting();
  void scoregoldani();

 private:
  template <class T>
  using PerStar = std::array<T, GameData::kMaxStars>;

  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;

  void BindStar(size_t index);
  void ResetShow();
  Routine ResultStarAni();
  Routine rewardgoldani();
  void laststarsetting();
  Routine ButtonDiaplay();
  Routine BestScoreDisplay();
  void FinishShow();
  void Vib_Start();
  void Vib_End();
  void particledisable();

  PerStar<Node*> m_resultstar{};
  PerStar<ParticleSystem*> effectstar{};
  /// The gold marker under each star, and the coin that flies from it.
  PerStar<Node*> rewardgoldlist{};
  PerStar<Node*> gold_plus_{};
  ParticleSystem* m_newscoreeffect = nullptr;
  Node* newscore = nullptr;
  Label* rewardgold = nullptr;
  Node* AdObj = nullptr;
  Node* AdCoverObj = nullptr;
  Admob_NativeAdUI* nativeUI = nullptr;

  StageResult result_;
  /// The stars shown so far, and the gold counted so far.
  int nowcnt = 0;
  int nowgold = 0;
  /// The gold of the star being shown.
  int addgold = 0;
  /// The count-ups so far.
  int StartCount = 0;
  /// The presentation is over, or was skipped.
  bool resultskipchk = false;
  RoutineHandle rewardGoldAniRoutine;
  RoutineHandle best_score_;
};

}  // namespace velmorra
