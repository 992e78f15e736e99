#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"

namespace velmorra {

/// The component classes that templates can name.
class ComponentRegistry {
 public:
  template <class T>
  void Add(std::string name) {
    makers_[std::move(name)] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  }
  /// Null for an unknown name.
  std::unique_ptr<Component> Make(std::string_view name) const;

 private:
  std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> makers_;
};

/// A tree of objects, written as JSON (which may hold comments), from which copies are made.
///
///     {"name": "Reward", "pos": [0, 120], "rot": 0, "scale": 1, "alpha": 1, "shown": true,
///      "Sprite": {"picture": "ui/card"},         // a capital letter starts a component's name
///      "children": [
///        {"use": "UI/Kit/Button", "name": "Take", "with": {"text": 12}},
///        {"name": "Star$i", "repeat": 3, "pos": [-60, 0], "step": [60, 0]}]}
///
/// `use` starts from another template and lays this object over it: members merge, null removes one, and a
/// child merges with the child of the same name. `with` gives values for the "$name"s in the template used,
/// whose own `with` holds the defaults. `repeat` makes that many siblings, `step` apart, with "$i" counting
/// from 0 and "$n" from 1.
class Template {
 public:
  /// Read once. Throws `ContentError`.
  static const Template& Load(std::string_view path);
  /// Null when there is no such resource.
  static const Template* Find(std::string_view path);
  /// A template that is no resource; `path` only names it in messages.
  static Template Parse(std::string_view text, std::string_view path);

  const std::string& Path() const { return path_; }

  /// Makes a copy under `parent` (null: the scene's root), placed as the template says. Its creation notices
  /// run before this returns. Throws `ContentError`.
  Node& Instantiate(Node* parent) const;
  /// The same, with the copy switched off from the start.
  Node& InstantiateHidden(Node* parent) const;

  /// The template's components with their fields set, outside any scene: they never get a notice.
  const Node& Prototype() const;

 private:
  friend class Engine;
  class Builder;

  Template() = default;
  std::unique_ptr<Node> Build(Node* context) const;
  Node& BuildUnder(Node* parent) const;

  std::string path_;
  std::shared_ptr<const nlohmann::ordered_json> json_;
  mutable std::shared_ptr<const Node> prototype_;
};

/// The path of a template, or null.
void Transfer(Fields& f, const Template*& value);

}  // namespace velmorra
