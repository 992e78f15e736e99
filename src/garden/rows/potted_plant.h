#pragma once

#include "engine/scene/component.h"
#include "garden/data/planted_slot_data.h"

namespace velmorra {

class Sprite;

/// The picture of a plant on its pot.
class PottedPlant final : public Component {
 public:
  /// "plants/" and the name of one of a plant's three pictures.
  static std::string PictureName(const MyGardenPlantData& plant, int imageNum);

  void Describe(Fields& f) override;

  void SetPlantImage(const MyGardenPlantData& plant, int growth, PotType potType);
  /// A springy stretch, for a plant that has just come up or gained a level.
  void Bounce();

  Node* maxGrowthAura = nullptr;

 private:
  void SetPotImage(PotType potType);

  Sprite* plantImage = nullptr;
  Sprite* potImage = nullptr;
  /// At the foot of the plant.
  Node* stem = nullptr;
};

}  // namespace velmorra
