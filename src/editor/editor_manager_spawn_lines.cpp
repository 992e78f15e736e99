/*
 * Keeps one set of spawn toggles in step with the flags that the stage `CSD` holds for its columns
 * and its rows. `ToggleOn` says which of the two the toggles stand for now: columns when true,
 * rows when false. `OnUpdate` notices a flip of the switch, saves the toggles under the old
 * meaning and loads them under the new one. An index into `kLines` is also a `TOGGLE_TYPE` and an
 * index into `List_Toggle`, so the three must keep the same order.
 */
#include "editor/editor_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace velmorra {
namespace {

struct SpawnLine {
  std::string_view group;
  Stage::SpawnColumns Stage::*columns;
  Stage::SpawnRows Stage::*rows;
};

// By `TOGGLE_TYPE`.
constexpr SpawnLine kLines[] = {
    {"DefaultDropSpawn", &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
    {"FoodDropSpawn", &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {"SpiralDropSpawn", &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
    {"DonutDropSpawn", &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {"TimeBombDropSpawn", &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
    {"MysterytDropSpawn", &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {"ChameleonDropSpawn", &Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
    {"KeyDropSpawn", &Stage::KeySpawnLine, &Stage::KeySpawnLineY},
};
constexpr int kLineCount = std::size(kLines);
// Checks the number of rows only. Their order has to follow the enumeration by hand, as
// `FindToggles` casts the index to name the whole-group toggle.
static_assert(kLineCount == static_cast<int>(EditorManager::TOGGLE_TYPE::NUM));

// Rows are optional in a stage, so `ToggleBoxEmptyCheck` has to run before this is called for
// rows: the dereference needs a value.
Stage::SpawnColumns& Flags(Stage& stage, int line, bool columns) {
  return columns ? stage.*kLines[line].columns : *(stage.*kLines[line].rows);
}

}  // namespace

void EditorManager::FindToggles() {
  const Node& checkGroups = Child("CheckGroups");
  ToggleSwitch = &checkGroups.Child("ToggleSwitch").Require<Toggle>();
  ToggleSwitchText = &ToggleSwitch->Child<Label>("XroY");

  for (int line = 0; line < kLineCount; ++line) {
    ToggleGroup& group = List_Toggle.emplace_back();
    const std::string_view name = NameOf(static_cast<TOGGLE_TYPE>(line));
    group.whole = &checkGroups.Child("AllCheckGroups").Child(name).Require<Toggle>();
    group.whole->onClick.Add(this, [this, line] { clickAllCheckToggle(line); });
    group.toggles = checkGroups.Child(kLines[line].group).GetAllInChildren<Toggle>();
    for (Toggle* toggle : group.toggles) toggle->onClick.Add(this, [this] { ShowWholeGroups(); });
  }
}

void EditorManager::OnUpdate() {
  if (ToggleSwitch->IsOn() == ToggleOn) return;
  // Saves while `ToggleOn` still has the old state. After the next line, the toggles of one
  // direction would be written over the flags of the other.
  ToggleBoxSave();
  ToggleOn = ToggleSwitch->IsOn();
  ToggleBoxLoad();
  ToggleSwitchText->SetText(ToggleOn ? "X" : "Y");
}

void EditorManager::ToggleBoxEmptyCheck() {
  for (const SpawnLine& line : kLines) {
    if (!(CSD.*line.rows)) (CSD.*line.rows).emplace();
  }
}

void EditorManager::DropSpawnRows() {
  for (const SpawnLine& line : kLines) (CSD.*line.rows).reset();
}

void EditorManager::ToggleBoxLoad() {
  ToggleBoxEmptyCheck();
  for (int line = 0; line < kLineCount; ++line) {
    const auto& flags = Flags(CSD, line, ToggleOn);
    // `at` throws if the scene has fewer toggles than the stage has flags. The toggles are matched
    // to the flags by their order among the children.
    for (size_t i = 0; i < flags.size(); ++i) List_Toggle[line].toggles.at(i)->SetOn(flags[i]);
  }
  ShowWholeGroups();
}

void EditorManager::ToggleBoxSave() {
  ToggleBoxEmptyCheck();
  for (int line = 0; line < kLineCount; ++line) {
    auto& flags = Flags(CSD, line, ToggleOn);
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = List_Toggle[line].toggles.at(i)->IsOn();
  }
}

void EditorManager::clickAllCheckToggle(int idxType) {
  if (idxType < 0 || idxType >= kLineCount) return;
  const ToggleGroup& group = List_Toggle[idxType];
  for (Toggle* toggle : group.toggles) toggle->SetOn(group.whole->IsOn());
}

void EditorManager::ShowWholeGroups() {
  for (const ToggleGroup& group : List_Toggle) {
    // The whole-group toggle is derived, never saved: one toggle that is off switches it off, and
    // an empty group counts as on.
    group.whole->SetOn(std::ranges::all_of(group.toggles, &Toggle::IsOn));
  }
}

}  // namespace velmorra
