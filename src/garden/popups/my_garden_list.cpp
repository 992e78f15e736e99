/*
 * Lists the plants that can be sown on a sheet that slides up for one empty slot, and passes the
 * chosen plant to that slot. The entries are built from the plant table at the first opening and
 * only refreshed at later ones. A click travels from the entry through the list to the plant slot,
 * and the answer whether something was sown travels back. The list holds its target slot only
 * until it begins to close.
 */
#include "garden/popups/my_garden_list.h"

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "garden/rows/plant_slot.h"
#include "garden/rows/potted_plant.h"
#include "garden/screen/garden_pop.h"
#include "garden/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kCloseYPos = -718;
constexpr float kSlideSeconds = 0.2f;
// The width that a wide picture is scaled to, and the height for any other.
constexpr Vec2 kPictureRoom{70, 60};
/// The buttons of the plants up to this one follow the balance while the list is open.
constexpr int kLastLivePlant = 11;

}  // namespace

void MyGardenSlot::Describe(Fields& f) {
  f("plantImage", plantImage)("nameLabel", nameLabel)("rateLabel", rateLabel);
  f("button", button)("buttonLabel", buttonLabel)("buttonIcon", buttonIcon);
}

void MyGardenSlot::OnCreate() {
  button->onClick.Add(this, [this] { OnPlantButtonClicked(); });
}

// Keeps a pointer to the table's record, so the record has to outlive the entry.
void MyGardenSlot::Init(const MyGardenPlantData& data, SowHandler onSow) {
  basicPlantData = &data;
  onPlantClicked = std::move(onSow);
  button->node().name = fmt::format("Sow{}", data.index);
  SetSlotUI();
}

void MyGardenSlot::SetSlotUI() {
  const MyGardenPlantData& plant = *basicPlantData;
  nameLabel->SetText(PlantName(plant));
  rateLabel->SetText(plant.airRates.empty() ? ""
                                            : GardenPop::GetAirCurrencyText(plant.airRates.front()) + " /s");
  SetPlantImage();

  // A locked entry stops here and shows the required stage in place of a price.
  if (!HasCleared(plant.requiredLevel)) return SetButtonLock();
  buttonIcon->SetPicture("water");
  UpdateSlotUI();
}

void MyGardenSlot::SetButtonLock() {
  buttonIcon->SetPicture("lock");
  button->SetInteractable(false);
  buttonLabel->SetText(RequiredStageText(basicPlantData->requiredLevel));
}

void MyGardenSlot::SetPlantImage() {
  plantImage->SetPicture(PottedPlant::PictureName(*basicPlantData, 1));
  if (!plantImage->picture) return;
  const Vec2 own = plantImage->picture->size;
  // Only the longer side is fitted, and the other follows in proportion: 140 x 100 becomes 70 x
  // 50, and 60 x 120 becomes 30 x 60. A square picture counts as tall and becomes 60 x 60.
  plantImage->size = glm::trunc(own.x > own.y ? own * kPictureRoom.x / own.x : own * kPictureRoom.y / own.y);
}

void MyGardenSlot::UpdateSlotUI() {
  button->SetInteractable(GardenPop::instance->MyAir() >= basicPlantData->requiredAir);
  buttonLabel->SetText(GardenPop::GetAirCurrencyText(basicPlantData->requiredAir));
}

void MyGardenSlot::OnFixedUpdate() {
  if (!basicPlantData) return;
  // The level is checked again because UpdateSlotUI would otherwise put a price and perhaps a live
  // button on a locked entry.
  if (basicPlantData->index <= kLastLivePlant && HasCleared(basicPlantData->requiredLevel)) UpdateSlotUI();
}

void MyGardenSlot::OnPlantButtonClicked() {
  PlaySound("button_click");
  // If nothing was sown, neither the first-plant event nor the click event follows.
  if (!onPlantClicked(basicPlantData->index)) return;
  CheckAndSendFirstPlantToFirebase();
  CallClickEvent();
}

void MyGardenSlot::CheckAndSendFirstPlantToFirebase() const {
  if (IsFirstTime("IsFirstPlant")) Analytics().LogEvent_GardenFirstPlant(basicPlantData->index);
}

void MyGardenList::Describe(Fields& f) {
  f("tempGardenSlot", tempGardenSlot)("myGardenSlotGrid", myGardenSlotGrid);
  f("myGardenScrollView", myGardenScrollView);
}

void MyGardenList::OnCreate() {
  node().localPosition.y = kCloseYPos;
  OnClick(*this, "Close", [this] { Close(); });
}

void MyGardenList::Open(PlantSlot& slot) {
  node().Show();
  PlaySound("popup");
  plantSlot = &slot;
  if (myGardenSlots.empty()) {
    CreateSlots();
  } else {
    // Locks and prices may have changed since the last opening, so the kept entries are set up
    // afresh.
    for (MyGardenSlot* entry : myGardenSlots) entry->SetSlotUI();
  }
  ShowOpenAnimation();
}

void MyGardenList::ShowOpenAnimation() {
  // Ends a closing slide that is still under way, so that two slides do not pull the sheet in
  // opposite directions.
  tween::Kill(node());
  tween::LocalMoveY(node(), 0, kSlideSeconds);
}

void MyGardenList::CreateSlots() {
  for (const MyGardenPlantData& plant : Tables().gardenPlantDatas) {
    auto& entry = tempGardenSlot->Instantiate(&myGardenSlotGrid->node()).Require<MyGardenSlot>();
    entry.Init(plant, [this](int plantIdx) { return OnPlantButtonClicked(plantIdx); });
    myGardenSlots.push_back(&entry);
  }
  myGardenSlotGrid->Reposition();
  myGardenScrollView->ResetPosition();
}

bool MyGardenList::OnPlantButtonClicked(int plantIdx) {
  // The local copy stays valid for the check below even if the list closes during the call and
  // clears plantSlot.
  PlantSlot* slot = plantSlot;
  if (!slot) return false;
  slot->OnPlantButtonClicked(plantIdx);
  // Success is read from the slot itself: once sown, it has a record.
  return slot->Record().has_value();
}

void MyGardenList::Close() {
  PlaySound("popup");
  // Cleared before the slide, so a click on the sheet as it leaves sows nothing.
  plantSlot = nullptr;
  HideAnimation();
}

void MyGardenList::HideAnimation() {
  tween::Kill(node());
  // The node is hidden only at the end of the slide, so IsOpen stays true for another 0.2 seconds.
  tween::LocalMoveY(node(), kCloseYPos, kSlideSeconds).OnComplete([this] { node().Hide(); });
}

}  // namespace velmorra
