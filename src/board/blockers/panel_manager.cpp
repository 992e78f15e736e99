/*
 * Maps blocker kinds to templates: the list serves to take live blockers from the pool, and a map
 * built on creation answers what a kind allows without making one.
 */
#include "board/blockers/panel_manager.h"

#include "core/base/debug.h"
#include "core/pool/object_pool.h"

namespace velmorra {

void PanelManager::OnCreate() {
  Instance = this;
  for (const PanelObj& row : List_Panel) {
    // A repeated kind keeps its first row here, the same row that CreatePanel finds.
    Dic_PanelInfo.emplace(row.m_PanelType, &row.m_PanelObj->Prototype().Require<Panel>());
  }
}

Panel* PanelManager::CreatePanel(PanelType type, Node& parentBoard) {
  const auto row = std::ranges::find(List_Panel, type, &PanelObj::m_PanelType);
  if (row != List_Panel.end()) return &ObjectPool::Instance->GetObject<Panel>(row->m_PanelObj, &parentBoard);
  Debug::LogError("No template for the blocker {}", static_cast<int>(type));
  return nullptr;
}

const Panel* PanelManager::GetPanelInfo(PanelType type) const {
  const auto found = Dic_PanelInfo.find(type);
  return found == Dic_PanelInfo.end() ? nullptr : found->second;
}

}  // namespace velmorra
