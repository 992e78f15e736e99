/*
 * Makes the special pieces, their effects and the two managers known to the engine, and links the
 * managers to the board. RegisterSpecialsComponents enters the types in the registry under string
 * names. ConnectBoardToSpecials then looks through a node tree and stores the managers it finds in
 * boardPorts, so the tree must already contain them when it is called.
 */
#include "specials/components.h"

#include "specials/abilities/ability_manager.h"
#include "specials/effects/bonus_time_character.h"
#include "specials/effects/effect_manager.h"
#include "specials/effects/item_effect.h"
#include "specials/effects/line_effect.h"
#include "specials/effects/particle_manager.h"
#include "specials/effects/spark_effects.h"
#include "specials/effects/travel_effects.h"
#include "specials/effects/twin_line_effect.h"
#include "specials/pieces/bomb_items.h"
#include "specials/pieces/butterfly_item.h"
#include "specials/pieces/ghost_item.h"
#include "specials/pieces/jelly_mon.h"
#include "specials/pieces/line_items.h"
#include "specials/pieces/rainbow_item.h"

namespace velmorra {

// The strings are separate from the C++ type names, so renaming a class does not rename its
// component. A new special component has to be added here to be registered with the others.
void RegisterSpecialsComponents(ComponentRegistry& registry) {
  registry.Add<AbilityManager>("AbilityManager");
  registry.Add<EffectManager>("EffectManager");

  registry.Add<LineXItem>("LineXItem");
  registry.Add<LineYItem>("LineYItem");
  registry.Add<LineCItem>("LineCItem");
  registry.Add<BombItem>("BombItem");
  registry.Add<BonusBombItem>("BonusBombItem");
  registry.Add<BonusCrossItem>("BonusCrossItem");
  registry.Add<RainbowItem>("RainbowItem");
  registry.Add<ButterFlyItem>("ButterFlyItem");
  registry.Add<GhostItem>("GhostItem");
  registry.Add<JellyMon>("JellyMon");

  registry.Add<ParticleManager>("ParticleManager");
  registry.Add<ItemEffect>("ItemEffect");
  registry.Add<LineEffect>("LineEffect");
  registry.Add<TwinLineEffect>("TwinLineEffect");
  registry.Add<RainbowConvertEffect>("RainbowConvertEffect");
  registry.Add<RainbowMoveEffect>("RainbowMoveEffect");
  registry.Add<RainbowEffect>("RainbowEffect");
  registry.Add<GhostEffect>("GhostEffect");
  registry.Add<SignEffect>("SignEffect");
  registry.Add<FollowEffect>("FollowEffect");
  registry.Add<BonusTime_GretelCelebrating>("BonusTime_GretelCelebrating");
}

// The search runs once per call. Managers added to the tree later are not picked up until the next
// call, which replaces both ports.
void ConnectBoardToSpecials(Node& root) {
  boardPorts.effects = root.GetInChildren<EffectManager>();
  boardPorts.abilities = root.GetInChildren<AbilityManager>();
}

}  // namespace velmorra
