/*
 * Gives several blockers one way to take a hit: `Brust` removes a layer, updates the sprite, lets
 * `OnLayerLost` react and then accepts the hit. The subclasses add their own effect and sound
 * there, and two of them also change the game: ice cream records the hit for its spreading step,
 * and the tree leaves a piece.
 */
#include "board/blockers/layered_panels.h"

#include "board/cells/board.h"
#include "board/pieces/item_manager.h"
#include "board/ports.h"
#include "core/sound/sound_manager.h"

namespace velmorra {

void LayeredPanel::Brust(Board* /*arroundRoot*/, HitAnswer complete) {
  SetSprite(--Defence);
  OnLayerLost(m_Board->GetBoardPos());
  complete(true, this);
}

void LollyCagePanel::OnLayerLost(Vec3 pos) {
  constexpr float kVolume = 0.5f;

  // From two layers, the first hit leaves 1 and plays effect 2; the second leaves 0 and plays
  // effect 1.
  boardPorts.effects->LollyCageEffect(pos, Defence > 0 ? 2 : 1);
  SoundManager::Instance->PlayEffect("cage_destroy", false, kVolume);
}

void IceCagePanel::OnLayerLost(Vec3 pos) {
  boardPorts.effects->IceCageEffect(pos, Defence);
  SoundManager::Instance->PlayEffect("ice_crush");
}

void BreadPanel::OnLayerLost(Vec3 pos) {
  boardPorts.effects->BreadEffect(pos, Defence);
  SoundManager::Instance->PlayEffect("bread_destroy");
}

void WaferPanel::OnLayerLost(Vec3 pos) {
  boardPorts.effects->WaferEffect(pos, Defence);
  SoundManager::Instance->PlayEffect("w_crush");
}

void IceCreamPanel::OnLayerLost(Vec3 pos) {
  boardPorts.effects->IceCreamEffect(pos, Defence);
  SoundManager::Instance->PlayEffect("icecream_removed");
  // Shared by all ice cream in the scene, so one hit block speaks for the rest.
  m_IceCreamBrust = true;
}

void S_TreePanel::OnLayerLost(Vec3 pos) {
  boardPorts.effects->S_TreeEffect(pos);
  SoundManager::Instance->PlayEffect("defense_destroy");
  if (Defence == 0) S_TreeItemCreate();
}

void S_TreePanel::S_TreeItemCreate() {
  using enum ItemType;
  // In the order of `S_TreeItemType`.
  constexpr ItemType kFruits[] = {Normal,    Line_X,   Line_Y,  Line_C,    Bomb,     Rainbow, Donut, Spiral,
                                  JellyBear, TimeBomb, Mystery, Chameleon, JellyMon, Ghost,   Key};
  // Checks only the count: a new fruit without an entry stops the build, but a changed order does
  // not.
  static_assert(std::size(kFruits) == static_cast<size_t>(S_TreeItemType::Last));

  const S_TreeItemType drawn = ItemManager::Instance->m_S_TreeData.Draw(m_Board->m_CSD->S_Tree_SettingType);
  // A draw with the value 4, for example, gives a `Bomb`.
  const ItemType fruit = kFruits[static_cast<size_t>(drawn)];
  m_Board->GenItem(fruit, HasColor(fruit) ? ColorType::Rnd : ColorType::None);
}

}  // namespace velmorra
