/*
 * Takes stages through the editor and back to disk, and checks that nothing is lost on the way.
 * Some tests save what was just loaded, some first make the cells write their own contents back,
 * and some edit one cell and compare the rest. The others cover files that are missing, malformed
 * or cannot be written, and stages that can be saved but not played. Results are mostly read from
 * the file, since the editor's memory would not reveal a faulty save.
 */
#include <filesystem>

#include "core/data/data_manager.h"
#include "editor/cells/eboard.h"
#include "engine/ui/label.h"
#include "engine/ui/survey.h"
#include "game/editor/editor_fixture.h"
#include "support/board/drawn_stage.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Builds a stage with many different layers, pieces, arrows and non-default fields, so that a
// value dropped in saving shows up as a difference.
Stage EveryFeature() {
  Stage stage = DrawStage(R"(
    feeder    mkfood    mkspiral  mkbomb    mkkey     mkkeyfood _         r         ?
    r-        g|        bx        y*        pf        oB        rT        gM        bC
    yJ        pK        @         G         D         S         1         6+exit    .
    ?+lolly2  ?+ice3    ?+bottle1 bread5    cream2    cracker7  tree4     ring2     wall
    source    ?+wafer3  ?+jam     ?+magic   ?+den     ?+warpin4 ?+warpout4 ?+wafer1+ice1+exit ?
    cakeA3    cakeB3    jewelA    jewelB    ?+fromL   ?+fromUL  ?+fromD+list ?+fromR ?
    cakeC3    cakeD3    jewelC    jewelD    ?+beltSLR ?+beltMLB ?         ?         ?
    ?         ?         ?         ?         ?         ?+beltETR ?         ?         ?)");
  stage.focus = {17, 8};
  stage.KeySpawnLine[4] = stage.MysterySpawnLine[8] = true;
  (*stage.DonutSpawnLineY)[2] = false;
  stage.limit_Move = 23;
  stage.scoreStar1 = 100;
  stage.scoreStar2 = 2000;
  // This score does not fit in 32 bits, so a narrower type on the way to the file or back would
  // change it.
  stage.scoreStar3 = 30'000'000'000;
  stage.Key_Interval = 3;
  stage.JewelTreeItem[2] = ItemType::Bomb;
  SetGoals(stage, {{MissionType::OrderN, MissionKind::Red, 12}, {MissionType::Wafer, MissionKind::Wafer, 4}});
  return stage;
}

TEST_F(EditorTest, OpeningAndSavingChangesNothing) {
  const Stage stage = EveryFeature();
  Open(stage);
  // With the file gone, the comparison can succeed only if Save writes it again.
  std::filesystem::remove(File());
  Save();
  EXPECT_EQ(JFileMgr::File_Read_String(File()), ToJson(stage));

  // The cells show all of it: they can write it back.
  for (EBoard* cell : EditorManager::Instance->m_ListEBoard) cell->SaveCopyData();
  const Stage rewritten = Save();
  for (int i = 0; i < MatchDefine::MaxCell; ++i) {
    // Cell also names the piece, which means nothing where a cell can hold none. The layers of the
    // skipped cells are still compared below, with all panels.
    if (!EditorManager::Instance->GetEBoard(i)->CheckPossbleItem()) continue;
    EXPECT_EQ(Cell(rewritten, i), Cell(stage, i));
  }
  EXPECT_EQ(rewritten.panels, stage.panels);
  EXPECT_EQ(rewritten.DropDirs, stage.DropDirs);
  for (const Label* label : LabelsOnScreen()) EXPECT_EQ(label->Flaw(), "") << label->Text();
}

/// Without gravity, a stage's arrows and spawn rows are not read.
Stage AsPlayed(Stage stage) {
  if (stage.isUseGravity) return stage;
  stage.CreateGravity();
  // These rows are emptied so that leftovers in a stage without gravity do not count as a
  // difference. Both sides of a comparison must pass through here.
  stage.defaultSpawnLineY = stage.foodSpawnLineY = stage.SpiralSpawnLineY = stage.DonutSpawnLineY =
      stage.TimeBombSpawnLineY = stage.MysterySpawnLineY = stage.ChameleonSpawnLineY =
          stage.KeySpawnLineY = {};
  return stage;
}

TEST_F(EditorTest, EveryShippedStageSurvivesSavingAndTheRewritingOfItsCells) {
  Launch();
  EditorManager& editor = *EditorManager::Instance;
  // Saves and reads the stage back from disk, so a failed write and a changed value both show.
  const auto saved = [&] {
    EXPECT_TRUE(editor.SaveStage());
    return AsPlayed(DataManager::LoadStage(editor.m_Stage).value());
  };
  // The editor's own stage number is the loop counter, because LoadStage takes no argument.
  for (editor.m_Stage = 1; editor.m_Stage <= 300; ++editor.m_Stage) {
    SCOPED_TRACE(editor.m_Stage);
    // The reference is read before this round's first save, so the editor cannot have altered it
    // yet.
    const Stage shipped = AsPlayed(DataManager::LoadStage(editor.m_Stage).value());
    editor.LoadStage();
    EXPECT_TRUE(saved() == shipped);

    for (EBoard* cell : editor.m_ListEBoard) cell->SaveCopyData();
    const Stage rewritten = saved();
    for (int i = 0; i < MatchDefine::MaxCell; ++i) EXPECT_EQ(Cell(rewritten, i), Cell(shipped, i)) << i;
    EXPECT_TRUE(rewritten.panels == shipped.panels);
    EXPECT_EQ(rewritten.DropDirs, shipped.DropDirs);
  }
  EXPECT_EQ(editor.node().Find("Unlisted"), nullptr) << "the palette lacks a strength or a colour";
}

TEST_F(EditorTest, EditingOneCellKeepsTheRest) {
  Stage stage = EveryFeature();
  Open(stage);
  Pick("Bomb-GREEN");
  Stroke({8});

  // The expected stage gets the same change by hand. Comparing the full text then shows whether
  // any other field moved, and the restart checks that the editor reads its own output the same
  // way.
  stage.items[8] = ItemType::Bomb;
  stage.colors[8] = ColorType::GREEN;
  EXPECT_EQ(ToJson(Save()), ToJson(stage));
  Restart();
  EXPECT_EQ(Edited(), stage);
}

TEST_F(EditorTest, EditingKeepsAStrengthOrColourThatThePaletteLacks) {
  // Neither the wafer's strength 9 nor the rainbow's colour Rnd can be picked, so both must be
  // carried over from the loaded cell when the cage is added.
  Stage stage = DrawStage("@+wafer9");
  stage.colors[0] = ColorType::Rnd;
  Open(stage);
  Pick("Ice_Cage-1");
  Stroke({0});
  EXPECT_EQ(Cell(Save(), 0), "Default_Full--1 Wafer_floor-9 Ice_Cage-1 Rainbow-Rnd");
}

TEST_F(EditorTest, AMissingStageStartsBlankAndGetsItsFolder) {
  // Set 2 lives in folder C. This launch does not go through Open, which would have created the
  // folder, so the save has to do it.
  driver.gameOptions.editorSet = 2;
  Launch();
  EXPECT_THAT(Labels(), Contains("A new stage"));
  EXPECT_THAT(File(), testing::EndsWith("/Assets/Data/Stage/C/9000.txt"));

  const Stage saved = Save();
  // Cell 80 is the last of the 9 by 9 board.
  EXPECT_EQ(Cell(saved, 80), "Default_Full--1 Normal-Rnd");
  EXPECT_EQ(saved.FindProblem(), std::nullopt);
}

TEST_F(EditorTest, NewBlanksTheFileAndLeavesTheBoard) {
  Open(EveryFeature());
  Play("tap EditorMode/New");
  // The file is blank at once while the board still shows the old stage, so the Save at the end
  // brings every feature back.
  const Stage blank = Saved();
  for (int i = 0; i < MatchDefine::MaxCell; ++i) EXPECT_EQ(Cell(blank, i), "Default_Full--1 Normal-Rnd");
  // Column 4 of the key row was true in the opened stage; the blank one must not inherit it.
  EXPECT_TRUE(blank.TimeBombSpawnLine[8] && !blank.KeySpawnLine[4] && blank.missionInfo.empty());
  EXPECT_EQ(Save(), EveryFeature());
}

TEST_F(EditorTest, AFailedWriteIsShownAndKeepsTheWork) {
  Launch();
  // A plain file now stands where the stage's folders have to go, so creating the path fails.
  const std::string obstacle = driver.gameOptions.saveFolder + "/Assets";
  JFileMgr::File_Create_String(obstacle, "no folder");
  Pick("Bread_Block-2");
  Stroke({3});

  // Play saves before it leaves, so a failed write must keep the editor open with the work in it.
  Play("tap EditorMode/Play\nwait 0.1\nexpect scene == EditorMode");
  EXPECT_THAT(Labels(), Contains("Not saved"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("9000.txt")));

  JFileMgr::File_Delete(obstacle);
  EXPECT_EQ(Cell(Save(), 3), "Default_Full--1 Bread_Block-2 None-None");
}

TEST_F(EditorTest, AnUnreadableFileIsReportedAndNeverReplaced) {
  // The number ends in the letter O, which makes the JSON malformed.
  OpenText("{\"limit_Move\": 2O}");
  EXPECT_THAT(Labels(), Contains("The stage cannot be read"));
  Play("tap EditorMode/Save\ntap EditorMode/New\ntap EditorMode/Play\nwait 0.1\nexpect scene == EditorMode");
  EXPECT_EQ(JFileMgr::File_Read_String(File()), "{\"limit_Move\": 2O}");
  // Opening reports one error, and each of the three refused taps another.
  EXPECT_THAT(TakeErrors(), testing::SizeIs(4));
}

TEST_F(EditorTest, PlayStaysWithAStageThatCannotBePlayed) {
  Launch();
  // Cell 8 is the last column, so the cake's right half has no room. The part below lands on cell
  // 17, but nothing may wrap round to cell 9, the start of the next row.
  Pick("Cake_A-3");
  Stroke({8});
  Play("tap EditorMode/Play\nwait 0.1\nexpect scene == EditorMode");
  EXPECT_THAT(Labels(), Contains(HasSubstr("reaches off the board")));
  EXPECT_EQ(Cell(Saved(), 17), "Default_Full--1 Cake_C-3 None-None");
  EXPECT_EQ(Cell(Saved(), 9), "Default_Full--1 Normal-Rnd");
}

TEST_F(EditorTest, SpawnRowsAreSavedOnlyWithGravity) {
  Launch();
  // Entries without a number switch a whole row, numbered ones a single column. Between the two
  // taps on the switch the entries act on the Y rows, so column 7 goes off in DonutSpawnLineY and
  // DonutSpawnLine stays full.
  Play(R"(tap EditorMode/FOOD-2
          tap EditorMode/KEY
          tap EditorMode/ToggleSwitch
          expect labels has Y
          tap EditorMode/DONUT-7
          tap EditorMode/ToggleSwitch)");
  // One arrow is enough to make the stage use gravity, and only then are the Y rows written.
  Pick("Drop-L");
  Stroke({5});
  Stage saved = Save();
  EXPECT_TRUE(saved.isUseGravity);
  EXPECT_THAT(saved.foodSpawnLine, ElementsAre(1, 1, 0, 1, 1, 1, 1, 1, 1));
  EXPECT_THAT(saved.KeySpawnLine, testing::Each(true));
  EXPECT_THAT(saved.DonutSpawnLine, testing::Each(true));
  EXPECT_THAT(saved.DonutSpawnLineY.value(), ElementsAre(1, 1, 1, 1, 1, 1, 1, 0, 1));

  Stroke({5}, PointerButton::Right);
  saved = Save();
  EXPECT_FALSE(saved.isUseGravity || saved.DonutSpawnLineY);

  // The save without gravity dropped the Y rows. A new arrow brings them back all false, not with
  // the earlier choice, hence the warning.
  Stroke({5});
  EXPECT_THAT(Save().DonutSpawnLineY.value(), testing::Each(false));
  EXPECT_THAT(Labels(), Contains("Saved, but no row spawns pieces"));
}

}  // namespace
}  // namespace velmorra
