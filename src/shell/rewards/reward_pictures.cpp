/*
 * Finds reward pictures by bare name, trying the UI atlas before the Game atlas, and sizes sprites
 * to a width. Atlas names come from WorldMapUI, so its instance must exist before a lookup.
 */
#include "shell/rewards/reward_pictures.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/draw/sprite.h"
#include "shell/map/world_map_ui.h"

namespace velmorra {

const Picture* FindRewardPicture(AtlasNames atlas, std::string_view name) {
  const std::string_view atlasName = WorldMapUI::instance->GetAtlas(atlas);
  return atlasName.empty() ? nullptr : Picture::Find(fmt::format("{}/{}", atlasName, name));
}

const Picture* FindRewardPicture(std::string_view name) {
  for (const AtlasNames atlas : {AtlasNames::UI, AtlasNames::Game}) {
    if (const Picture* picture = FindRewardPicture(atlas, name)) return picture;
  }
  return nullptr;
}

std::string BoosterPictureName(int slot) { return fmt::format("item_{:02}", slot + 1); }

void FitToWidth(Sprite& sprite, int width) {
  if (!sprite.picture) return sprite.MakePixelPerfect();
  const Vec2 natural = sprite.picture->size;
  // The height is cut to a whole number: a 120 by 90 picture at width 65 becomes 48 high, not
  // 48.75.
  sprite.size = Vec2(width, std::trunc(width * natural.y / natural.x));
}

}  // namespace velmorra
