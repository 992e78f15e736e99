/*
 * Fills a registry with the shell's components, pairing each type with the name by which a
 * template asks for it. One function makes all the entries, grouped by the folders the headers
 * come from. It has to run before a template that uses one of these names is built, and the
 * strings, unlike the type names, are what the templates depend on.
 */
#include "shell/components.h"

#include "engine/scene/template.h"
#include "shell/display/arched_text.h"
#include "shell/display/button_ani_manager.h"
#include "shell/display/cloud.h"
#include "shell/display/motion_path.h"
#include "shell/display/small_behaviours.h"
#include "shell/display/title_text_anim.h"
#include "shell/display/ui_mask.h"
#include "shell/language/language_pop.h"
#include "shell/language/localization.h"
#include "shell/map/gold_box.h"
#include "shell/map/menu_manager.h"
#include "shell/map/row_scenery.h"
#include "shell/map/stage_item.h"
#include "shell/map/stage_item_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/options/option_pop.h"
#include "shell/options/social_popups.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/game_quit_pop.h"
#include "shell/popups/message_popups.h"
#include "shell/popups/pop_ani.h"
#include "shell/rewards/daily_gift_pop.h"
#include "shell/rewards/free_coin_button.h"
#include "shell/rewards/gold_counter.h"
#include "shell/rewards/gold_flight.h"
#include "shell/rewards/reward_box.h"
#include "shell/shop/offers.h"
#include "shell/shop/shop_pop.h"
#include "shell/shop/shop_rows.h"
#include "shell/timers/time_manager.h"

namespace velmorra {

// A template tells a component from a field by its capital letter, so three names gain one here.
void RegisterShellComponents(ComponentRegistry& registry) {
  // A new component needs its header above and an entry here. Renaming a type leaves templates
  // working as long as its string stays the same; changing the string means changing the templates
  // too.
  registry.Add<ArchedText>("ArchedText");
  registry.Add<Text_Ani>("Text_Ani");
  registry.Add<ButtonAniManager>("ButtonAniManager");
  registry.Add<Cloud>("Cloud");
  registry.Add<MotionPath>("MotionPath");
  // This one has a field that points to a MotionPath, so templates that use it need both names
  // registered.
  registry.Add<FollowMotionPath>("FollowMotionPath");
  registry.Add<Follow>("Follow");
  registry.Add<Rotate>("Rotate");
  registry.Add<PlayAni>("PlayAni");
  registry.Add<ScaleAni>("ScaleAni");
  registry.Add<ObjectControl>("ObjectControl");
  registry.Add<WorldObjectAnimation>("WorldObjectAnimation");
  registry.Add<TitleTextAnim>("TitleTextAnim");
  // Under its own name, with a small first letter, this type would be read as a field.
  registry.Add<spriteAlpha>("SpriteAlpha");
  registry.Add<UIMask>("UIMask");

  registry.Add<LanguagePop>("LanguagePop");
  registry.Add<FontManager>("FontManager");
  registry.Add<TextLocalization>("TextLocalization");

  registry.Add<GoldBox>("GoldBox");
  registry.Add<OpenGoldBox>("OpenGoldBox");
  registry.Add<Special_Gift>("Special_Gift");
  registry.Add<MenuManager>("MenuManager");
  registry.Add<RowScenery>("RowScenery");
  registry.Add<StageItem>("StageItem");
  // The string repeats the type's spelling, and templates must use it as it stands.
  registry.Add<StageItemLien>("StageItemLien");
  registry.Add<StageItemManager>("StageItemManager");
  // This and the next entry are different types with similar names. Swapping them in a template
  // still finds a registered component, but the wrong one.
  registry.Add<UI_WorldMap>("UI_WorldMap");
  registry.Add<WorldMapUI>("WorldMapUI");
  registry.Add<AddItemsAni>("AddItemsAni");

  registry.Add<OptionPop>("OptionPop");
  // Only the first letter differs from the type's name; the p inside stays small, so "OptionPopup"
  // is not a registered name.
  registry.Add<optionpopup>("Optionpopup");
  registry.Add<Game_Center>("Game_Center");
  registry.Add<Rate>("Rate");
  registry.Add<SharePop>("SharePop");

  registry.Add<DialogManager>("DialogManager");
  registry.Add<GameQuitPop>("GameQuitPop");
  registry.Add<OneButtonPopup>("OneButtonPopup");
  registry.Add<TwoButtonPopup>("TwoButtonPopup");
  registry.Add<NoticePop>("NoticePop");
  registry.Add<NormalPop>("NormalPop");
  registry.Add<Parent_Pop>("Parent_Pop");
  registry.Add<Child_Pop>("Child_Pop");
  registry.Add<Banner_Pop>("Banner_Pop");

  registry.Add<DailyGiftPop>("DailyGiftPop");
  registry.Add<DailyGifSlot>("DailyGifSlot");
  registry.Add<FreeCoinButton>("FreeCoinButton");
  registry.Add<GoldCounter>("GoldCounter");
  // Again just the first letter is raised, and the rest stays in small letters.
  registry.Add<dailyrewardgoldani>("Dailyrewardgoldani");
  registry.Add<RewardBox>("RewardBox");

  registry.Add<AD_Free>("AD_Free");
  registry.Add<Specialitem>("Specialitem");
  registry.Add<InappPop>("InappPop");
  registry.Add<ShopPop>("ShopPop");
  registry.Add<ShopItem>("ShopItem");
  registry.Add<Restore>("Restore");

  registry.Add<TimeManager>("TimeManager");
}

}  // namespace velmorra
