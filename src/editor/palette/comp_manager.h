#pragma once

#include "editor/palette/comp.h"

namespace velmorra {

class Toggle;

/// One group of the palette: a toggle that shows one entry as its face, and a fold-out that holds them all.
/// The class also finds the entry for anything that a stage file holds.
class CompManager final : public Component, public PointerTarget {
 public:
  /// The room of one entry in a fold-out.
  static constexpr float kEntrySize = 60;

  // Each gives the first entry with those keys, or null.

  static ItemComp* GetItemComp(ItemType type, ColorType color);
  /// Also gives the entry that value.
  static PanelComp* GetPanelComp(PanelType type, int def, int val);
  static EtcComp* GetEtcComp(EtcType type);
  static DropComp* GetDropComp(DROP_DIR dir);

  // For what a file holds. An odd strength or colour gets an entry that no group shows, with the picture of
  // its kind, so that editing the cell does not drop it.

  static ItemComp* EntryFor(ItemType type, ColorType color);
  static PanelComp* EntryFor(PanelType type, int def, int val);

  static void Destory_Comp();

  void Describe(Fields& f) override { f("hint", hint); }

  /// Makes an entry the face, and selects it.
  void SetShowComp(Comp& comp);
  /// Selects an entry, switches this group on and closes the fold-outs.
  void SetSelectComp(Comp& comp);
  void SetShowExtension(bool show);
  /// `obj` is the group's own object or one of its entries.
  void EventPointerClick(PointerButton button, Node& obj);

  /// How to use the group's entries.
  std::string hint;
  Node* m_Extension = nullptr;
  Toggle* m_Toggle = nullptr;
  Sprite* m_ToggleImage = nullptr;
  Comp* ShowComp = nullptr;
  int Ext_Cnt = 0;
  bool m_ShowExtention = false;

  static inline auto& m_ListItemComp = PerScene<std::vector<ItemComp*>>();
  static inline auto& m_ListPanelComp = PerScene<std::vector<PanelComp*>>();
  static inline auto& m_ListEtcComp = PerScene<std::vector<EtcComp*>>();
  static inline auto& m_ListDropComp = PerScene<std::vector<DropComp*>>();

 private:
  void OnCreate() override;
  void OnStart() override { SetFirstComp(); }
  void OnPress(const PointerEvent& event) override;

  void SetExtension();
  void SetToggleImage();
  void SetTotalComp();
  void SetFirstComp();
  void OnLeftSingleClick(Node& obj);
  void OnRightSingleClick();
  void KeepExtensionOnScreen();
  std::vector<Comp*> Entries() const;

  static inline auto& groups_ = PerScene<std::vector<CompManager*>>();
};

}  // namespace velmorra
