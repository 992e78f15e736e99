/*
 * Finds the palette entry for a kind of item, panel, drop direction or `EtcType` by a linear
 * search of the shared lists. `EntryFor` goes further than the plain getters: if a type is known
 * but the exact strength or colour is not, it makes a hidden entry and adds it to the list. A
 * later request with the same keys therefore finds that entry instead of making another.
 */
#include "editor/editor_manager.h"
#include "editor/palette/comp_manager.h"

namespace velmorra {
namespace {

template <class T, class Test>
T* First(const std::vector<T*>& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? nullptr : *found;
}

/// A new entry that no group holds, with the picture of `like`.
template <class T>
T& AddUnlisted(std::vector<T*>& list, const T& like) {
  // Placed below the editor manager and not in a fold-out, so that a group's `Entries` does not
  // pick it up.
  T& entry = EditorManager::Instance->node().AddChild("Unlisted").Add<T>();
  entry.m_Image = like.m_Image;
  list.push_back(&entry);
  return entry;
}

}  // namespace

ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
  return First(m_ListItemComp, [=](auto* e) { return e->m_ItemType == type && e->m_ColorType == color; });
}

PanelComp* CompManager::GetPanelComp(PanelType type, int def, int val) {
  PanelComp* entry =
      First(m_ListPanelComp, [=](auto* e) { return e->m_PanelType == type && e->Defence == def; });
  // `val` is no part of the key but is written into the shared entry. Asking for the same warp
  // with 3 and then with 5 gives one entry, whose `Value` is now 5 for everyone who holds it.
  if (entry) entry->Value = val;
  return entry;
}

EtcComp* CompManager::GetEtcComp(EtcType type) {
  return First(m_ListEtcComp, [=](auto* e) { return e->m_EtcType == type; });
}

DropComp* CompManager::GetDropComp(DROP_DIR dir) {
  return First(m_ListDropComp, [=](auto* e) { return e->m_DropDir == dir; });
}

ItemComp* CompManager::EntryFor(ItemType type, ColorType color) {
  if (ItemComp* listed = GetItemComp(type, color)) return listed;
  const ItemComp* like = First(m_ListItemComp, [=](auto* e) { return e->m_ItemType == type; });
  if (!like) return nullptr;
  ItemComp& entry = AddUnlisted(m_ListItemComp, *like);
  entry.m_ItemType = type;
  entry.m_ColorType = color;
  return &entry;
}

PanelComp* CompManager::EntryFor(PanelType type, int def, int val) {
  if (PanelComp* listed = GetPanelComp(type, def, val)) return listed;
  // Any strength will do here, as only the picture is borrowed. A type without an entry gives
  // null, which callers must expect.
  const PanelComp* like = First(m_ListPanelComp, [=](auto* e) { return e->m_PanelType == type; });
  if (!like) return nullptr;
  PanelComp& entry = AddUnlisted(m_ListPanelComp, *like);
  entry.m_PanelType = type;
  entry.Defence = def;
  entry.Value = val;
  return &entry;
}

// Empties the lists of pointers only; the entries themselves stay with their nodes.
void CompManager::Destory_Comp() {
  m_ListItemComp.clear();
  m_ListPanelComp.clear();
  m_ListDropComp.clear();
  m_ListEtcComp.clear();
}

}  // namespace velmorra
