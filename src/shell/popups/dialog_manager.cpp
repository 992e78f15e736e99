/*
 * Keeps the popup loaded for each id, so that closing only hides it and the next opening uses it
 * again, and a stack of those that take the back key. Opening shows the popup, puts it on top,
 * runs its `OnInit` and then places the dim; closing unstacks it, hides it and places the dim
 * anew. The last entry of the stack is the top popup, and its depth decides where the dim goes.
 */
#include "shell/popups/dialog_manager.h"

#include "engine/draw/layer.h"
#include "engine/scene/template.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr int kDepthStep = 10;

}  // namespace

BaseDialog* DialogManager::OpenDialog(DialogIds id) {
  BaseDialog* dialog = GetDialog(id);
  if (!dialog) {
    Node* object = Load(fmt::format("UI/{}", NameOf(id)));
    dialog = object ? object->Get<BaseDialog>() : nullptr;
    if (!dialog) return nullptr;
    object->name = NameOf(id);
    m_dialogList[id] = dialog;
  }
  // `Show` comes before the stacking: for a popup that is still closing it finishes that close,
  // which takes the popup off the stack.
  dialog->Show();
  PlaySound("popup");
  if (auto* stacking = dynamic_cast<BackBaseDialog*>(dialog)) PutOnTop(*stacking);
  dialog->OnInit();
  BackgroundSetting();
  return dialog;
}

Node* DialogManager::Load(std::string_view path) {
  const Template* source = Template::Find(path);
  return source ? &source->InstantiateHidden(m_dialogRoot) : nullptr;
}

void DialogManager::PutOnTop(BackBaseDialog& dialog) {
  // Taken out first, so that a popup opened again while stacked is neither listed twice nor
  // measured against its own depth.
  Unstack(dialog);
  int depth = kDepthStep;
  for (const auto& below : m_backDialogList) {
    if (below) depth = std::max(depth, below->Depth + kDepthStep);
  }
  // `Depth` is what earlier shifts have added, so only the difference is applied. Over a popup at
  // 10, a new one goes to 20 and shifts by 20; opened again later over one at 30, it goes to 40
  // and shifts by another 20.
  Layer::ShiftDepths(dialog.node(), depth - dialog.Depth);
  dialog.Depth = depth;
  m_backDialogList.push_back(&dialog);
}

void DialogManager::Unstack(const BaseDialog& dialog) {
  std::erase_if(m_backDialogList, [&](const auto& entry) { return entry.get() == &dialog; });
}

BaseDialog* DialogManager::GetDialog(DialogIds id) const {
  const auto found = m_dialogList.find(id);
  return found == m_dialogList.end() ? nullptr : found->second.get();
}

bool DialogManager::IsActive(DialogIds id) const {
  const BaseDialog* dialog = GetDialog(id);
  return dialog && dialog->node().IsActive();
}

std::vector<BackBaseDialog*> DialogManager::Stack() const {
  std::vector<BackBaseDialog*> showing;
  for (const auto& entry : m_backDialogList) {
    if (entry && entry->node().IsActive()) showing.push_back(entry.get());
  }
  return showing;
}

void DialogManager::Close(BaseDialog* dialog) {
  if (!dialog) return;
  // Off the stack first: its `CloseCall` may open it again.
  Unstack(*dialog);
  dialog->node().Hide();
  PlaySound("popup");
  BackgroundSetting();
}

void DialogManager::CloseAll() {
  // Collected before anything is hidden, because a popup's `CloseCall` runs as it hides and may
  // open another, which would change the map during the walk.
  std::vector<BaseDialog*> showing;
  for (const auto& [id, dialog] : m_dialogList) {
    if (IsActive(id)) showing.push_back(dialog.get());
  }
  for (BaseDialog* dialog : showing) {
    Unstack(*dialog);
    dialog->node().Hide();
  }
  BackgroundSetting();
}

void DialogManager::SetActive(Node* object, bool active) {
  if (object) object->SetActive(active);
}

void DialogManager::BackgroundSetting() {
  Layer& dim = m_background->Require<Layer>();
  m_background->SetActive(!m_backDialogList.empty());
  if (m_backDialogList.empty()) {
    dim.depth = kDepthStep;
  } else if (const auto& top = m_backDialogList.back()) {
    // One below the top popup's own layer: with that at 25, the dim goes to 24, behind the panel
    // but in front of whatever lies lower.
    if (const Layer* panel = top->node().Get<Layer>()) dim.depth = panel->depth - 1;
  }
}

}  // namespace velmorra
