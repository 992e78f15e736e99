/*
 * Runs one plant from sowing to yield. The record says what stands in the slot, and its isPlanting
 * flag splits the work in two: while it is set, a routine counts the growing down second by
 * second, and once it is cleared, the fixed steps lead to payments of air. Sowing and upgrading
 * both go through StartGrowing, while a skip, a completion and a rebinding all come back to SetUI,
 * which redraws the slot and restarts the countdown if the plant still grows.
 */
#include "garden/rows/plant_slot.h"

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "garden/rows/potted_plant.h"
#include "garden/screen/garden_pop.h"
#include "garden/shortcuts.h"
#include "services/ads/ad_manager.h"

namespace velmorra {
namespace {

constexpr float kWateredTick = 0.33f;
/// A skip ends a growing with no more than this left, and halves any other.
constexpr double kSkippableSeconds = 180;
/// Fixed steps add up to a hair less than the whole they make.
constexpr float kStepTolerance = 1e-3f;

}  // namespace

// Levels 1 to 9 share one bar: 1 gives 0, 5 gives 4/8 and 9 is full. From 10 on a bar spans twenty
// levels, so 10 gives 0, 29 gives 19/19 and 30 starts again at 0. Level 0 would give a negative
// fill, which is why UpdateGrowthProgressBar calls this for higher levels only.
float PlantSlot::GetFillAmount(int growth) {
  return growth < 10 ? (growth - 1) / 8.f : (growth - 10) % 20 / 19.f;
}

std::string PlantSlot::PlantingTimeText(int seconds) {
  if (seconds >= 3600) return fmt::format("{}h {}m {}s", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  if (seconds >= 60) return fmt::format("{}m {}s", seconds / 60, seconds % 60);
  return fmt::format("{}s", seconds);
}

void PlantSlot::Describe(Fields& f) {
  f("emptySlotImage", emptySlotImage)("sowHint", sowHint)("sprout", sprout)("plant", plant);
  f("growthLabel", growthLabel)("growthProgressBar", growthProgressBar);
  f("growthProgressSprite", growthProgressSprite)("plantingProgressBar", plantingProgressBar);
  f("plantingProgressLabel", plantingProgressLabel)("plantingProgressSprite", plantingProgressSprite);
  f("reduceButton", reduceButton);
}

void PlantSlot::OnCreate() {
  // The namespace has to be spelled out, because the member OnClick hides the free function of the
  // same name.
  velmorra::OnClick(*this, ".", [this] { OnClick(); });
  reduceButton->onClick.Add(this, [this] { OnReduceButtonClicked(); });
}

void PlantSlot::Init(int containerIdx, SlotRecord record) {
  // Comes before the record is replaced: the countdown reads slotData at its end, and must not
  // wake to find it empty.
  StopPlantingProgressRoutine();
  ContainerIdx = containerIdx;
  slotData = std::move(record);
  if (slotData) slotData->potType = PotType::plate;
  SetUI();
}

// What the player does

void PlantSlot::OnClick() {
  if (!slotData) {
    GardenPop::instance->OpenMyGardenList(*this);
  } else if (!slotData->isPlanting) {
    GardenPop::instance->OpenPlantInfoPopup(
        *slotData, [this] { OnPlantUpgradeClicked(); }, [this] { OnPlantRemoveClicked(); });
  }
  CallClickEvent();
  CheckAndSendFirstClickToFirebase();
}

void PlantSlot::OnPlantButtonClicked(int basicDataIndex) {
  GardenPop& garden = *GardenPop::instance;
  PlantedSlotData seed;
  seed.basicDataIdx = basicDataIndex;
  // The order of the tests matters: Plant() is asked for only once the index is known to the
  // tables.
  if (slotData || !seed.IsKnown() || garden.MyAir() < seed.Plant().requiredAir) return;

  slotData = seed;
  // Paid before StartGrowing, which ends by storing the deal, so that the plant and the lower
  // balance are stored together.
  garden.ConsumeAir(seed.Plant().requiredAir);
  // Set before StartGrowing, because a growing that is already over completes inside that call and
  // clears the flag again.
  isFirstPlanting = true;
  StartGrowing();
  garden.CloseMyGardenList();
}

void PlantSlot::OnPlantUpgradeClicked() {
  GardenPop& garden = *GardenPop::instance;
  if (!slotData || slotData->IsMaxLevel() || garden.MyAir() < slotData->UpgradeAir()) return;

  // The price is taken before the level rises, so it is the one that was just checked.
  garden.ConsumeAir(slotData->UpgradeAir());
  ++slotData->growth;
  isFirstPlanting = false;
  StartGrowing();
  CheckAndSendFirstUpgradeToFirebase(slotData->basicDataIdx);
}

void PlantSlot::OnPlantRemoveClicked() {
  if (!slotData) return;
  const int removed = slotData->basicDataIdx;
  Init(ContainerIdx, std::nullopt);
  CheckAndSendFirstRemoveToFirebase(removed);
}

void PlantSlot::OnReduceButtonClicked() {
  if (!slotData || !slotData->isPlanting) return;
  const auto place =
      isFirstPlanting ? RewardVideoPlace::Garden_Plant_Skip : RewardVideoPlace::Garden_Upgrade_Skip;
  AdManager::Instance->ShowRewardedVideo(place, [this, asked = *slotData] {
    // The slot may have changed by the time the video pays. The copy of the record pins the reward
    // to the growing it was asked for: if that plant has since ripened, been removed or begun
    // another level, nothing is cut short.
    const bool sameGrowing = slotData && slotData->isPlanting && slotData->growth == asked.growth &&
                             slotData->plantedTime == asked.plantedTime;
    if (sameGrowing) Reduce();
  });
}

// With 600 seconds left, the first skip leaves 300 and the second 150; the third finds no more
// than 180 and completes the plant. The halves add up in totalReduceTime, from which SetUI works
// out the progress anew.
void PlantSlot::Reduce() {
  const double remaining = slotData->PlantingTime() - currentPlantingTime;
  if (remaining <= kSkippableSeconds) {
    OnPlantCompleted();
  } else {
    ++slotData->reduceButtonClickCount;
    slotData->totalReduceTime += remaining / 2;
    SetUI();
  }
  GardenPop::instance->SaveDeal();
  Analytics().LogEvent_GardenAccel();
}

void PlantSlot::CheckAndSendFirstClickToFirebase() {
  if (IsFirstTime("IsPlantSlotFirstClick")) Analytics().LogEvent_GardenFirstSlotClick();
}

void PlantSlot::CheckAndSendFirstUpgradeToFirebase(int plantIdx) {
  if (IsFirstTime("IsPlantFirstUpgrade")) Analytics().LogEvent_GardenFirstUpgradePlant(plantIdx);
}

void PlantSlot::CheckAndSendFirstRemoveToFirebase(int plantIdx) {
  if (IsFirstTime("IsPlantFirstRemove")) Analytics().LogEvent_GardenFirstRemovePlant(plantIdx);
}

// Growing

void PlantSlot::StartGrowing() {
  slotData->StartGrowing(LocalNow());
  SetUI();
  GardenPop::instance->SaveDeal();
}

void PlantSlot::UpdatePlantingTime() {
  // Progress comes from the clock and not from counted frames, so a plant also grows while the
  // application is closed.
  currentPlantingTime = LocalNow().SecondsSince(slotData->plantedTime) + slotData->totalReduceTime;
  StopPlantingProgressRoutine();
  if (currentPlantingTime >= slotData->PlantingTime()) return OnPlantCompleted();
  plantingProgressRoutine = StartRoutine(ShowPlantingProgressRoutine(slotData->PlantingTime()));
}

Routine PlantSlot::ShowPlantingProgressRoutine(float plantingTime) {
  reduceButton->SetInteractable(
      AdManager::Instance->IsAdRewardedReady(RewardVideoPlace::Garden_Upgrade_Skip));
  for (; currentPlantingTime < plantingTime; ++currentPlantingTime) {
    SetPlantingTimeLabel(plantingTime);
    // Progress is negative if the clock was set back past the planting, hence the floor at 0.
    plantingProgressSprite->fillAmount = std::max(0.0, currentPlantingTime / plantingTime);
    co_await Seconds(1);
  }
  OnPlantCompleted();
}

void PlantSlot::SetPlantingTimeLabel(float plantingTime) {
  // A clock that was set back by decades leaves more seconds than an int holds.
  const double left = std::min<double>(plantingTime - currentPlantingTime, std::numeric_limits<int>::max());
  plantingProgressLabel->SetText(PlantingTimeText(static_cast<int>(left)));
}

void PlantSlot::OnPlantCompleted() {
  StopPlantingProgressRoutine();
  isFirstPlanting = false;
  // Has to precede SetUI, which would otherwise still see a growing plant and come back here
  // through UpdatePlantingTime.
  slotData->FinishGrowing();
  SetUI();
  plant->Bounce();
}

// Yielding

void PlantSlot::OnFixedUpdate() {
  // The time for which the application is away is paid as an absence.
  if (Engine::Get().IsPaused()) return;
  if (slotData && !slotData->isPlanting) Produce();
  // The remainder snaps to exactly 0 instead of passing below it, since StartWatering accepts a
  // new watering only at 0.
  watering_left_ = watering_left_ > Time::kFixedStep + kStepTolerance ? watering_left_ - Time::kFixedStep : 0;
}

void PlantSlot::Produce() {
  slotData->lastTickTime += Time::kFixedStep;
  // Watering lowers the threshold and leaves the time already gathered, so a plant that has waited
  // 0.5 seconds pays at the next step once watered. The payment itself stays the same and only
  // comes about three times as often.
  if (slotData->lastTickTime + kStepTolerance < (watering_left_ > 0 ? kWateredTick : TICK_TIME)) return;
  slotData->lastTickTime = 0;
  GardenPop::instance->AddMyAir(slotData->AirRate());
  GardenPop::instance->ShowAirLabelEffect(GardenPop::GetAirCurrencyText(slotData->AirRate()), node());
}

void PlantSlot::StartWatering(float seconds) {
  if (watering_left_ == 0) watering_left_ = seconds;
}

// Looks

void PlantSlot::SetUI() {
  const bool growing = slotData && slotData->isPlanting;
  const int level = slotData ? slotData->growth : 0;
  // The record already holds the level being grown towards. A plant growing from 4 to 5 is shown
  // as 4, and a new one at level 1 as 0, which is bare soil with the sprout on it.
  const int shownLevel = growing ? level - 1 : level;
  SetPlantImage(shownLevel);
  UpdateGrowthProgressBar(shownLevel);
  sowHint->SetActive(!slotData);
  sprout->SetActive(growing && level == 1);
  ShowPlantingBar(growing);
  // Stays last: it may complete the plant and run SetUI again from within, and any drawing after
  // it would put back the look of the growing plant.
  if (growing) UpdatePlantingTime();
}

void PlantSlot::SetPlantImage(int growth) {
  emptySlotImage->SetPicture(growth > 0 ? "empty" : "sow in pot");
  plant->node().SetActive(growth > 0);
  // A level above 0 implies a record, as SetUI passes 0 or less for an empty slot.
  if (growth > 0) plant->SetPlantImage(slotData->Plant(), growth, slotData->potType);
}

void PlantSlot::UpdateGrowthProgressBar(int growth) {
  const bool isTop = growth > 0 && !slotData->isPlanting && slotData->IsMaxLevel();
  const bool hasLevel = growth > 0 && !isTop;
  plant->maxGrowthAura->SetActive(isTop);
  growthLabel->SetText(hasLevel ? fmt::format("GR {}", growth) : "");
  growthProgressBar->SetActive(hasLevel);
  if (hasLevel) growthProgressSprite->fillAmount = GetFillAmount(growth);
}

void PlantSlot::ShowPlantingBar(bool shown) {
  plantingProgressBar->SetActive(shown);
  reduceButton->node().SetActive(shown);
  if (shown) growthProgressBar->Hide();
}

}  // namespace velmorra
