#pragma once

#include <string>

#include "engine/base/enum.h"

namespace velmorra {

class Sprite;
struct Picture;

/// The atlases that hold the pictures of rewards, which tables and popups name without their atlas.
VELMORRA_ENUM(AtlasNames, UI, Game, Max);

/// Null when that atlas lacks it.
const Picture* FindRewardPicture(AtlasNames atlas, std::string_view name);
/// Null when no reward atlas has it.
const Picture* FindRewardPicture(std::string_view name);
/// "item_01" for slot 0, and so on.
std::string BoosterPictureName(int slot);
/// Sizes a sprite to that width and the whole height that keeps its picture's shape.
void FitToWidth(Sprite& sprite, int width);

}  // namespace velmorra
