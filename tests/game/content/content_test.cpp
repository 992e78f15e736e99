/*
 * Compares the game's content with the code that asks for it: templates, child names, sprites,
 * sounds and texts. One side comes from the resource folders and the expanded templates; the other
 * from regular expressions run over the source, or from names worked out by the game's own
 * functions. Searches of the code go through InCode, which fails when a pattern finds nothing, so
 * a test cannot pass merely because the code has changed its form. The fixture boots the game
 * before each test.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

#include "core/base/parse.h"
#include "desktop/stand_ins/ads/tip_card.h"
#include "engine/data/resources.h"
#include "engine/draw/picture.h"
#include "engine/engine.h"
#include "engine/motion/clip.h"
#include "engine/scene/template.h"
#include "engine/scene/template_expansion.h"
#include "engine/ui/label.h"
#include "game/content/source_text.h"
#include "garden/rows/potted_plant.h"
#include "services/sdk/catalogue.h"
#include "shell/language/localization.h"
#include "shell/map/lands.h"
#include "shell/map/row_scenery.h"
#include "shell/rewards/free_coin.h"
#include "shell/rewards/reward_pictures.h"
#include "shell/shortcuts.h"
#include "stage/screen/goal_item.h"
#include "stage/screen/ui_three_match.h"
#include "stage/tutorial/tutorial_info.h"
#include "support/game/game_fixture.h"

namespace velmorra {
namespace {

using Names = std::set<std::string, std::less<>>;

// Catches the empty string as well, which is why the clip test erases "" from its names.
constexpr auto kLiteral = R"re("([^"]*)")re";

/// Leaves out the parts that only stand inside another template.
Names WholeTemplates() {
  Names paths, parts;
  for (const auto folder : {"Scenes", "UI", "Board", "Effects", "Stage", "Garden", "Editor"}) {
    for (const std::string& path : Resources::List(folder)) {
      // Keeps only what is stored as JSON, as the folders may list other resources too.
      if (Resources::Locate(path + ".json")) paths.insert(path);
    }
  }
  for (const std::string& path : paths) {
    // The pattern stops at '$', so a "use" whose path holds a parameter names no part here.
    for (const std::string& part : Catches(Resources::Require(path), R"re("use": "([^"$]*)")re")) {
      parts.insert(part);
    }
  }
  // A popup is whole even where another is made from it.
  for (const DialogIds id : ValuesOf<DialogIds>()) parts.erase(fmt::format("UI/{}", NameOf(id)));
  // Waits until every template has been searched, because a part may be listed before the template
  // that uses it.
  std::erase_if(paths, [&](const std::string& path) { return parts.contains(path); });
  return paths;
}

/// Visits each member of each object of those templates, at any depth.
void ForEachMember(const std::function<void(const std::string& key, const Json& value)>& visit) {
  // A std::function, since the lambda has to call itself. For an array, items() gives the
  // positions "0", "1" and so on as keys, so visitors must pick out the keys they know.
  const std::function<void(const Json&)> descend = [&](const Json& json) {
    for (const auto& [key, value] : json.items()) {
      visit(key, value);
      if (value.is_structured()) descend(value);
    }
  };
  for (const std::string& path : WholeTemplates()) {
    SCOPED_TRACE(path);
    // Expansion puts the used parts in place, so those that WholeTemplates leaves out are still
    // visited inside their users.
    descend(ExpandTemplate(Resources::Require(path), path));
  }
}

/// Code that asks the engine for content that is missing logs an error or throws, and either fails the test.
class ContentTest : public GameTest {
 protected:
  ContentTest() { Play("boot"); }

  /// A search that finds nothing has gone out of date.
  static std::vector<Mention> InCode(const std::string& pattern) {
    std::vector<Mention> mentions = MentionsInCode(pattern);
    EXPECT_FALSE(mentions.empty()) << pattern;
    return mentions;
  }

  // Checks a run of consecutive texts: first 5 and count 3 ask for 5, 6 and 7.
  static void ExpectTexts(int first, int count = 1) {
    for (int index = first; index < first + count; ++index) EXPECT_TRUE(Tables().HasText(index)) << index;
  }
};

TEST_F(ContentTest, EveryTemplateAndControllerLoads) {
  Node& canvas = driver.engine().root().Child("PopupCanvas");
  for (const std::string& path : WholeTemplates()) {
    // Reading the fields finds the pictures, and the creation notices find the children. A scene gets its
    // notices when the game enters it.
    if (path.starts_with("Scenes/")) {
      Template::Load(path).Prototype();
    } else {
      Template::Load(path).InstantiateHidden(&canvas);
    }
  }
  for (const std::string& path : Resources::List("Animations")) Resources::Load<AnimatorController>(path);
  // The last character must be a letter, digit or underscore, so a literal such as "UI/", to which
  // code adds a name, is passed over.
  for (const Mention& path : InCode(R"re("((?:UI|Data|Font|Animations)/[\w/]*\w)")re")) {
    // A path may name one resource or a folder, and a folder must hold something.
    EXPECT_TRUE(Resources::Locate(path.text) || !Resources::List(path.text).empty()) << path.text;
  }
  Play("editor 1");
}

// The tour sees only the texts that come up while it plays.
TEST_F(ContentTest, EveryFixedTextFitsItsBoxInEveryLanguage) {
  Node& root = driver.engine().root();
  for (const std::string& path : WholeTemplates()) {
    if (!path.starts_with("Scenes/")) Template::Load(path).InstantiateHidden(&root.Child("PopupCanvas"));
  }
  using enum TableDataManager::Language;
  for (const auto language : {KO, EN, JA, ZH_TW, ZH_CN, RU, DE, FR}) {
    Tables().UseLanguage(language);
    // The nodes were made before the language changed, so fonts and texts are both set anew for
    // each language, the font first, before the text is judged.
    for (FontManager* font : root.GetAllInChildren<FontManager>()) font->FontSetting();
    for (TextLocalization* text : root.GetAllInChildren<TextLocalization>()) {
      text->Refresh();
      EXPECT_EQ(text->Text->Flaw(), "") << text->node().Path() << ": " << text->Text->Text();
    }
  }
}

TEST_F(ContentTest, EveryChildThatCodeNamesIsInATemplate) {
  Names objects;
  ForEachMember([&](const std::string& key, const Json& value) {
    if (key == "name" && value.is_string()) objects.insert(value.get<std::string>());
  });
  // Matches the literal in Child("...") or Child<T>("...") and the second argument of OnClick. It
  // must be followed by a comma or bracket, so a name pieced together with + is left out.
  for (const Mention& path : InCode(R"re((?:\bChild(?:<\w+>)?\(|OnClick\([^,()]*, )"([^"]+)"[,)])re")) {
    for (const std::string_view name : Split(path.text, '/')) {
      // Looks at each step of the path by itself: any template may hold the name, and whether one
      // object really lies within the other is not checked.
      EXPECT_TRUE(name == "." || objects.contains(name)) << path.place << ": " << path.text;
    }
  }
}

TEST_F(ContentTest, EverySpriteThatCodeNamesExists) {
  std::string anyAtlas;
  Names bareNames;
  for (const std::string& path : Resources::List("Atlas")) {
    if (!Resources::Locate(path + ".json")) continue;
    // Builds the alternatives for the search below: "Atlas/goals" and "Atlas/garden" would give
    // "goals|garden".
    anyAtlas += (anyAtlas.empty() ? "" : "|") + path.substr(path.find('/') + 1);
    const Json atlas = ParseJson(Resources::Require(path), path);
    for (const auto& sprite : atlas["sprites"].items()) bareNames.insert(sprite.key());
  }
  for (const Mention& name : InCode("\"((?:" + anyAtlas + ")/[\\w ]+)\"")) {
    EXPECT_TRUE(Picture::Find(name.text)) << name.place << ": " << name.text;
  }
  // Takes only calls without a slash or brace, which leaves out names with an atlas, searched
  // above, and format patterns. Such a call does not say which atlas it means, so a sprite of that
  // name in any of them will do.
  for (const Mention& call : InCode(R"re(SetPicture\(([^;{/]*)\);)re")) {
    for (const std::string& name : Catches(call.text, kLiteral)) {
      EXPECT_TRUE(bareNames.contains(name)) << call.place << ": " << name;
    }
  }
}

TEST_F(ContentTest, EverySpriteThatIsWorkedOutExists) {
  for (const MissionKind kind : ValuesOf<MissionKind>()) {
    // The result is dropped: a missing picture shows itself by the error that Get logs or throws.
    if (kind != MissionKind::None)
      Picture::Get(fmt::format("goals/{}", GoalItem::GetMissionSpriteName(kind)));
  }
  for (const MyGardenPlantData& plant : Tables().gardenPlantDatas) {
    for (const int size : {1, 2, 3}) Picture::Get(PottedPlant::PictureName(plant, size));
  }
  for (const PotType pot : ValuesOf<PotType>()) Picture::Get(fmt::format("garden/{}", NameOf(pot)));
  for (const Tip& tip : Resources::Load<std::vector<Tip>>("Data/Tips")) EXPECT_TRUE(tip.picture);

  constexpr int kStages = 300;
  auto& scenery = Template::Load("UI/Map/Scenery").InstantiateHidden(nullptr).Require<RowScenery>();
  for (int row = 0; row < kStages / kStagesPerRow; ++row) {
    scenery.ShowRow(row);
    // Stages count from 1, so the first stage of row 0 is 1 and that of row 1 is kStagesPerRow +
    // 1.
    Picture::Get(fmt::format("backdrops/{}", LandOfStage(row * kStagesPerRow + 1)));
  }

  // A set, because many prizes share a picture and each name needs one look.
  Names rewards;
  for (const FreeBox& prize : Tables().m_FreeBoxlist) rewards.insert(prize.kind);
  for (const DailyGift& gift : Tables().m_DailyGifts) rewards.insert({gift.name1, gift.name2});
  for (const FreeReward& reward : Tables().m_FreeRewardlist) rewards.insert(PictureNameOf(reward));
  for (const Packageitem& package : Tables().m_packageitem) {
    // Index 0 asks for "step1" and "gold_03".
    rewards.insert({fmt::format("step{}", package.index + 1), fmt::format("gold_0{}", package.index + 3)});
  }
  for (const ItemType piece : ValuesOf<ItemType>()) {
    for (int color = 1; color <= MatchDefine::MaxColor; ++color) {
      // Tries every piece in every colour, whether or not the game makes that pair.
      rewards.insert(UI_ThreeMatch::GetItemTypeToSpritName(piece, static_cast<ColorType>(color)));
    }
  }
  // Pairs and prizes without a picture name must not be looked up.
  rewards.erase("");
  for (const std::string& name : rewards) EXPECT_TRUE(FindRewardPicture(name)) << name;
}

TEST_F(ContentTest, TheClipsAreThoseThatCodeNames) {
  const auto& clips = SoundManager::Instance->Dic_Sound;
  Names named = {"star1", "star2", "star3"};
  // One outer group holds both alternatives, since only the first group is kept: the arguments of
  // a sound call, or the whole initialiser of a list of sounds. The names are then picked out of
  // that text.
  constexpr auto kCallsAndLists =
      R"re(((?:PlayEffect|PlaySound|PlayBGM|StopEffect|RainbowChangeEffectArrived)\([^;{]*\);)re"
      R"re(|(?:Sounds|Voices|Shape kShapes)\[\] = [^;]*))re";
  for (const Mention& statement : InCode(kCallsAndLists)) {
    for (const std::string& clip : Catches(statement.text, kLiteral)) named.insert(clip);
  }
  named.erase("");
  // Has to come before all other literals join `named` below, or every string in the code would be
  // expected to be a clip.
  for (const std::string& clip : named) EXPECT_TRUE(clips.contains(clip)) << clip;

  // A name that reaches the sound manager in some other way is misspelt if its clip is never mentioned.
  for (const Mention& literal : InCode(kLiteral)) named.insert(literal.text);
  for (const auto& [clip, sound] : clips) EXPECT_TRUE(named.contains(clip)) << clip;
}

TEST_F(ContentTest, EveryTextThatIsAskedForExists) {
  ForEachMember([](const std::string& key, const Json& value) {
    if (key == "TableText") ExpectTexts(value.value("index", 0));
    // Only a "TextIndex" may be negative and ask for no text; the other keys must always name one.
    if ((key == "TextIndex" && value >= 0) || key.ends_with("TextIdx") || key == "textTableIndex") {
      ExpectTexts(value.get<int>());
    }
  });
  for (const TutorialInfo& page : LoadTutorialPages()) ExpectTexts(page.m_TextTableIndex);
  for (const Tip& tip : Resources::Load<std::vector<Tip>>("Data/Tips")) {
    ExpectTexts(tip.headline);
    ExpectTexts(tip.body);
  }
  EXPECT_FALSE(AllAchievements().empty());

  constexpr auto kIndexes =
      R"re((?:Localized\(|(?:Texts?|TextIdx|(?:Title|Notice)Index|\.title|\.notice)(?:\[\])? = \{?))re"
      R"re((\d+(?:, \d+)*))re";
  for (const Mention& list : InCode(kIndexes)) {
    SCOPED_TRACE(list.place);
    // One mention can hold a whole list: "12, 13, 14" is split here into three texts.
    for (const std::string& index : Catches(list.text, R"((\d+))")) ExpectTexts(std::stoi(index));
  }

  // Constants that give the first of several consecutive texts, with the length of the run. Were
  // kHour 40, texts 40 to 43 would have to exist. A renamed constant fails in InCode.
  const std::tuple<const char*, int> runs[] = {
      {"kFirstPageText", 5},
      {"kFirstName", GameData::kBoosterCount},
      {"kFirstDescription", GameData::kBoosterCount},
      {"kFirstAimingHint", GameData::kBoosterCount},
      {"kHour", 4},
      {"kFirstPlantNameText", std::ssize(Tables().gardenPlantDatas)}};
  for (const auto& [constant, count] : runs) {
    for (const Mention& first : InCode(constant + std::string(R"( = (\d+))"))) {
      ExpectTexts(std::stoi(first.text), count);
    }
  }
}

}  // namespace
}  // namespace velmorra
