/*
 * Tests conveyor belts and warps from the editor to the board. A test opens a drawn stage, draws
 * with strokes and the wheel, and checks the panels that are saved or being edited; two of them
 * then play one move and look at where the pieces went. Cells are numbered row by row, nine to a
 * row.
 */
#include <fmt/core.h>

#include "board/turn/match_manager.h"
#include "engine/data/json.h"
#include "game/editor/editor_fixture.h"
#include "support/board/drawn_stage.h"

namespace velmorra {
namespace {

class BeltsAndWarpsTest : public EditorTest {
 protected:
  /// Number 200 is far past the tutorials.
  BeltsAndWarpsTest() { driver.gameOptions.editorStage = 200; }

  static std::string Belt(const Stage& stage, int cell) {
    // Reads the last panel of the cell, so the belt must be on top; a panel without added data
    // makes value() throw.
    const auto info = FromJson<ConveyerBeltInfo>(stage.panels[cell].listinfo.back().addData.value(), "belt");
    return fmt::format("{} {} {} {}", NameOf(info.Type), NameOf(info.Dir_In), NameOf(info.Dir_Out),
                       info.WaropIndex);
  }

  /// Leaves the editor by its Play button, and makes the move that the top left corner of the board offers.
  void PlayOneMove() {
    // The swap lifts the red piece of the second row into "r r g" above it and makes three reds.
    // Any drawing played here needs that corner.
    Play(R"(tap EditorMode/Play
            boot
            start 200
            swap 2 1 2 0
            settle
            expect board/moves == 29)");
    EXPECT_THAT(List("board/faults"), testing::IsEmpty());
  }

  /// The colours' first letters.
  std::string Colors(const std::vector<int>& cells) {
    std::string letters;
    for (const int cell : cells) letters += Text(fmt::format("board/cells/{}/color", cell)).front();
    return letters;
  }
};

TEST_F(BeltsAndWarpsTest, ADraggedLineAndLoopSaveRightAndCarryPieces) {
  Open(DrawStage(R"(r r g _ _ _ _
                    b y r _ _ _ _
                    p p y p _ _ _
                    _ _ _ _ _ _ _
                    o b _ _ r g b
                    _ y _ _ o p y)"));
  Pick("ConveyerBelt--1");
  // Cell 36 is column 0 of row 4 and 46 is column 1 of row 5, so the line runs right and then
  // down.
  Stroke({36, 37, 46});
  Stroke({41, 42, 51, 50, 49, 40});

  const Stage saved = Save();
  EXPECT_EQ(Belt(saved, 36), "Start Left Right 36");
  EXPECT_EQ(Belt(saved, 37), "Mid Left Bottom 36");
  EXPECT_EQ(Belt(saved, 46), "End Top Right 36");
  EXPECT_EQ(Belt(saved, 41), "Mid Left Right 41");
  EXPECT_EQ(Belt(saved, 49), "Mid Right Top 41");
  EXPECT_EQ(Belt(saved, 40), "Mid Bottom Right 41");

  PlayOneMove();
  // The line held O, B, Y. Each piece moves one cell on, and the Y at the end comes back in at the
  // start.
  EXPECT_EQ(Colors({36, 37, 46}), "YOB");
  // The loop held R, G, B, Y, P, O along its path, and the O of cell 49 has moved on to 40.
  EXPECT_EQ(Colors({40, 41, 42, 51, 50, 49}), "ORGBYP");

  MatchManager::Instance->GoToEditor();
  Play("wait 0.1\nexpect scene == EditorMode");
  // Playing the stage must leave the edited one untouched.
  EXPECT_EQ(Save(), saved);
}

TEST_F(BeltsAndWarpsTest, TheWheelTurnsOpenEndsUntilTheyClose) {
  Open(DrawStage("? ?\n? ?"));
  Pick("ConveyerBelt--1");
  Stroke({0, 1, 10, 9});
  Wheel(1, 1);
  // A middle cell has no open end, so the wheel leaves it as it was.
  EXPECT_EQ(Belt(Edited(), 1), "Mid Left Bottom 0");
  Wheel(0, 1);
  EXPECT_EQ(Belt(Edited(), 0), "Start Bottom Right 0");
  Wheel(9, -1);
  EXPECT_EQ(Belt(Edited(), 9), "End Right Bottom 0");
  // Cell 0 already opens downwards. Once cell 9 opens upwards the two ends meet, and both turn
  // into middle pieces.
  Wheel(9, -1);
  Wheel(9, -1);
  EXPECT_EQ(Belt(Edited(), 0), "Mid Bottom Right 0");
  EXPECT_EQ(Belt(Edited(), 9), "Mid Right Top 0");
}

TEST_F(BeltsAndWarpsTest, ALoopClosesNeitherOnOpeningNorWithAnErasedEnd) {
  Open(DrawStage("?+beltERR ?+beltSLL"));
  EXPECT_THAT(Belt(Save(), 0), testing::StartsWith("End"));

  Pick("ConveyerBelt--1");
  Stroke({0}, PointerButton::Right);
  Wheel(1, 1);
  // Turning there and back makes the end face the erased cell again, which must not close the
  // loop.
  Wheel(1, -1);
  EXPECT_THAT(Belt(Save(), 1), testing::StartsWith("Start Left"));
}

TEST_F(BeltsAndWarpsTest, AWarpPairSavesItsNumberAndPassesPieces) {
  // The move empties the exit at the top of the first column; the entrance is under the orange piece.
  Open(DrawStage(R"(r r g _ _ o
                    b y r _ _ _
                    p p y p _ _)"));
  Pick("Warp_In--1");
  Stroke({5});
  Pick("Warp_Out--1");
  Stroke({0});
  Wheel(0, 1);
  HoldControl(true);
  // Both cells get the same turns, because the two halves of a warp must end on the same number.
  for (const int cell : {0, 5}) {
    for (const float notches : {-1, 1, 1, 1, -1}) Wheel(cell, notches);
  }
  HoldControl(false);

  const Stage saved = Save();
  EXPECT_EQ(saved.panels[0].listinfo.back(), (PanelData{PanelType::Warp_Out, -1, 2}));
  EXPECT_EQ(saved.panels[5].listinfo.back(), (PanelData{PanelType::Warp_In, -1, 2}));
  PlayOneMove();
  // The orange piece of cell 5 has come out at cell 0.
  EXPECT_EQ(Colors({0, 5}), "ON");
}

}  // namespace
}  // namespace velmorra
