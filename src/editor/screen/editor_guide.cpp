/*
 * Explains, in every late update, what the pointer is over. The collider under it decides both
 * halves: a cell gets the frame and a line about its contents, while a palette group or entry gets
 * its picture, caption and hint. With no palette entry under the pointer, the selected one is
 * explained.
 */
#include "editor/screen/editor_guide.h"

#include <fmt/core.h>

#include "editor/cells/eboard.h"
#include "editor/editor_manager.h"
#include "editor/palette/comp_manager.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

const Comp* EntryAt(const Node* node) {
  if (!node) return nullptr;
  // The group is tried first: hovering over it explains the entry that is its face at that moment.
  const auto* group = node->Get<CompManager>();
  return group ? group->ShowComp : node->Get<Comp>();
}

std::string Contents(const EBoard& cell) {
  std::string text = fmt::format("<color=yellow>{}, {}</color>", cell.X, cell.Y);
  const auto add = [&text](const std::string& caption) { text += "    " + caption; };
  if (cell.m_ItemComp) add(cell.m_ItemComp->Caption());
  for (const PanelComp* layer : cell.Layers()) {
    // The plain panel is not worth a word. Warps take their number from the cell, since cells
    // share the palette entry.
    if (layer->m_PanelType != PanelType::Default_Full) add(layer->CaptionWith(cell.m_WPanelValue));
  }
  return text;
}

}  // namespace

void EditorGuide::OnLateUpdate() {
  const Collider* under = Collider::At(Engine::Get().input().PointerPosition());
  const Node* hovered = under ? &under->node() : nullptr;
  PointAt(hovered ? hovered->Get<EBoard>() : nullptr);

  const Comp* entry = EntryAt(hovered);
  if (!entry) entry = EditorManager::Instance->SelectComp();
  // With nothing hovered or selected, the last explanation stays.
  if (entry) Explain(*entry);
}

void EditorGuide::Explain(const Comp& entry) {
  ShowEntry(Child<Sprite>("Picture"), entry);
  Child<Label>("Caption").SetText(entry.Caption());
  Child<Label>("Hint").SetText(entry.node().GetInParents<CompManager>()->hint);
}

void EditorGuide::PointAt(const EBoard* cell) {
  cursor_->SetActive(cell);
  // Without a cell the hidden cursor just keeps its last position.
  if (cell) cursor_->SetPosition(cell->node().Position());
  cell_text_->Require<Label>().SetText(cell ? Contents(*cell) : "");
}

}  // namespace velmorra
