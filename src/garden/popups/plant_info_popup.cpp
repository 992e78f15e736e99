/*
 * Shows one planted slot's growth and yield, and runs the caller's actions for upgrading and
 * removing it. Open keeps a pointer to the slot's live record, from which every refresh reads, so
 * an upgrade shows up without being passed back. Removal first goes through a question laid over
 * the popup. Closing drops the pointer, and the other methods take a null pointer to mean that the
 * popup is closed.
 */
#include "garden/popups/plant_info_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "garden/popups/question.h"
#include "garden/rows/potted_plant.h"
#include "garden/screen/garden_pop.h"
#include "garden/shortcuts.h"
#include "shell/popups/message_popups.h"

namespace velmorra {
namespace {

constexpr int kGrowthText = 380;
constexpr int kYieldText = 381;
constexpr int kMaxText = 393;
constexpr Question kReallyRemove{.title = 366, .notice = 367, .okText = 368};

}  // namespace

void PlantInfoPopup::Describe(Fields& f) {
  f("plant", plant)("nameLabel", nameLabel)("growthLabel", growthLabel);
  f("airRateTextLabel", airRateTextLabel)("airRateLabel", airRateLabel);
  f("upgradeButton", upgradeButton)("upgradeButtonLabel", upgradeButtonLabel);
}

void PlantInfoPopup::OnCreate() {
  upgradeButton->onClick.Add(this, [this] { OnUpgradeButtonClicked(); });
  OnClick(*this, "Remove", [this] { OnRemoveButtonClicked(); });
  OnClick(*this, "Close", [this] { Close(); });
}

void PlantInfoPopup::Open(const PlantedSlotData& record, Action upgrade, Action remove) {
  plantedSlotData = &record;
  onUpgrade = std::move(upgrade);
  onRemove = std::move(remove);
  // Reads the record, so the pointer must be set by now.
  SetUI();
  node().Show();
  PlaySound("popup");
  GardenPop::instance->ShowPopupBG(DepthOf(*this) - 1);
}

void PlantInfoPopup::SetUI() {
  const PlantedSlotData& record = *plantedSlotData;
  const std::string level = record.IsMaxLevel() ? Localized(kMaxText) : std::to_string(record.growth);
  SetUpgradeButtonAndMaxAura();
  plant->SetPlantImage(record.Plant(), record.growth, record.potType);
  nameLabel->SetText(PlantName(record.Plant()));
  growthLabel->SetText(Localized(kGrowthText) + " : " + level);
  airRateTextLabel->SetText(Localized(kYieldText) + " :");
  airRateLabel->SetText(GardenPop::GetAirCurrencyText(record.AirRate()) + " /s");
}

void PlantInfoPopup::SetUpgradeButtonAndMaxAura() {
  const bool isTop = plantedSlotData->IsMaxLevel();
  plant->maxGrowthAura->SetActive(isTop);
  upgradeButtonLabel->SetText(isTop ? Localized(kMaxText)
                                    : GardenPop::GetAirCurrencyText(plantedSlotData->UpgradeAir()));
  UpdateUpgradeButton();
}

void PlantInfoPopup::OnFixedUpdate() {
  // The balance can change while the popup is open, so the button is checked again at each fixed
  // update.
  if (plantedSlotData) UpdateUpgradeButton();
}

void PlantInfoPopup::UpdateUpgradeButton() {
  upgradeButton->SetInteractable(!plantedSlotData->IsMaxLevel() &&
                                 GardenPop::instance->MyAir() >= plantedSlotData->UpgradeAir());
}

void PlantInfoPopup::OnUpgradeButtonClicked() {
  if (!plantedSlotData || plantedSlotData->IsMaxLevel()) return;
  Run(onUpgrade);
  // The popup stays open only if the upgraded plant has no planting time left and can still grow.
  // Both are read from the record that the action has just changed.
  if (plantedSlotData->PlantingTime() > 0 || plantedSlotData->IsMaxLevel()) return Close();
  SetUI();
  plant->Bounce();
}

void PlantInfoPopup::OnRemoveButtonClicked() {
  GardenPop& garden = *GardenPop::instance;
  const int depth = DepthOf(*this);
  // Close does not read the record, so the action is free to clear it first.
  const auto remove = [this] {
    Run(onRemove);
    Close();
  };
  const auto keep = [this, &garden, depth] {
    // The popup may have closed while the question was up, and then there is no record left to
    // show.
    if (!plantedSlotData) return;
    SetUI();
    garden.ShowPopupBG(depth - 1);
  };
  // Hidden while the question is up; if the plant is kept, SetUI shows it again for one at its top
  // level.
  plant->maxGrowthAura->Hide();
  kReallyRemove.Prepare(remove, keep);
  // With the popup at depth 10, the question goes to 12 and the background between them to 11.
  SetDepth(garden.OpenGardenRemovePlantTwoButtonPopup(), depth + 2);
  garden.ShowPopupBG(depth + 1);
}

void PlantInfoPopup::Close() {
  plantedSlotData = nullptr;
  GardenPop::instance->HidePopupBG();
  node().Hide();
  PlaySound("popup");
}

}  // namespace velmorra
