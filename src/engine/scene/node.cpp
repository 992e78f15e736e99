/*
 * Places scene objects in a tree and passes news of creation, showing, hiding and destruction to
 * their components. Parents own their children, while parent_ only points back. shown_ caches
 * whether a node and its ancestors are all switched on, so a change of active_ or parent_ must be
 * followed by UpdateShown, and by SendNotices once the whole branch has its new flags. Destruction
 * takes two steps: Retire ends components and marks life_ dead, and the scheduler detaches and
 * frees the node later.
 */
#include "engine/scene/node.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace velmorra {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() { life_->alive = false; }

Affine Node::LocalMatrix() const {
  Vec2 scale(localScale);
  // A turn about one axis narrows the other: a y tilt of 60 halves the width, and 180 gives a
  // factor of -1, which mirrors it.
  if (localTilt != Vec2(0)) scale *= Vec2(std::cos(Radians(localTilt.y)), std::cos(Radians(localTilt.x)));
  if (localRotation == 0) return {{scale.x, 0}, {0, scale.y}, Vec2(localPosition)};
  const float cosine = std::cos(Radians(localRotation));
  const float sine = std::sin(Radians(localRotation));
  // The first two columns are the turned and scaled axes: 90 degrees with scale (2, 3) gives (0,
  // 2) and (-3, 0).
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, Vec2(localPosition)};
}

Affine Node::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Node::ToWorld(Vec3 local) const {
  for (const Node* node = this; node; node = node->parent_) {
    local = {node->LocalMatrix()(Vec2(local)), local.z + node->localPosition.z};
  }
  return local;
}

// Recurses to the top first, so each level gets a point already in its parent's space. The offset
// has lost the translation, hence Direction, which leaves it out.
Vec3 Node::ToLocal(Vec3 world) const {
  if (parent_) world = parent_->ToLocal(world);
  // Subtracting first keeps a point that is put exactly on the object at exactly zero.
  const Vec3 offset = world - localPosition;
  return {LocalMatrix().Inverse().Direction(Vec2(offset)), offset.z};
}

Vec3 Node::Position() const { return parent_ ? parent_->ToWorld(localPosition) : localPosition; }

void Node::SetPosition(Vec3 world) { localPosition = parent_ ? parent_->ToLocal(world) : world; }

void Node::SetZ(float world) { localPosition.z = world - (parent_ ? parent_->Position().z : 0); }

float Node::Rotation() const { return localRotation + (parent_ ? parent_->Rotation() : 0); }

void Node::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (parent_ ? parent_->Rotation() : 0);
}

Node& Node::AddChild(std::string childName) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  // A new child is switched on and has no components, so copying the flag is enough and no notice
  // is due.
  child.shown_ = shown_;
  return child;
}

void Node::SetParent(Node* parent) {
  if (!parent) parent = &Engine::Get().root();
  if (parent == parent_) return;
  // Without this a branch would own itself and hang loose from the tree. It also stops the root
  // from being moved.
  if (parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  // Must be read while the old parent is still linked; SetPosition then converts it for the new
  // one.
  const Vec3 position = Position();
  parent->children_.push_back(Detach());
  parent_ = parent;
  SetPosition(position);
  Refresh();
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise delete this
// node.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Searches level by level, so a child wins over a grandchild of the same name. The node itself is
// not tested, and destroyed ones are passed over.
Node* Node::FindByName(std::string_view childName) const {
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      if (child->name == childName && child->life_->alive) return child.get();
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

// Commits to the nearest match of the first part: if that "Row" has no "Price" below it, the
// result is null even when another "Row" has one.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  Node* first = FindByName(path.substr(0, slash));
  return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

Node& Node::Child(std::string_view path) const {
  Node* child = Find(path);
  if (!child) throw ContentError(Path() + ": no child \"" + std::string(path) + "\"");
  return *child;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + '/' + name : name; }

// The game is one program, so each class has one `type_info`; comparing the names as well would be slow.
bool Node::IsOfType(const Component& component, const std::type_info& type) {
  return &typeid(component) == &type;
}

void Node::ThrowMissing(const std::type_info& type) const {
  // The demangled name comes from malloc, hence std::free; it is null on failure, and the raw name
  // is used then.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw ContentError(Path() + ": no component " + (readable ? readable.get() : type.name()));
}

// Lists a node's own components before those of its children. Callers walk this copy, so notices
// may add components meanwhile.
std::vector<Component*> Node::ComponentsBelow() const {
  std::vector<Component*> all;
  const auto gather = [&all](const auto& self, const Node& node) -> void {
    for (const auto& component : node.components_) all.push_back(component.get());
    for (const auto& child : node.children_) self(self, *child);
  };
  gather(gather, *this);
  return all;
}

Component& Node::AttachSilently(std::unique_ptr<Component> component) {
  component->node_ = this;
  return *components_.emplace_back(std::move(component));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = AttachSilently(std::move(component));
  added.Create();
  added.ready_ = true;
  added.SendNotice();
  return added;
}

// Works in passes, so that every listed component is created before the first one hears that it is
// shown.
void Node::Awaken() {
  UpdateShown();
  const std::vector<Component*> all = ComponentsBelow();
  for (Component* component : all) component->Create();
  for (Component* component : all) component->ready_ = true;
  for (Component* component : all) component->SendNotice();
}

void Node::SetActive(bool active) {
  if (active == active_ || !life_->alive) return;
  active_ = active;
  // Ends every Lease on this use: one taken at 0 stays null after hiding makes it 1, even once the
  // node is shown again.
  if (!active) ++life_->uses;
  UpdateShown();
  // Also when it was hidden already: an ancestor's hidden notice may switch it off before it has had its own.
  if (shown_ || !active) SendNotices();
}

// The flags change first, for the whole branch. Each component is then told only what differs from what it
// last heard, which is what lets a notice show and hide objects in turn.
void Node::Refresh() {
  const bool was_shown = shown_;
  UpdateShown();
  if (shown_ != was_shown) SendNotices();
}

void Node::UpdateShown() {
  const bool shown = active_ && (parent_ ? parent_->shown_ : is_root_);
  // Children depend only on their own switch and this flag, so an unchanged flag ends the walk
  // here.
  if (shown == shown_) return;
  shown_ = shown;
  if (!shown) {
    for (const auto& component : components_) component->StopAllRoutines();
  }
  for (const auto& child : children_) child->UpdateShown();
}

void Node::SendNotices() {
  // By index and from a copy: a notice may add components and move children.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->SendNotice();
  // Children that are switched off stay hidden whatever happens above them, so they have nothing
  // to hear.
  std::vector<Node*> affected;
  for (const auto& child : children_) {
    if (child->active_) affected.push_back(child.get());
  }
  for (Node* child : affected) child->SendNotices();
}

void Node::Destroy() {
  Hide();
  // Tested after Hide, since a hidden notice may itself destroy this node, which would then be
  // queued twice.
  if (!life_->alive) return;
  Retire();
  Engine::Get().scheduler().FreeLater(*this);
}

void Node::Retire() {
  for (Component* component : ComponentsBelow()) {
    // Clearing created_ first gives each component one OnDestroy at most, even though
    // FreeDestroyed retires the node again.
    if (std::exchange(component->created_, false)) component->OnDestroy();
  }
  const auto end_life = [](const auto& self, Node& node) -> void {
    node.life_->alive = false;
    node.active_ = node.shown_ = false;
    for (const auto& component : node.components_) component->StopAllRoutines();
    for (const auto& child : node.children_) self(self, *child);
  };
  end_life(end_life, *this);
}

}  // namespace velmorra
