#pragma once

#include "board/ports.h"
#include "shell/ports.h"
#include "stage/tutorial/tutorial_info.h"
#include "stage/tutorial/tutorial_layer.h"

namespace velmorra {

/// Shows one tutorial page at a time, and runs the stages' own pages and booster unlocks.
///
/// Another tutorial borrows the display: `BeginPage`, then `layer().Say` and `ShowButtons`; at the end of a
/// step `co_await layer().DropSpeechBox()` and `ClearPage`.
class TutorialManager final : public Component, public StageTutorial, public TutorialPages {
 public:
  static inline TutorialManager*& Instance = PerScene<TutorialManager*>();

  /// What the owner of a page does about it.
  struct PageActions {
    Action onNextButtonClick;
    /// The back key runs it too.
    Action onSkipButtonClick;
    /// A stage starts under the page, which has to go at once. `ClearPage` follows.
    Action onInterrupted;
  };

  void Describe(Fields& f) override;

  // Any tutorial

  TutorialLayer& layer() const { return *tutorialRootTrans; }
  /// Raises `IsTutorial`, and shows the empty dim layer at that layer depth.
  void BeginPage(PageActions actions, int layerDepth);
  /// Lowers `IsTutorial` and hides the layer.
  void ClearPage();
  void Interrupt();
  bool IsTutorial() const override { return is_tutorial_; }
  bool IsShowingPage() const override { return is_tutorial_; }
  void OnNextButtonClicked();
  void OnSkipButtonClicked() override;

  // The stages' pages

  /// False when the stage has no page in that range.
  bool StartTutorial(int level, int start_page, int end_page) override;
  /// Ends the page. The next one follows when the board waits for the player.
  void OnTutorialEnd() override;
  /// Clears the page's display; unless `pageinit`, also ends the tutorial.
  void Reset(bool pageinit);
  /// The stage is left or begins anew.
  void AbandonStage();
  /// The stage's page that waits for the player; null between pages.
  const TutorialInfo* ShownPage() const { return isDirty && !page_end_.IsRunning() ? currentInfo : nullptr; }
  /// Where that page wants to be touched, in screen points: one for a tap, two or more for a swap.
  std::vector<Vec2> TouchPoints() const;

  /// Unlocks the boosters of a stage: in the store with `data`, on the screen with `effect`.
  void EnableItemCovers(int level, bool data, bool effect);
  void SetItemCoverData(int level) { EnableItemCovers(level, true, false); }
  void SetitemCoverEffect(int level) { EnableItemCovers(level, false, true); }

  std::vector<TutorialInfo> tutorialDatas;
  /// For each booster, the stage that unlocks it.
  std::vector<int> itemUnlockLevels;

 private:
  /// Something that the player is to touch: a cell or a screen element.
  struct Touch {
    Board* cell = nullptr;
    Node* element = nullptr;
    Vec2 place{0};
    Node& Object() const;
  };
  struct Lifted {
    Ref<Node> object;
    float restZ;
    float liftedZ;
  };

  void OnCreate() override;
  void OnLateUpdate() override;

  void SetTutorial(const std::vector<const TutorialInfo*>& list_lnfo);
  Rect LightCell(const BoardInfo& info);
  std::optional<Rect> LightTarget(const TargetInfo& info);
  void AwaitPlayer();
  void StopAwaitingPlayer();
  bool IsPressingTouchedCell() const;
  void LiftTouched();
  void LowerTouched();
  Routine OnTutorialEndRoutine();

  TutorialLayer* tutorialRootTrans = nullptr;
  PageActions actions_;
  bool is_tutorial_ = false;

  /// A stage's page is on the layer.
  bool isDirty = false;
  std::vector<const TutorialInfo*> currentInfos;
  const TutorialInfo* currentInfo = nullptr;
  size_t currentInfoIndex = 0;
  std::vector<Touch> touches_;
  std::vector<Lifted> lifted_;
  RoutineHandle page_end_;
};

}  // namespace velmorra
