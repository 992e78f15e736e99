/*
 * Ties the stage's component classes to the text names under which a ComponentRegistry knows them.
 * It covers the match screen, the tutorial, the popups and the small helpers these use. It keeps
 * no state of its own; everything goes into the registry passed in.
 */
#include "stage/components.h"

#include "engine/scene/template.h"
#include "stage/popups/game_continue_pop.h"
#include "stage/popups/game_over_pop.h"
#include "stage/popups/game_result_pop.h"
#include "stage/popups/gameinfo_pop.h"
#include "stage/popups/item_buy_pop.h"
#include "stage/popups/mission_pop.h"
#include "stage/popups/pause_pop.h"
#include "stage/popups/result_relays.h"
#include "stage/popups/special_stage_bonus_pop.h"
#include "stage/popups/stage_popups.h"
#include "stage/screen/goal_item.h"
#include "stage/screen/text_helpers.h"
#include "stage/screen/ui_block.h"
#include "stage/screen/ui_three_match.h"
#include "stage/tutorial/tutorial_layer.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra {

// Each string repeats its class name letter for letter, odd spellings included. Renaming a class
// leaves its string as it was, so the two can drift apart without a compile error. MissionMenu
// needs its own entry beside MissionPop, which looks its layouts up as components.
void RegisterStageComponents(ComponentRegistry& registry) {
  registry.Add<UI_ThreeMatch>("UI_ThreeMatch");
  registry.Add<GoalItem>("GoalItem");
  registry.Add<UIBlock>("UIBlock");
  registry.Add<Anim_Text>("Anim_Text");
  registry.Add<AddUITextList>("AddUITextList");
  registry.Add<TutorialManager>("TutorialManager");
  registry.Add<TutorialLayer>("TutorialLayer");
  registry.Add<StagePopupOpener>("StagePopupOpener");
  registry.Add<MissionPop>("MissionPop");
  registry.Add<MissionMenu>("MissionMenu");
  registry.Add<GameinfoPop>("GameinfoPop");
  registry.Add<ItemBuyPop>("ItemBuyPop");
  registry.Add<PausePop>("PausePop");
  registry.Add<GameContinuePop>("GameContinuePop");
  registry.Add<GameOverPop>("GameOverPop");
  registry.Add<GameResultPop>("GameResultPop");
  registry.Add<ResultStarAni>("ResultStarAni");
  registry.Add<GoldPlueAni>("GoldPlueAni");
  registry.Add<SpecialStageBonusPop>("SpecialStageBonusPop");
}

}  // namespace velmorra
