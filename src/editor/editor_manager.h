#pragma once

#include "core/data/stage.h"
#include "engine/scene/template.h"

namespace velmorra {

class Comp;
class EBoard;
class Label;
class StatusBar;
class Toggle;

/// The level editor. It holds the stage that the cells write into, and edits its spawn lines; moves, goals,
/// scores and all else pass from the file that was read to the file that is saved.
class EditorManager final : public Component {
 public:
  /// The spawn lines.
  VELMORRA_MEMBER_ENUM(TOGGLE_TYPE, DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY, NUM);

  static inline EditorManager*& Instance = PerScene<EditorManager*>();

  void Describe(Fields& f) override;

  void CreateCells();
  /// Null off the board.
  EBoard* GetEBoard(int index) const;
  /// The palette entry that the cells apply.
  Comp* SelectComp() const { return m_SelectComp; }
  void SetSelectComp(Comp* comp);
  static bool isControl();

  // Files. The status bar tells how each went.

  /// A stage that is missing or unreadable gives a blank board.
  void LoadStage();
  bool SaveStage();
  /// Writes a blank stage to the file, and leaves the board as it is.
  void NewStage();
  /// Saves and starts the game, unless the stage was not saved or cannot be played.
  void PlayGame();
  void Destory_Scene();

  // Spawn lines. The toggles show either the columns or the rows.

  void ToggleBoxLoad();
  void ToggleBoxSave();
  void ToggleBoxEmptyCheck();
  /// Gives a line's nine toggles the state of its whole-group toggle.
  void clickAllCheckToggle(int idxType);

  // The summary

  void TextInfoUpdate();
  void TextInfoInit();
  void SetTextInfo(ItemType type, int Plus);
  void SetTextInfo(PanelType type, int Plus);
  void DrawTextInfo();

  const Template* EBoard_Template = nullptr;
  float CellWidth = 80;
  float CellHight = 80;
  /// 0 is set A.
  int m_Set = 0;
  int m_Stage = 1;
  Stage CSD;
  std::vector<EBoard*> m_ListEBoard;

 private:
  /// In the order in which the kinds were first counted.
  template <class Kind>
  using Counts = std::vector<std::pair<Kind, int>>;

  struct ToggleGroup {
    Toggle* whole = nullptr;
    std::vector<Toggle*> toggles;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowStage();
  void ShowCell(EBoard& cell);
  void ShowHeading();
  bool Write(const Stage& stage);

  void FindToggles();
  void ShowWholeGroups();
  void DropSpawnRows();

  Label* TextInfo = nullptr;
  Node* EditorField = nullptr;
  StatusBar* status_ = nullptr;
  Comp* m_SelectComp = nullptr;
  /// By `TOGGLE_TYPE`.
  std::vector<ToggleGroup> List_Toggle;
  Toggle* ToggleSwitch = nullptr;
  Label* ToggleSwitchText = nullptr;
  /// The toggles show the columns.
  bool ToggleOn = true;
  Counts<ItemType> Dic_TextInfo_Item;
  Counts<PanelType> Dic_TextInfo_Panel;
};

}  // namespace velmorra
