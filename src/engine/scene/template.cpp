/*
 * Builds object trees from JSON templates. Parse expands the text once, and each Build makes nodes
 * and components from the shared result, then fills in the components' fields. Instantiate hangs
 * the tree below its parent and only then awakens it, because whether it is shown depends on that
 * parent.
 */
#include "engine/scene/template.h"

#include <nlohmann/json.hpp>

#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/scene/template_expansion.h"

namespace velmorra {

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  const auto maker = makers_.find(name);
  return maker == makers_.end() ? nullptr : maker->second();
}

/// Makes the whole tree first and reads the components' fields after, so that they can name any object of it.
class Template::Builder {
 public:
  explicit Builder(const std::string& path) : path_(path) {}

  void Make(Node& node, const Json& json) {
    // Comes first so that the node has its name for the error messages below.
    ReadPlacement(node, json);
    for (const auto& [name, fields] : json.get_ref<const Json::object_t&>()) {
      // The cast matters for bytes above 127, since isupper is undefined for negative values.
      if (std::isupper(static_cast<unsigned char>(name[0]))) {
        MakeComponent(node, name, fields);
      } else if (std::ranges::find(kOwnMembers, name) == std::end(kOwnMembers)) {
        throw ContentError(Source(node) + ": unknown field \"" + name + "\"");
      }
    }
    // A const lookup cannot add a missing key, so every object must arrive here with its
    // "children" member.
    for (const Json& child : json["children"]) Make(node.AddChild({}), child);
  }

  void ReadFields() const {
    for (const auto& [component, name, fields] : unread_) {
      Node& node = component->node();
      JsonReader reader(*fields, Source(node) + "." + *name, UnknownMembers::Reject, &node);
      reader.BeginRecord();
      bool enabled = true;
      reader("enabled", enabled);
      component->SetEnabled(enabled);
      component->Describe(reader);
      reader.EndRecord();
    }
  }

 private:
  static constexpr std::string_view kOwnMembers[] = {"name",  "pos",   "rot",   "tilt",
                                                     "scale", "alpha", "shown", "children"};

  // Points into the template's JSON, which must stay alive until ReadFields is done.
  struct Unread {
    Component* component;
    const std::string* name;
    const Json* fields;
  };

  std::string Source(const Node& node) const { return path_ + ": " + node.name; }

  void ReadPlacement(Node& node, const Json& json) const {
    JsonReader f(json, path_, UnknownMembers::Ignore);
    f("name", node.name)("pos", node.localPosition)("rot", node.localRotation)("tilt", node.localTilt);
    f("scale", node.localScale)("alpha", node.alpha)("shown", node.active_);
  }

  void MakeComponent(Node& node, const std::string& name, const Json& fields) {
    std::unique_ptr<Component> component = Engine::Get().components().Make(name);
    if (!component) throw ContentError(Source(node) + ": unknown component \"" + name + "\"");
    unread_.push_back({&node.AttachSilently(std::move(component)), &name, &fields});
  }

  const std::string& path_;
  std::vector<Unread> unread_;
};

Template Template::Parse(std::string_view text, std::string_view path) {
  Template parsed;
  parsed.path_ = path;
  parsed.json_ = std::make_shared<const Json>(ExpandTemplate(text, path));
  return parsed;
}

const Template& Template::Load(std::string_view path) {
  return Resources::Cached<Template>(path, [path] { return Parse(Resources::Require(path), path); });
}

const Template* Template::Find(std::string_view path) {
  return Resources::Locate(path) ? &Load(path) : nullptr;
}

std::unique_ptr<Node> Template::Build(Node* context) const {
  auto root = std::make_unique<Node>(std::string());
  Builder builder(path_);
  builder.Make(*root, *json_);
  // Linked upwards before the fields are read, so that lookups can reach the ancestors. The
  // context does not own the tree yet: if a field throws, root frees it all.
  root->parent_ = context;
  builder.ReadFields();
  return root;
}

Node& Template::BuildUnder(Node* parent) const {
  if (!parent) parent = &Engine::Get().root();
  // Build finishes before the list grows, so a failed one leaves the parent's children as they
  // were.
  return *parent->children_.emplace_back(Build(parent));
}

Node& Template::Instantiate(Node* parent) const {
  Node& copy = BuildUnder(parent);
  copy.Awaken();
  return copy;
}

Node& Template::InstantiateHidden(Node* parent) const {
  Node& copy = BuildUnder(parent);
  // Set directly, because Hide would count a use and send notices to components that are not
  // created yet.
  copy.active_ = false;
  copy.Awaken();
  return copy;
}

const Node& Template::Prototype() const {
  // Built on first use and never awakened. If Build throws, nothing is kept and the next call
  // tries again.
  if (!prototype_) prototype_ = Build(nullptr);
  return *prototype_;
}

void Transfer(Fields& f, const Template*& value) {
  std::string path;
  f.Value(path);
  // An empty path means no template, while a path that leads nowhere is an error.
  value = path.empty() ? nullptr : Template::Find(path);
  if (!value && !path.empty()) f.Fail("no template \"" + path + "\"");
}

}  // namespace velmorra
