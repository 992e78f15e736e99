#include "shell/rewards/reward_pictures.h"

#include <cmath>

#include "core/base/debug.h"
#include "engine/draw/sprite.h"

namespace velmorra {

std::string_view GetAtlas(AtlasNames atlas) {
  if (atlas == AtlasNames::UI) return "ui";
  if (atlas == AtlasNames::Game) return "boosters";
  Debug::LogError("{}: doesn't exist.", NameOf(atlas));
  return {};
}

const Picture* FindRewardPicture(std::string_view name) {
  for (const AtlasNames atlas : {AtlasNames::UI, AtlasNames::Game}) {
    if (const Picture* picture = Picture::Find(fmt::format("{}/{}", GetAtlas(atlas), name))) return picture;
  }
  return nullptr;
}

std::string BoosterPictureName(int slot) { return fmt::format("item_{:02}", slot + 1); }

void FitToWidth(Sprite& sprite, int width) {
  if (!sprite.picture) return sprite.MakePixelPerfect();
  const Vec2 natural = sprite.picture->size;
  sprite.size = Vec2(width, std::trunc(width * natural.y / natural.x));
}

}  // namespace velmorra
