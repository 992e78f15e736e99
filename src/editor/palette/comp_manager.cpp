/*
 * Runs one group of the palette, from gathering its entries to choosing one by click. `OnCreate`
 * registers the group and adds its active entries to lists shared by all groups; `OnStart` then
 * picks the first entry. Selecting reaches into each registered group to switch its toggle and
 * close its fold-out, so their `OnCreate` must have set those pointers by then.
 */
#include "editor/palette/comp_manager.h"

#include "editor/editor_manager.h"
#include "engine/draw/placement.h"
#include "engine/draw/sprite.h"
#include "engine/ui/toggle.h"

namespace velmorra {

void CompManager::OnCreate() {
  groups_.push_back(this);
  SetExtension();
  SetToggleImage();
  SetTotalComp();
}

std::vector<Comp*> CompManager::Entries() const {
  std::vector<Comp*> entries = m_Extension->GetAllInChildren<Comp>();
  std::erase_if(entries, [](const Comp* entry) { return !entry->node().IsActive(); });
  return entries;
}

void CompManager::SetExtension() {
  m_Extension = &Child("Extension");
  const auto count = static_cast<float>(m_Extension->Children().size());
  // Makes one row with room for each child, active or not: three children give 180 by 60.
  m_Extension->Require<Sprite>().size = {kEntrySize * count, kEntrySize};
}

void CompManager::SetToggleImage() {
  m_Toggle = &node().Require<Toggle>();
  m_ToggleImage = &Child<Sprite>("Face");
  m_Toggle->onClick.Add(this, [this] { EventPointerClick(PointerButton::Left, node()); });
}

void CompManager::SetTotalComp() {
  for (Comp* entry : Entries()) {
    entry->Init();
    if (auto* item = dynamic_cast<ItemComp*>(entry)) m_ListItemComp.push_back(item);
    if (auto* panel = dynamic_cast<PanelComp*>(entry)) m_ListPanelComp.push_back(panel);
    if (auto* drop = dynamic_cast<DropComp*>(entry)) m_ListDropComp.push_back(drop);
    if (auto* etc = dynamic_cast<EtcComp*>(entry)) m_ListEtcComp.push_back(etc);
  }
}

void CompManager::SetFirstComp() {
  const std::vector<Comp*> entries = Entries();
  // Without an entry `ShowComp` would stay null, and a left click dereferences it.
  if (entries.empty()) throw ContentError(node().Path() + ": a palette group needs an entry");
  Ext_Cnt = static_cast<int>(entries.size());
  Child("More").SetActive(Ext_Cnt > 1);
  SetShowComp(*entries.front());
  // Each group does this as it starts, so a group that starts later takes the selection from the
  // earlier ones.
  SetSelectComp(*entries.front());
}

void CompManager::SetShowComp(Comp& comp) {
  ShowEntry(*m_ToggleImage, comp);
  ShowComp = &comp;
  EditorManager::Instance->SetSelectComp(&comp);
}

void CompManager::SetSelectComp(Comp& comp) {
  EditorManager::Instance->SetSelectComp(&comp);
  for (CompManager* group : groups_) {
    group->m_Toggle->SetOn(group == this);
    group->SetShowExtension(false);
  }
}

void CompManager::SetShowExtension(bool show) {
  if (show) {
    // Open fold-outs would cover each other.
    for (CompManager* group : groups_) group->SetShowExtension(false);
    KeepExtensionOnScreen();
  }
  m_ShowExtention = show;
  m_Extension->SetActive(show);
}

void CompManager::KeepExtensionOnScreen() {
  constexpr float kMargin = 8;
  // Measured from the group's own origin and not from where the fold-out is now, so that opening
  // it again does not add a second shift. With the origin at 50 and a width of 180, the left edge
  // is at -40 and the fold-out moves 48 to the right, to the margin of 8. A fold-out that already
  // clears the margin gets 0.
  const float left = LocalToScreen(node()).origin.x - m_Extension->Require<Sprite>().size.x / 2;
  m_Extension->localPosition.x = std::max(0.f, kMargin - left);
}

void CompManager::OnPress(const PointerEvent& event) {
  if (event.button == PointerButton::Right) EventPointerClick(event.button, node());
}

void CompManager::EventPointerClick(PointerButton button, Node& obj) {
  if (button == PointerButton::Left) {
    OnLeftSingleClick(obj);
  } else {
    OnRightSingleClick();
  }
}

void CompManager::OnLeftSingleClick(Node& obj) {
  // A click on the group itself keeps its face and selects that again; a click on an entry makes
  // it the face first.
  if (&obj != &node()) SetShowComp(obj.Require<Comp>());
  SetSelectComp(*ShowComp);
}

void CompManager::OnRightSingleClick() {
  // The new state is worked out before `SetShowExtension` closes all groups, so a second right
  // click closes the fold-out.
  if (Ext_Cnt > 1) SetShowExtension(!m_ShowExtention);
}

}  // namespace velmorra
