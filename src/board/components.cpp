/*
 * Pairs the board's component classes with the strings they are registered under, and points the
 * ports of the floors below at the match manager found in a scene. The two functions share no
 * state: the first needs only a registry, the second a node tree that already holds its
 * components.
 */
#include "board/components.h"

#include "board/blockers/bottle_cage_panel.h"
#include "board/blockers/cake_panel.h"
#include "board/blockers/colored_panels.h"
#include "board/blockers/conveyer_belt_panel.h"
#include "board/blockers/jewel_tree_panel.h"
#include "board/blockers/layered_panels.h"
#include "board/blockers/marker_panels.h"
#include "board/blockers/panel_manager.h"
#include "board/display/border.h"
#include "board/display/gravity_displayer.h"
#include "board/goals/mission_manager.h"
#include "board/pieces/item_manager.h"
#include "board/pieces/normal_item.h"
#include "board/pieces/obstacle_items.h"
#include "board/turn/match_manager.h"

namespace velmorra {

// Each string repeats the C++ class name letter for letter, underscore included. The compiler does
// not tie the two together, so renaming a class leaves its string, and any lookup by that string,
// as it was.
void RegisterBoardComponents(ComponentRegistry& registry) {
  registry.Add<Board>("Board");
  registry.Add<MatchManager>("MatchManager");
  registry.Add<MissionManager>("MissionManager");
  registry.Add<ItemManager>("ItemManager");
  registry.Add<PanelManager>("PanelManager");
  registry.Add<Border>("Border");
  registry.Add<GravityDisplayer>("GravityDisplayer");

  registry.Add<NormalItem>("NormalItem");
  registry.Add<MysteryItem>("MysteryItem");
  registry.Add<DonutItem>("DonutItem");
  registry.Add<SpiralItem>("SpiralItem");
  registry.Add<FoodItem>("FoodItem");
  registry.Add<KeyItem>("KeyItem");
  registry.Add<TimeBombItem>("TimeBombItem");
  registry.Add<JellyBearItem>("JellyBearItem");
  registry.Add<ChameleonItem>("ChameleonItem");

  registry.Add<Panel>("Panel");
  registry.Add<DefaultPanel>("DefaultPanel");
  registry.Add<LollyCagePanel>("LollyCagePanel");
  registry.Add<IceCagePanel>("IceCagePanel");
  registry.Add<BottleCagePanel>("BottleCagePanel");
  registry.Add<BreadPanel>("BreadPanel");
  registry.Add<WaferPanel>("WaferPanel");
  registry.Add<JamPanel>("JamPanel");
  registry.Add<IceCreamPanel>("IceCreamPanel");
  registry.Add<IceCreamCreatorPanel>("IceCreamCreatorPanel");
  registry.Add<S_TreePanel>("S_TreePanel");
  registry.Add<CrackerPanel>("CrackerPanel");
  registry.Add<RingPanel>("RingPanel");
  registry.Add<CakePanel>("CakePanel");
  registry.Add<JewelTreePanel>("JewelTreePanel");
  registry.Add<CreatorPanel>("CreatorPanel");
  registry.Add<WarpPanel>("WarpPanel");
  registry.Add<ConveyerBeltPanel>("ConveyerBeltPanel");
}

// Both ports get the same pointer, so calls through either reach one object. A later call replaces
// both at once, which keeps them from pointing into different scenes.
void ConnectToBoard(Node& root) {
  MatchManager* match = root.GetInChildren<MatchManager>();
  corePorts.match = match;
  servicesPorts.play = match;
}

}  // namespace velmorra
