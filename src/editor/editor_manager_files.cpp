/*
 * Moves the stage between the board and its file and reports each outcome in the status bar.
 * Loading replaces CSD and redraws the board. Saving first brings CSD up to date from the toggles
 * and arrows, then goes through Write, which New uses too. Play continues only after a successful
 * save of a playable stage.
 */
#include "core/data/data_manager.h"
#include "editor/editor_manager.h"
#include "editor/screen/status_bar.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

using Status = StageReading::Status;

Stage BlankStage() {
  Stage stage;
  // The defence of -1 is the same value that GroundEntry uses to look up plain ground.
  for (Pannels& cell : stage.panels) cell.listinfo = {{.paneltype = PanelType::Default_Full, .defence = -1}};
  stage.items.fill(ItemType::Normal);
  stage.colors.fill(ColorType::Rnd);
  for (Stage::SpawnColumns* line : {&stage.defaultSpawnLine, &stage.foodSpawnLine, &stage.SpiralSpawnLine,
                                    &stage.DonutSpawnLine, &stage.TimeBombSpawnLine}) {
    line->fill(true);
  }
  stage.appearColor.fill(true);
  return stage;
}

bool UsesGravity(const Stage& stage) {
  return std::ranges::any_of(stage.DropDirs, [](const std::vector<DROP_DIR>& dirs) {
    // A cell counts as soon as one direction is not U: {U, D} has one U among two. An empty list
    // gives 0 and 0, so it does not count.
    return std::ranges::count(dirs, DROP_DIR::U) != std::ssize(dirs);
  });
}

/// A stage without arrows keeps no spawn rows, so they are all off when it gets its first arrow.
bool LacksSpawnRows(const Stage& stage) {
  // The flag is tested first, so the rows are not dereferenced for a stage without gravity.
  // SaveStage must therefore set it beforehand.
  return stage.isUseGravity && std::ranges::count(*stage.defaultSpawnLineY, true) == 0;
}

}  // namespace

void EditorManager::LoadStage() {
  StageReading reading = DataManager::ReadStage(m_Stage, m_Set);
  // Without a stage the board becomes blank, also when the file is unreadable; Write then protects
  // that file.
  CSD = reading.stage ? std::move(*reading.stage) : BlankStage();
  ShowStage();
  switch (reading.status) {
    case Status::Read:
      return status_->Tell("Opened", reading.file);
    case Status::Missing:
      return status_->Tell("A new stage", "It will be saved as " + DataManager::StagePath(m_Stage, m_Set));
    case Status::Unreadable:
      return status_->Fail("The stage cannot be read", reading.error);
  }
}

bool EditorManager::SaveStage() {
  // The toggles must be stored before the gravity test, because DropSpawnRows may then discard the
  // rows.
  ToggleBoxSave();
  CSD.isUseGravity = UsesGravity(CSD);
  if (!CSD.isUseGravity) DropSpawnRows();
  if (!Write(CSD)) return false;

  if (const std::optional<std::string> problem = CSD.FindProblem()) {
    status_->Warn("Saved, but it cannot be played", *problem);
  } else if (LacksSpawnRows(CSD)) {
    status_->Warn("Saved, but no row spawns pieces",
                  "With arrows, the rows count too: switch the spawn lines to Y.");
  } else {
    status_->Tell("Saved", DataManager::StagePath(m_Stage, m_Set));
  }
  // A stage with a problem still counts as saved, which is why PlayGame asks FindProblem again.
  return true;
}

void EditorManager::NewStage() {
  if (!Write(BlankStage())) return;
  status_->Warn("The file now holds a blank stage",
                "Open the editor again to start from it, or press Save to put this board back.");
}

bool EditorManager::Write(const Stage& stage) {
  // A file with a slip in it may be all there is of someone's work.
  const StageReading present = DataManager::ReadStage(m_Stage, m_Set);
  // The paths are compared because an unreadable file elsewhere would not be overwritten by this
  // save.
  if (present.status == Status::Unreadable && present.file == DataManager::StagePath(m_Stage, m_Set)) {
    status_->Fail("Not saved: move the unreadable file away first", present.error);
    return false;
  }
  const SaveError error = DataManager::SaveStage(m_Stage, stage, m_Set);
  if (error) status_->Fail("Not saved", *error);
  // SaveError holds a message only on failure, so an empty one means success.
  return !error;
}

void EditorManager::PlayGame() {
  if (!SaveStage() || CSD.FindProblem()) return;
  Destory_Scene();
  Engine::Get().LoadScene("Threematch");
}

}  // namespace velmorra
