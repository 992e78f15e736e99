/*
 * Draws a plant in two layers, choosing the picture by growth and setting it at a place that
 * depends on both the picture and the pot. The plate has a fixed size, while other pots share a
 * height and keep their proportions.
 */
#include "garden/rows/potted_plant.h"

#include "core/base/debug.h"
#include "engine/draw/sprite.h"
#include "engine/motion/tween.h"
#include "garden/data/plant_position_data.h"

namespace velmorra {
namespace {

constexpr Vec2 kPlateSize{170, 109};
constexpr float kPlateY = -128;
constexpr float kPotHeight = 55;
constexpr float kPotY = -86;

constexpr Vec3 kCrouch{1.2f, 0.6f, 1};
constexpr float kBounceSeconds = 0.7f;

}  // namespace

std::string PottedPlant::PictureName(const MyGardenPlantData& plant, int imageNum) {
  return fmt::format("plants/{}{}", plant.imageName, imageNum);
}

void PottedPlant::Describe(Fields& f) {
  f("plantImage", plantImage)("potImage", potImage)("stem", stem)("maxGrowthAura", maxGrowthAura);
}

void PottedPlant::SetPlantImage(const MyGardenPlantData& plant, int growth, PotType potType) {
  SetPotImage(potType);
  const int imageNum = PlantPositionData::GetPlantImageNum(growth);
  plantImage->SetPicture(PictureName(plant, imageNum));
  plantImage->MakePixelPerfect();

  const auto places = PlantPositionData::positions().find(plant.imageName);
  if (places == PlantPositionData::positions().end()) {
    // The new picture is already showing by now; it merely stays where the last one stood.
    return Debug::LogError("The plant picture \"{}\" has no position", plant.imageName);
  }
  // Picture numbers start at 1 and the table's places at 0.
  const Vec2 place = places->second[imageNum - 1] + PlantPositionData::GetPlantOffsetByPot(potType);
  plantImage->node().localPosition = {place, 0};
}

void PottedPlant::SetPotImage(PotType potType) {
  potImage->SetPicture(NameOf(potType));
  potImage->MakePixelPerfect();
  const Vec2 own = potImage->Size();
  const bool isPlate = potType == PotType::plate;
  // A pot picture of 120 by 80 becomes 55 high and 82 wide, as 82.5 is cut to a whole number.
  potImage->size = isPlate ? kPlateSize : Vec2(std::trunc(kPotHeight * own.x / own.y), kPotHeight);
  potImage->node().localPosition.y = isPlate ? kPlateY : kPotY;
}

void PottedPlant::Bounce() {
  // A bounce still running would go on writing the scale and fight the new one.
  tween::Kill(*stem);
  stem->localScale = kCrouch;
  tween::ScaleTo(*stem, 1, kBounceSeconds).SetEase(Ease::OutElastic);
}

}  // namespace velmorra
