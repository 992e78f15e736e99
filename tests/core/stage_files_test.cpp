/*
 * Checks the reading, checking and saving of stage files and of the weight tables for random
 * items. SaveStage writes a stage into a lettered set, and a file in set A then takes the place of
 * the shipped stage. LoadStage serves the game and refuses a stage that breaks a rule, with one
 * error that names the file and the field. ReadStage serves the editor: it also returns unfinished
 * stages and tells a missing file from an unreadable one. The weight tables need InitTotal before
 * anything is drawn from them.
 */
#include <filesystem>
#include <set>

#include "core/data/data_manager.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Status = StageReading::Status;
using StageFilesTest = CoreTest;

// A default Stage is refused because it has no colour to appear, so this is the least change that
// makes one loadable.
Stage Playable() {
  Stage stage;
  stage.appearColor = {true, true, true};
  return stage;
}

// Returns the text instead of saving it, so a case can hold a stage with one broken rule.
std::string Spoiled(void (*spoil)(Stage&)) {
  Stage stage = Playable();
  spoil(stage);
  return ToJson(stage);
}

TEST_F(StageFilesTest, AStageSavedInSetATakesTheShippedOnesPlace) {
  Stage edit = Playable();
  edit.limit_Move = 77;
  // Does not fit 32 bits, so the score has to be carried as a wider number; the cleared
  // KeySpawnLineY below must come back empty.
  edit.scoreStar3 = 5'000'000'000;
  edit.KeySpawnLineY.reset();
  // Index 80 is the last cell of the board. The extra data of a panel is a JSON text inside the
  // JSON, which must survive being quoted.
  edit.panels[80].listinfo = {{PanelType::Default_Full, -1},
                              {PanelType::ConveyerBelt, 0, 0, ToJson(ConveyerBeltInfo{.WaropIndex = 2})}};

  ASSERT_EQ(DataManager::SaveStage(1, edit, 1), std::nullopt);
  // Set B is seen by ReadStage alone; LoadStage still gives another stage until the edit is saved
  // in set A.
  EXPECT_NE(DataManager::LoadStage(1, 1).value(), edit);
  EXPECT_EQ(DataManager::ReadStage(1, 1).stage, edit);
  EXPECT_THAT(JFileMgr::File_Read_String(host.PlayerFolder() + "\\Assets\\Data/Stage/B/1.txt"),
              AllOf(testing::StartsWith(R"({"DropDirs":[],"isUseGravity":false,"panels":[{"listinfo":[]},)"),
                    HasSubstr(R"({"paneltype":"Default_Full","defence":-1,"value":0,"addData":null})"),
                    HasSubstr(R"("KeySpawnLineY":null,"appearColor":[true,)")));

  ASSERT_EQ(DataManager::SaveStage(1, edit, 0), std::nullopt);
  EXPECT_EQ(DataManager::LoadStage(1), edit);
}

TEST_F(StageFilesTest, ABadStageGivesOneErrorThatNamesFileAndField) {
  // An empty field name matches any error, so the first three cases check the file name alone. The
  // 100,000 open brackets must end in an error, not exhaust the stack.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"limit_Move\":", ""},
      {"[]", ""},
      {std::string(100'000, '['), ""},
      {R"({"limit_Move":1e30})", "limit_Move"},
      {R"({"items":["Normal"]})", "items"},
      {R"({"panels":null})", "panels"},
      {R"({"missionInfo":[{"kind":"Pink"}]})", "kind"},
      {"{}", "appearColor"},
      {Spoiled([](Stage& s) { s.appearColor[0] = false; }), "appearColor"},
      {Spoiled([](Stage& s) { s.limit_Move = 1'000'000; }), "limit_Move"},
      {Spoiled([](Stage& s) { s.focus = {81}; }), "focus"},
      {Spoiled([](Stage& s) { s.items[3] = ItemType::CondItem_Last; }), "items[3]"},
      {Spoiled([](Stage& s) { s.missionInfo.resize(5); }), "missionInfo"},
      {Spoiled([](Stage& s) { s.isUseGravity = true; }), "DropDirs"},
      {Spoiled([](Stage& s) { s.isUseGravity = true, s.CreateGravity(), s.DropDirs[4] = {}; }),
       "DropDirs[4]"},
      {Spoiled([](Stage& s) { s.isUseGravity = true, s.CreateGravity(), s.foodSpawnLineY.reset(); }),
       "foodSpawnLineY"},
      {Spoiled([](Stage& s) {
         // The inner text is not valid JSON, so the error has to give the path down to addData.
         s.panels[2].listinfo = {{PanelType::ConveyerBelt, 0, 0, "{"}};
       }),
       "panels[2].listinfo[0].addData"},
      {Spoiled([](Stage& s) { s.panels[8].listinfo = {{PanelType::Cake_A}}; }), "panels[8]"},
      {Spoiled([](Stage& s) { s.panels[4].listinfo = {{PanelType::JewelTree_D}}; }), "panels[4]"},
  };
  for (const auto& [text, field] : cases) {
    // Each round replaces the same stage 9000, so nothing read earlier may be kept.
    AddResource("Data/Stage/9000.txt", text);
    EXPECT_FALSE(DataManager::LoadStage(9000)) << field;
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Stage/9000"), HasSubstr(field))));
  }
  EXPECT_FALSE(DataManager::LoadStage(9001));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stage/9001")));
}

TEST_F(StageFilesTest, ReadingForTheEditorTellsMissingFromUnreadable) {
  EXPECT_EQ(DataManager::ReadStage(9000, 0).status, Status::Missing);

  // Has no appearColor, which LoadStage would refuse, yet ReadStage returns it so that work on it
  // can go on.
  Stage unfinished;
  unfinished.CreateGravity();
  unfinished.DropDirs[0] = {DROP_DIR::List};
  ASSERT_FALSE(DataManager::SaveStage(1, unfinished, 0));
  // A List entry saved alone comes back with U in front of it.
  EXPECT_THAT(DataManager::ReadStage(1, 0).stage.value().DropDirs[0],
              ElementsAre(DROP_DIR::U, DROP_DIR::List));

  JFileMgr::File_Create_String(DataManager::StagePath(1, 0), "{");
  EXPECT_EQ(DataManager::ReadStage(1, 0).status, Status::Unreadable);
}

TEST_F(StageFilesTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
  ASSERT_FALSE(DataManager::SaveStage(5, Playable(), 0));
  // The save goes to a .part file first. The link sends that to /dev/full, where writing fails as
  // on a full disk, so the old 5.txt is not touched.
  std::filesystem::create_symlink("/dev/full", DataManager::StagePath(5, 0) + ".part");
  EXPECT_THAT(DataManager::SaveStage(5, Stage(), 0), testing::Optional(HasSubstr("A/5.txt")));
  EXPECT_EQ(DataManager::LoadStage(5), Playable());
  // -18 names no set, so an error text comes back.
  EXPECT_TRUE(DataManager::SaveStage(5, Stage(), -18));
}

TEST_F(StageFilesTest, DrawsOnlyOutcomesWithWeight) {
  using enum MysteryItemType;
  MysteryData table;
  table.List_Prob[1][int(Normal_Lolly)] = 7;
  table.List_Prob[1][int(Chameleon)] = 3;
  // The totals are made from the weights, so this must come after the weights are set and before
  // the first draw.
  table.InitTotal();
  const auto draws = [&](MysterySettingType row, bool onlyItem) {
    std::multiset<MysteryItemType> drawn;
    for (int i = 0; i < 1000; ++i) drawn.insert(table.Draw(row, onlyItem));
    return drawn;
  };
  // This row has no weights at all, and the draw falls back to Normal.
  EXPECT_EQ(draws(MysterySettingType::Mystery_Basic, false).count(Normal), 1000);
  // With onlyItem the lolly does not count, so the Chameleon is the one outcome left.
  EXPECT_EQ(draws(MysterySettingType::Mystery_Easy, true).count(Chameleon), 1000);
  const auto mixed = draws(MysterySettingType::Mystery_Easy, false);
  // 7 of 10 parts make 700 of 1000 draws; 60 is about four standard deviations, so chance alone
  // hardly fails this.
  EXPECT_NEAR(mixed.count(Normal_Lolly), 700, 60);
  EXPECT_EQ(mixed.count(Normal), 0);
}

TEST_F(StageFilesTest, TheShippedWeightsFillEveryRowAndBadOnesAreRefused) {
  MysteryData mystery = DataManager::LoadMysteryData().value();
  S_TreeData tree = DataManager::LoadSTreeData().value();
  mystery.InitTotal();
  tree.InitTotal();
  EXPECT_THAT(mystery.totalonlyItem, AllOf(testing::SizeIs(10), testing::Each(testing::Gt(0))));
  EXPECT_THAT(tree.total, AllOf(testing::SizeIs(5), testing::Each(testing::Gt(0))));

  // The two weights add up to one more than an int can hold.
  AddResource("Data/Stage/Item/S_TreeData.txt", R"({"List_Prob":[[2147483647,1]]})");
  EXPECT_FALSE(DataManager::LoadSTreeData());
  EXPECT_THAT(TakeErrors(), ElementsAre("S_TreeData.txt 파일이 존재하지 않습니다."));
}

}  // namespace
}  // namespace velmorra
