/*
 * Reads the scene tree and gives names to what a player can see or press. A button is named after
 * its owner and its own object, and repeats are numbered in the order in which ReachableButtons
 * lists them, so a script that uses "~2" depends on that order.
 */
#include "playtest/screen.h"

#include <map>

#include "core/dialog_ids.h"
#include "core/ui_base.h"
#include "engine/draw/layer.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/survey.h"

namespace velmorra::playtest {
namespace {

/// A popup is a layer whose object has a name such as "ShopPopup".
bool IsPopup(const Node& node) {
  const bool named =
      ParseEnum<DialogIds>(node.name) || (node.name.ends_with("Popup") && node.name != "Popup");
  return named && node.Get<Layer>();
}

std::string OwnerOf(const Node& button) {
  // Climbs from the button towards the root, so the nearest owner wins: a button in a popup that
  // lies inside a screen is named after the popup.
  for (const Node* node = &button; node; node = node->Parent()) {
    if (IsPopup(*node)) return node->name;
    if (const auto* screen = node->Get<UI_Base>()) return std::string(NameOf(screen->m_GameState));
  }
  return Engine::Get().sceneName();
}

void CollectPopups(const Node& node, std::multimap<int, std::string>& byDepth) {
  // Nothing below a hidden node is visited, so a popup under a hidden parent does not count as
  // open.
  if (!node.IsShown()) return;
  if (IsPopup(node)) byDepth.emplace(node.Get<Layer>()->depth, node.name);
  for (const auto& child : node.Children()) CollectPopups(*child, byDepth);
}

}  // namespace

std::vector<NamedButton> Buttons() {
  std::vector<NamedButton> buttons;
  std::map<std::string, int> uses;
  for (const auto& [button, point] : ReachableButtons()) {
    const std::string name = OwnerOf(button->node()) + "/" + button->node().name;
    const int use = ++uses[name];
    buttons.push_back({use == 1 ? name : name + "~" + std::to_string(use), point});
  }
  return buttons;
}

std::vector<std::string> Labels() {
  std::vector<std::string> texts;
  for (const Label* label : LabelsOnScreen()) texts.push_back(label->Text());
  return texts;
}

std::vector<std::string> Popups() {
  // Sorts by depth, and equal depths keep the order in which the tree was walked.
  std::multimap<int, std::string> byDepth;
  CollectPopups(Engine::Get().root(), byDepth);
  std::vector<std::string> names;
  for (const auto& [depth, name] : byDepth) names.push_back(name);
  return names;
}

}  // namespace velmorra::playtest
