/*
 * Walks the player through the garden's steps in order of their index. Each step begins a page on
 * the shared tutorial layer, says its text and may lift a target in front of the dim and hook its
 * click. A tap or the next button puts the target back, waits for the speech box to drop, clears
 * the page and shows the following step. The done flag is kept in SecurityPrefs, while the step
 * counter lives only in memory.
 */
#include "garden/garden_tutorial.h"

#include "engine/draw/layer.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "garden/popups/my_garden_list.h"
#include "garden/rows/plant_slot.h"
#include "garden/screen/garden_pop.h"
#include "garden/shortcuts.h"
#include "shell/map/world_map_ui.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra {
namespace {

constexpr std::string_view IS_GARDEN_TUTORIAL_DONE_KEY = "IsGardenTutorialDone";
/// Over the garden, and under the popup manager's popups.
constexpr int kLayerDepth = 8;
/// A player who has sown the first slot already needs no more from this step on.
constexpr int kSowingStep = 1;

TutorialLayer& Display() { return TutorialManager::Instance->layer(); }

}  // namespace

void GardenTutorialData::Describe(Fields& f) {
  f("index", index)("m_TalkBox_Hight", m_TalkBox_Hight)("textTableIndex", textTableIndex);
  f("targetType", targetType)("isTargetClickable", isTargetClickable)("hasNextButton", hasNextButton);
  f("hasFinger", hasFinger)("isReverseFinger", isReverseFinger);
}

void GardenTutorial::ShowGardenTutorial() {
  LoadIsGardenTutorialDone();
  // A step that is already showing is left as it is.
  if (!currentGardenTutorialData) SetGardenTutorial();
}

void GardenTutorial::LoadIsGardenTutorialDone() {
  done_ = SecurityPrefs::GetBool(IS_GARDEN_TUTORIAL_DONE_KEY);
}

void GardenTutorial::SaveIsGardenTutorialDone() { SecurityPrefs::SetBool(IS_GARDEN_TUTORIAL_DONE_KEY, true); }

void GardenTutorial::SetGardenTutorialDone() {
  done_ = true;
  SaveIsGardenTutorialDone();
}

// Showing a step

void GardenTutorial::SetGardenTutorial() {
  if (done_ || gardenTutorialDatas.empty()) return;
  // The counter has gone past the last step, so the tutorial is complete.
  if (currentGardenTutorialIndex >= std::ssize(gardenTutorialDatas)) return SetGardenTutorialDone();
  const auto step =
      std::ranges::find(gardenTutorialDatas, currentGardenTutorialIndex, &GardenTutorialData::index);
  // Steps are found by their index field, not their place in the list. A gap in the numbers stops
  // here without marking the tutorial done.
  if (step == gardenTutorialDatas.end()) return;

  // This points into gardenTutorialDatas, so that list must not be resized while a step shows.
  currentGardenTutorialData = &*step;
  // From here the counter names the next step, so the step with index 0 is logged as 1.
  ++currentGardenTutorialIndex;
  TutorialManager::Instance->BeginPage(
      {.onNextButtonClick = [this, type = step->targetType] { OnTutorialButtonClicked(type); },
       .onSkipButtonClick = [this] { Skip(); },
       .onInterrupted = [this] { Abandon(); }},
      kLayerDepth);
  Display().Say(step->textTableIndex, step->m_TalkBox_Hight);
  SetGardenTarget(*step);
  Display().ShowButtons(step->hasNextButton ? std::optional(TutorialLayer::kNextText) : std::nullopt);
  Analytics().LogEvent_GardenTutorial(currentGardenTutorialIndex);
}

GardenTutorial::Target GardenTutorial::TargetOf(TargetType type) {
  if (type == TargetType::GardenButton) return {&WorldMapUI::instance->GetOpenGardenButton(), {22, 0}};
  if (type == TargetType::FirstPlantSlot) {
    PlantSlot* slot = GardenPop::instance->GetFirstPlantSlot();
    // A target without an object makes SetGardenTarget return early: nothing is lifted or hooked
    // and no finger shows.
    return slot ? Target{&slot->node(), {0, -35}} : Target{};
  }
  MyGardenSlot* entry = GardenPop::instance->GetFirstMyGardenSlot();
  return entry ? Target{&entry->node(), {112, 0}} : Target{};
}

void GardenTutorial::SetGardenTarget(const GardenTutorialData& step) {
  const Target target = TargetOf(step.targetType);
  if (!target.object) return;
  const bool asksToSow = step.targetType == TargetType::FirstPlantSlot && step.index == kSowingStep;
  if (asksToSow && GardenPop::instance->GetFirstPlantSlot()->Record()) {
    SetGardenTutorialDone();
    return OnGardenTutorialEnd();
  }
  if (step.isTargetClickable) AddHook(step.targetType);
  MoveTargetToTouchPos(*target.object, step.isTargetClickable);
  SetFinger(Display().PlaceOf(*target.object), target.fingerOffset);
}

void GardenTutorial::SetFinger(Vec2 targetPos, Vec2 localOffset) const {
  const GardenTutorialData& step = *currentGardenTutorialData;
  if (step.hasFinger) Display().BobFinger(targetPos + localOffset, step.isReverseFinger);
}

void GardenTutorial::AddHook(TargetType type) {
  // The hooks are added with this object as their owner, which is how RemoveHook finds them again.
  const auto tapped = [this](TargetType target) { OnTutorialButtonClicked(target); };
  switch (type) {
    case TargetType::GardenButton:
      return WorldMapUI::instance->AddOpenGardenButtonClickEvent(this, tapped);
    case TargetType::FirstPlantSlot:
      return GardenPop::instance->AddFirstPlantSlotClickEvent(this, tapped);
    case TargetType::FirstMyGardenSlot:
      return GardenPop::instance->AddFirstMyGardenSlotClickEvent(this, tapped);
  }
}

void GardenTutorial::RemoveHook(TargetType type) {
  switch (type) {
    case TargetType::GardenButton:
      return WorldMapUI::instance->RemoveOpenGardenButtonClickEvent(this);
    case TargetType::FirstPlantSlot:
      return GardenPop::instance->RemoveFirstPlantSlotClickEvent(this);
    case TargetType::FirstMyGardenSlot:
      return GardenPop::instance->RemoveFirstMyGardenSlotClickEvent(this);
  }
}

// The target keeps its place in the tree, and so in its grid: it only sorts in front of the dim.
void GardenTutorial::MoveTargetToTouchPos(Node& object, bool clickable) {
  // Looked up before a layer is added to the object, and read before any depth changes, because it
  // supplies the depth to return to. Without such a layer that depth is 0.
  const Layer* around = object.GetInParents<Layer>();
  Layer& layer = object.Get<Layer>() ? object.Require<Layer>() : object.Add<Layer>();
  lifted_ = {&object, &layer, around ? around->depth : 0, object.localPosition.z, {}};
  layer.depth = kLayerDepth;
  object.SetZ(Display().FrontZ());

  if (auto* collider = object.GetInChildren<Collider>(); collider && !clickable)
    lifted_->held.push_back(collider);
  // A drag would carry the target out of reach.
  if (auto* scrollView = object.GetInParents<ScrollView>()) lifted_->held.push_back(scrollView);
  // The held components are remembered in lifted_, so that putting the target back can enable the
  // same ones.
  for (Component* held : lifted_->held) held->SetEnabled(false);
}

void GardenTutorial::MoveTargetToOriginPos() {
  // Emptying lifted_ first makes a second call do nothing, as when Abandon follows a tap that
  // already put the target back.
  const std::optional<Lifted> lifted = std::exchange(lifted_, std::nullopt);
  if (!lifted) return;
  // This reads the current step, so the target must go back before GerdenTutorialReset clears the
  // pointer.
  RemoveHook(currentGardenTutorialData->targetType);
  lifted->object->localPosition.z = lifted->restZ;
  lifted->layer->depth = lifted->restDepth;
  for (Component* held : lifted->held) held->SetEnabled(true);
}

// The plant list closes when the application goes away, and takes the last step's target with it.
void GardenTutorial::OnLateUpdate() {
  // A lifted target implies a current step, which makes the second test safe to evaluate.
  if (!lifted_ || currentGardenTutorialData->targetType != TargetType::FirstMyGardenSlot) return;
  GardenPop& garden = *GardenPop::instance;
  if (!garden.IsMyGardenListOpen() && !Engine::Get().IsPaused())
    garden.OpenMyGardenList(*garden.GetFirstPlantSlot());
}

// Ending a step

void GardenTutorial::OnTutorialButtonClicked(TargetType targetType) {
  // A second tap while the speech box is still dropping is ignored, so one step cannot end twice.
  if (step_end_.IsRunning()) return;
  // Saved at the tap rather than after the closing routine, so quitting during that routine does
  // not bring the tutorial back.
  if (targetType == TargetType::FirstMyGardenSlot) SaveIsGardenTutorialDone();
  // The garden opens before the next step looks for its target there.
  if (targetType == TargetType::GardenButton) GardenPop::instance->Open();
  MoveTargetToOriginPos();
  OnGardenTutorialEnd();
}

void GardenTutorial::OnGardenTutorialEnd() { step_end_ = StartRoutine(OnGardenTutorialEndRoutine()); }

Routine GardenTutorial::OnGardenTutorialEndRoutine() {
  co_await Display().DropSpeechBox();
  // Clears the old step before the next one is set, since SetGardenTutorial fills the same pointer
  // and page.
  GerdenTutorialReset();
  SetGardenTutorial();
}

void GardenTutorial::Skip() {
  // Marked done before Abandon sets the counter to 0, so SetGardenTutorial will not start over.
  SetGardenTutorialDone();
  Abandon();
}

// The later steps need the garden open, so a tutorial that was cut short starts again from the map.
void GardenTutorial::Abandon() {
  // Stopped first, or the waiting routine would go on to show a step after the reset.
  step_end_.Stop();
  currentGardenTutorialIndex = 0;
  MoveTargetToOriginPos();
  GerdenTutorialReset();
}

void GardenTutorial::GerdenTutorialReset() {
  currentGardenTutorialData = nullptr;
  TutorialManager::Instance->ClearPage();
}

}  // namespace velmorra
