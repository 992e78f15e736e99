/*
 * Runs the tutorial pages of a stage on the shared layer, one after another, and uncovers the
 * boosters that the stage unlocks. StartTutorial picks the pages, SetTutorial lays out the next
 * one, and a button, a swap or a press on the lit cell leads to OnTutorialEnd. Its routine clears
 * the page, waits until the board is ready for the player and calls SetTutorial again, which ends
 * the tutorial once no page is left. Until then currentInfoIndex points past the page last shown.
 * Touched objects are lifted in front of the dim by their z and must be lowered again.
 */
#include "stage/tutorial/tutorial_manager.h"

#include "board/display/gravity_displayer.h"
#include "board/turn/match_manager.h"
#include "core/base/debug.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "shell/shortcuts.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

/// That of the board and the in-stage screen, so that their objects can be lifted by z alone.
constexpr int kStageLayerDepth = 0;
constexpr float kCellSize = 70.3f;

// Where the speech box stands unless the page says: over the counters, or else over the boosters.
constexpr float kHighBox = 366;
constexpr float kLowBox = -400;
constexpr float kHighBoxBottom = 250;

}  // namespace

void TutorialManager::Describe(Fields& f) {
  f("tutorialRootTrans", tutorialRootTrans)("itemUnlockLevels", itemUnlockLevels);
}

void TutorialManager::OnCreate() {
  Instance = this;
  // currentInfos and currentInfo point into this vector, so it must not change while a tutorial
  // runs.
  tutorialDatas = LoadTutorialPages();
  OnClick(*this, "TutorialNext", [this] { OnNextButtonClicked(); });
  OnClick(*this, "TutorialSkip", [this] { OnSkipButtonClicked(); });
}

void TutorialManager::BeginPage(PageActions actions, int layerDepth) {
  actions_ = std::move(actions);
  is_tutorial_ = true;
  layer().Open(layerDepth);
}

void TutorialManager::ClearPage() {
  actions_ = {};
  is_tutorial_ = false;
  layer().Clear();
}

void TutorialManager::Interrupt() {
  // The owner's action comes first, since ClearPage drops the actions. For a stage's page that
  // action has already cleared everything, and ClearPage then changes nothing more.
  RunOnce(actions_.onInterrupted);
  ClearPage();
}

void TutorialManager::OnNextButtonClicked() {
  PlaySound("play_click");
  Run(actions_.onNextButtonClick);
}

void TutorialManager::OnSkipButtonClicked() {
  PlaySound("play_click");
  Run(actions_.onSkipButtonClick);
}

bool TutorialManager::StartTutorial(int level, int start_page, int end_page) {
  // The store is updated whether or not there are pages. The change on the screen comes at once
  // without pages, and otherwise when a page is cleared.
  SetItemCoverData(level);
  currentInfos.clear();
  currentInfoIndex = 0;
  for (const TutorialInfo& page : tutorialDatas) {
    // Both ends of the range count: 0 to 2 takes pages 0, 1 and 2. They keep the order in which
    // they were loaded.
    if (page.m_Stage == level && page.m_Page >= start_page && page.m_Page <= end_page) {
      currentInfos.push_back(&page);
    }
  }
  if (currentInfos.empty()) {
    SetitemCoverEffect(level);
    return false;
  }
  SetTutorial(currentInfos);
  return true;
}

void TutorialManager::SetTutorial(const std::vector<const TutorialInfo*>& list_lnfo) {
  if (currentInfoIndex >= list_lnfo.size()) return Reset(false);
  currentInfo = list_lnfo[currentInfoIndex++];
  // This must come before the lighting, because opening the layer clears its windows. The actions
  // are for next, skip and interruption, in that order.
  BeginPage({[this] { OnTutorialEnd(); }, [this] { Reset(false); }, [this] { AbandonStage(); }},
            kStageLayerDepth);
  isDirty = true;

  // Starting at the low mark lets a page that lights nothing put its box high.
  float litUpTo = kLowBox;
  for (const BoardInfo& cell : currentInfo->List_MaskBoard) {
    litUpTo = std::max(litUpTo, LightCell(cell).max.y);
  }
  for (const TargetInfo& target : currentInfo->List_MaskTarget) {
    if (const auto window = LightTarget(target)) litUpTo = std::max(litUpTo, window->max.y);
  }
  // With the highest window's top at 300 the box goes to -400, and with 200 it goes to 366, unless
  // the page sets a height.
  layer().Say(currentInfo->m_TextTableIndex,
              currentInfo->m_TalkBox_Hight.value_or(litUpTo > kHighBoxBottom ? kLowBox : kHighBox));
  // The lighting above has filled touches_, on which both calls depend.
  LiftTouched();
  AwaitPlayer();

  if (!currentInfo->List_Seed.empty()) {
    Board::isTutorialSeed = true;
    Board::List_Seed = currentInfo->List_Seed;
  }
}

Rect TutorialManager::LightCell(const BoardInfo& info) {
  const MatchManager& match = *MatchManager::Instance;
  const glm::ivec2 at = info.coordinate;
  // Rows count downwards while the layer's y points up, hence the -1. Without an offset, column 2
  // of row 3 lies 140.6 to the right of GameField and 210.9 below it.
  const Vec2 centre = layer().PlaceOf(*match.GameField) + (Vec2(at) * kCellSize + info.addPos) * Vec2(1, -1);
  const Rect window = Rect::Around(centre, Vec2(kCellSize));
  layer().AddWindow(window);
  if (info.touch) {
    touches_.push_back({.cell = match.GetBoard(at.x, at.y), .place = centre});
    // A tween under way is first brought to its end, so that killing it does not leave the piece
    // halfway.
    tween::Complete(touches_.back().Object());
    tween::Kill(touches_.back().Object());
  }
  return window;
}

std::optional<Rect> TutorialManager::LightTarget(const TargetInfo& info) {
  const auto& offered = UI_ThreeMatch::Instance->List_Tutorial_Target;
  const auto target =
      std::ranges::find_if(offered, [&](const TutorialTarget& t) { return t.Serves(*currentInfo, info); });
  // A target that nothing serves is logged and left out. The page still shows, and if nothing else
  // is to be touched it gets the next button.
  if (target == offered.end()) {
    Debug::LogError("타겟을 찾지 못했습니다.!!");
    return std::nullopt;
  }
  const Rect window = Rect::Around(layer().PlaceOf(*target->Obj), info.bound.value_or(target->size));
  layer().AddWindow(window);
  if (info.touch) touches_.push_back({.element = target->Obj, .place = window.Centre()});
  if (info.arrow) layer().PointArrowAt(window, currentInfo->m_ArrowBottom);
  return window;
}

void TutorialManager::AwaitPlayer() {
  if (touches_.empty()) {
    // The index has already moved on: with three pages it is 3 while the third is shown.
    const bool last = currentInfoIndex == currentInfos.size();
    return layer().ShowButtons(last ? TutorialLayer::kFinishText : TutorialLayer::kNextText);
  }
  layer().ShowButtons(std::nullopt);
  const Touch& first = touches_.front();
  // A swap shows the way between the first two places and ends with the board's event, so pressing
  // a cell does not end it.
  if (touches_.size() > 1) {
    layer().SlideFinger(first.place, touches_[1].place);
    MatchManager::SwitchingApply.Add(this, [this] { OnTutorialEnd(); });
    return;
  }
  layer().TapFinger(first.place);
  // A cell has no button here; OnLateUpdate watches for the press on it.
  if (Button* button = first.element ? first.element->GetInChildren<Button>() : nullptr) {
    button->onClick.Add(this, [this] { OnTutorialEnd(); });
  }
}

void TutorialManager::StopAwaitingPlayer() {
  MatchManager::SwitchingApply.Remove(this);
  // Emptying touches_ also stops the lifting in OnLateUpdate. Handlers left on a button would end
  // a later page.
  for (const Touch& touch : std::exchange(touches_, {})) {
    if (Button* button = touch.element ? touch.element->GetInChildren<Button>() : nullptr) {
      button->onClick.Remove(this);
    }
  }
  LowerTouched();
}

std::vector<Vec2> TutorialManager::TouchPoints() const {
  std::vector<Vec2> points;
  for (const Touch& touch : touches_) {
    points.push_back(Camera::Of(node())->WorldToScreen(layer().node().ToWorld({touch.place, 0})));
  }
  return points;
}

Node& TutorialManager::Touch::Object() const {
  // A screen element comes first, then the piece in the cell, and the cell itself when it holds
  // none.
  return element ? *element : cell->m_Item ? cell->m_Item->node() : cell->node();
}

// A cell's piece may change under the page, so what is in front is chosen anew in every frame.
void TutorialManager::OnLateUpdate() {
  if (touches_.empty()) return;
  // Lowering has to come first, or LiftTouched would note the lifted z as the one to return to.
  LowerTouched();
  LiftTouched();
  if (touches_.size() == 1 && IsPressingTouchedCell()) OnTutorialEnd();
}

bool TutorialManager::IsPressingTouchedCell() const {
  const Input& input = Engine::Get().input();
  // An element's touch has no cell and gives false, as its button ends the page. A pointer held
  // down since before the page counts as well.
  return touches_.front().cell && input.IsHeld(PointerButton::Left) &&
         Rect::Around(TouchPoints().front(), Vec2(kCellSize)).Contains(input.PointerPosition());
}

void TutorialManager::LiftTouched() {
  for (const Touch& touch : touches_) {
    Node& object = touch.Object();
    const float restZ = object.localPosition.z;
    object.SetZ(layer().FrontZ());
    // The local z is read back after SetZ, so that LowerTouched can tell whether it has changed
    // since.
    lifted_.push_back({&object, restZ, object.localPosition.z});
  }
}

void TutorialManager::LowerTouched() {
  for (const auto& [object, restZ, liftedZ] : std::exchange(lifted_, {})) {
    // An object that is gone, or whose z something else has set meanwhile, is left as it is.
    if (object && object->localPosition.z == liftedZ) object->localPosition.z = restZ;
  }
}

void TutorialManager::OnTutorialEnd() {
  // A button, a swap and a press may all report the same page's end; the first starts the routine
  // and the others are dropped while it runs.
  if (!isDirty || page_end_.IsRunning()) return;
  StopAwaitingPlayer();
  page_end_ = StartRoutine(OnTutorialEndRoutine());
}

Routine TutorialManager::OnTutorialEndRoutine() {
  co_await layer().DropSpeechBox();
  Reset(true);
  const MatchManager& match = *MatchManager::Instance;
  // The board may still be moving after the player's touch, so it is asked once a frame. A stage
  // that is cleared or failed meanwhile gets no further page.
  while (match.m_StepType != StepType::Clear && match.m_StepType != StepType::Fail) {
    if (match.IsWaitingForPlayer()) {
      SetTutorial(currentInfos);
      co_return;
    }
    co_await NextFrame();
  }
  Reset(false);
}

void TutorialManager::Reset(bool pageinit) {
  if (std::exchange(isDirty, false)) {
    StopAwaitingPlayer();
    // is_tutorial_ and actions_ stay as they are, so between two pages IsTutorial still holds and
    // skipping still ends the tutorial.
    layer().Clear();
    SetitemCoverEffect(currentInfo->m_Stage);
  }
  if (pageinit) return;
  // A routine still waiting for the board would otherwise go on to the next page.
  page_end_.Stop();
  currentInfos.clear();
  currentInfo = nullptr;
  currentInfoIndex = 0;
  ClearPage();
  MatchManager& match = *MatchManager::Instance;
  if (!GravityDisplayer::useDefaultGravity && match.GameField->IsShown()) match.ShowGravity();
}

void TutorialManager::AbandonStage() {
  // currentInfo stays set between pages, so a stage left at that moment also ends its tutorial.
  if (currentInfo) Reset(false);
}

void TutorialManager::EnableItemCovers(int level, bool data, bool effect) {
  // The position in the list is the booster's index, and a stage listed several times unlocks each
  // of those boosters.
  for (int i = 0; i < std::ssize(itemUnlockLevels); ++i) {
    if (itemUnlockLevels[i] != level) continue;
    if (data) Progress().SetItemCover(i, false);
    if (effect) UI_ThreeMatch::Instance->TutorialCashItemInit(i);
  }
}

}  // namespace velmorra
