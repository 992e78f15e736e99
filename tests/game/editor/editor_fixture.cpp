/*
 * Drives the level editor through its stage file and the pointer. Opening writes the text to the
 * file's path during the launch, and saving taps the button and parses the same path again, so
 * tests compare what reached the disk. Pick chooses what the following strokes paint, and cells
 * are given by index throughout.
 */
#include "game/editor/editor_fixture.h"

#include <filesystem>

#include "core/data/data_manager.h"
#include "editor/palette/comp_manager.h"
#include "engine/input/input.h"
#include "playtest/stage_play.h"

namespace velmorra {
namespace {

// Indexes run row by row: with nine columns, cell 13 is column 4 of row 1.
Vec2 PointOf(int cell) { return playtest::CellPoint({cell % MatchDefine::MaxX, cell / MatchDefine::MaxX}); }

}  // namespace

void EditorTest::Open(const Stage& stage) { OpenText(ToJson(stage)); }

void EditorTest::OpenText(std::string_view text) {
  Launch([&] {
    std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
    JFileMgr::File_Create_String(File(), text);
  });
}

Stage EditorTest::Save() {
  Play("tap EditorMode/Save");
  return Saved();
}

Stage EditorTest::Saved() { return FromJson<Stage>(JFileMgr::File_Read_String(File()), File()); }

std::string EditorTest::File() {
  return DataManager::StagePath(*driver.gameOptions.editorStage, driver.gameOptions.editorSet);
}

void EditorTest::Pick(const std::string& entry) {
  const CompManager& group = *EditorManager::Instance->Child(entry).GetInParents<CompManager>();
  // A group with a single entry is tapped itself; a larger one must be folded out by a right tap
  // before its entry can be tapped.
  if (group.Ext_Cnt == 1) return Play("tap EditorMode/" + group.node().name);
  Play(fmt::format("right-tap EditorMode/{}\ntap EditorMode/{}", group.node().name, entry));
}

void EditorTest::Stroke(const std::vector<int>& cells, PointerButton button) {
  // The list must not be empty. One step runs after the release, so the editor has to fill in
  // cells between two distant points by itself.
  Input& mouse = driver.input();
  mouse.PointerDown(PointOf(cells.front()), button);
  for (const int cell : cells) mouse.PointerMove(PointOf(cell));
  mouse.PointerUp(PointOf(cells.back()), button);
  driver.Step();
}

void EditorTest::Wheel(int cell, float notches) {
  // The pointer moves first, because the notches apply to the cell under it.
  driver.input().PointerMove(PointOf(cell));
  driver.input().Wheel(notches);
  driver.Step();
}

void EditorTest::HoldControl(bool held) {
  held ? driver.input().KeyDown(Key::Control) : driver.input().KeyUp(Key::Control);
}

std::string EditorTest::Cell(const Stage& stage, int index) {
  std::string text;
  for (const PanelData& layer : stage.panels[index].listinfo) {
    // A strength of -1 gives a double dash, as in "Default_Full--1".
    text += fmt::format("{}-{} ", NameOf(layer.paneltype), layer.defence);
  }
  return text + fmt::format("{}-{}", NameOf(stage.items[index]), NameOf(stage.colors[index]));
}

}  // namespace velmorra
