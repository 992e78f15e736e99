#pragma once

#include "core/data/stage.h"
#include "editor/cells/drop_eboard.h"
#include "editor/palette/comp.h"

namespace velmorra {

class Label;
struct Picture;

/// One cell of the editor's board. It shows up to five blockers, a piece, its arrows and the focus mark,
/// keeps them consistent, and writes itself back into the stage; `save` asks for that. A null entry places
/// nothing.
///
/// Its origin is its top left corner.
class EBoard final : public Component, public PointerTarget {
 public:
  void Describe(Fields& f) override;

  void Init(int x, int y);
  /// Takes the editor's stage, and empties the layers and the piece.
  void Reset();
  /// The filled layers, bottom first.
  std::vector<const PanelComp*> Layers() const;
  bool IsBelt() const { return m_BPanelComp && m_BPanelComp->m_PanelType == PanelType::ConveyerBelt; }
  void SaveCopyData();

  // Placing and removing

  /// Lays all four quarters for the first quarter of a cake or a jewel tree.
  void SetPanel_Click(const PanelComp& pcomp);
  void SetPanel(const PanelComp* pcomp, bool save);
  /// Empties the layer that the entry belongs to, whatever lies there.
  void DeletePanel(const PanelComp& pcomp);
  void SetItem(const ItemComp* icomp, bool save);
  /// Leaves an ordinary piece, or with Ctrl none.
  void DeleteItem();
  void IninDropDir(const std::vector<DROP_DIR>& dropDirs);
  void SetDropDir(const DropComp* dcomp, bool save);
  void DeleteDropDir();
  void SetEtc(const EtcComp* ecomp);
  void DeleteEtc(const EtcComp& ecomp);

  void ClearAllPanels();
  void ClearDefaultPanel();
  void ClearMissionPanel();
  void ClearBackPanel();
  void ClearItem();
  void ClearFrontPanel();
  void ClearWarpPanel();

  // What the blockers allow

  static bool CheckPossbleItem(const PanelComp* comp);
  static bool CheckPossbleTogetherMission(const PanelComp* comp);
  bool CheckPossbleItem() const;
  /// Whether a goal floor may lie here.
  bool CheckBoardMission() const;

  // Belts

  /// Joins the cells of the drag that just ended into one belt.
  static void ConveyerBeltSetting();
  /// Draws the belt record. An edit also closes a belt whose two ends face each other.
  void ConveyerBeltUpdate(bool save);
  /// The side of cell `c_index` on which cell `o_index` lies; columns count first.
  static ConveyerBeltDir GeDirOtherBoard(int c_index, int o_index);
  static ConveyerBeltDir GetArroundDir(int c_index, int o_index) { return GeDirOtherBoard(c_index, o_index); }
  static bool IsArroundBoard(int c_index, int o_index);

  // The layers: the cell itself (D), a goal floor (M), a block (B), a cage or a creator (F), a marker (W).

  const PanelComp* m_DpanelComp = nullptr;
  const PanelComp* m_MPanelComp = nullptr;
  const PanelComp* m_BPanelComp = nullptr;
  const ItemComp* m_ItemComp = nullptr;
  const PanelComp* m_FPanelComp = nullptr;
  const PanelComp* m_WPanelComp = nullptr;
  /// A warp's number.
  int m_WPanelValue = 0;
  /// Counts only while the block is a belt.
  ConveyerBeltInfo m_ConveyerBeltInfo;
  DropEBoard* Drop_EBoard = nullptr;
  int X = 0, Y = 0, INDEX = 0;

 private:
  void OnCreate() override;
  void OnPress(const PointerEvent& event) override { EventPointerDown(event); }
  void OnEnter(const PointerEvent& /*event*/) override { EventPointerEnter(); }
  void OnRelease(const PointerEvent& /*event*/) override { EventPointerUp(); }
  bool OnWheel(const PointerEvent& event) override;

  void EventPointerDown(const PointerEvent& event);
  void EventPointerEnter();
  void EventPointerUp();
  void UseSelection();
  void Place(const Comp& entry);
  void Remove(const Comp& entry);
  void ListEboard_Add();
  static void ListEboard_Clear() { List_EBoard.clear(); }
  void ChangeWarpNumber(bool up);

  void LayGround(const PanelComp& pcomp);
  void LayTile(const PanelComp* pcomp);
  void LayFloor(const PanelComp& pcomp);
  void LayBlock(const PanelComp& pcomp);
  void LayFront(const PanelComp& pcomp);
  void LayMarker(const PanelComp& pcomp);
  void ClearAboveFloor();
  void SetOrdinaryItem(bool save);

  void TurnOpenSide(bool clockwise);
  void CloseLoop();
  void DrawBelt();
  ConveyerBeltDir& OpenSide();

  Sprite* DPanel_Img = nullptr;
  Sprite* MPanel_Img = nullptr;
  Sprite* BPanel_Img = nullptr;
  Sprite* BPanel_Img_Sub = nullptr;
  Sprite* Item_Img = nullptr;
  Sprite* FPanel_Img = nullptr;
  Sprite* WPanel_Img = nullptr;
  Label* WPanel_Text = nullptr;
  Sprite* Etc_Img = nullptr;
  /// The checkerboard.
  const Picture* D_Panel1 = nullptr;
  const Picture* D_Panel2 = nullptr;
  /// A straight belt, a corner, and the mark of an open side.
  const Picture* ConveyerBelt1 = nullptr;
  const Picture* ConveyerBelt2 = nullptr;
  const Picture* ConveyerBelt3 = nullptr;
  Stage* CCS = nullptr;

  /// The cells of the present left drag, in the order they were reached.
  static inline auto& List_EBoard = PerScene<std::vector<EBoard*>>();
  static inline bool& isDown = PerScene(false);
  static inline bool& isLeftDown = PerScene(true);
};

}  // namespace velmorra
