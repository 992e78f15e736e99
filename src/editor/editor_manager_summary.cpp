/*
 * Counts the items and panels on the board and shows the totals as text. `TextInfoUpdate` clears
 * both counts, walks over the cells and draws once at the end; `SetTextInfo` alone changes a count
 * but not the label.
 */
#include <fmt/core.h>

#include "editor/cells/eboard.h"
#include "editor/editor_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace velmorra {
namespace {

// A new kind goes to the end, so the list keeps the order of first appearance. A count that falls
// to zero or below is removed: 1 with a `plus` of -1 leaves no line, and taking away an uncounted
// kind leaves no negative one.
template <class Kind>
void Count(std::vector<std::pair<Kind, int>>& counts, Kind kind, int plus) {
  auto found = std::ranges::find(counts, kind, &std::pair<Kind, int>::first);
  if (found == counts.end()) found = counts.emplace(found, kind, 0);
  found->second += plus;
  if (found->second <= 0) counts.erase(found);
}

template <class Kind>
std::string Lines(const std::vector<std::pair<Kind, int>>& counts) {
  std::string text;
  for (const auto& [kind, count] : counts) {
    text += fmt::format("{}\n<color=yellow>{}</color>\n", NameOf(kind), count);
  }
  return text;
}

}  // namespace

void EditorManager::TextInfoUpdate() {
  TextInfoInit();
  for (const EBoard* cell : m_ListEBoard) {
    if (cell->m_ItemComp) SetTextInfo(cell->m_ItemComp->m_ItemType, 1);
    for (const PanelComp* layer : cell->Layers()) {
      // The cell's `m_DpanelComp` is left out by its pointer, whatever its type; `SetTextInfo`
      // leaves out `Default_Full` by type.
      if (layer != cell->m_DpanelComp) SetTextInfo(layer->m_PanelType, 1);
    }
  }
  DrawTextInfo();
}

void EditorManager::TextInfoInit() {
  Dic_TextInfo_Item.clear();
  Dic_TextInfo_Panel.clear();
}

void EditorManager::SetTextInfo(ItemType type, int Plus) {
  if (type != ItemType::Normal) Count(Dic_TextInfo_Item, type, Plus);
}

void EditorManager::SetTextInfo(PanelType type, int Plus) {
  if (type != PanelType::Default_Full) Count(Dic_TextInfo_Panel, type, Plus);
}

void EditorManager::DrawTextInfo() {
  // Has to be read before `SetText`, which changes the size it is compared with.
  const float heightBefore = TextInfo->Size().y;
  TextInfo->SetText(Lines(Dic_TextInfo_Item) + Lines(Dic_TextInfo_Panel));
  // What is left of a shorter list may lie above the part that was scrolled to.
  if (TextInfo->Size().y < heightBefore) TextInfo->node().GetInParents<ScrollView>()->ResetPosition();
  Child("NothingCounted").SetActive(TextInfo->Text().empty());
}

}  // namespace velmorra
