/*
 * Lends out copies of templates and takes them back hidden, so that they are reused instead of
 * built again. Each template gets one pool on its first use, whether through CreatePool or
 * GetObject, and a request takes the first inactive copy or adds one. No list of idle copies is
 * kept: a copy's own active state is the only record of whether it is in use.
 */
#include "core/pool/object_pool.h"

namespace velmorra {

bool ObjectPool::CreatePool(const Template* source, int initialPoolSize) {
  if (!source || objectPools.contains(source)) return false;
  Pool& pool = PoolOf(*source);
  for (int i = 0; i < initialPoolSize; ++i) AddCopy(pool);
  return true;
}

Node& ObjectPool::GetObject(const Template* source, Node* parent) {
  if (!source) throw ContentError("the object pool was asked for a template that is not set");
  Node& copy = IdleCopy(PoolOf(*source));
  // The parent is set before the copy is shown, so code that runs on showing already finds it in
  // its new place.
  copy.SetParent(parent);
  copy.Show();
  return copy;
}

void ObjectPool::Restore(Node& copy) {
  copy.Hide();
  // Whatever heard it being hidden may have taken it again already.
  if (copy.IsActive()) return;
  copy.SetParent(&node());
  copy.SetScale(1);
}

// Hiding a copy runs its code, which may take objects from the pool: the loops below go by index.

void ObjectPool::Restore_Obj(const Template* source) {
  const auto pool = objectPools.find(source);
  if (pool == objectPools.end()) return;
  const std::vector<Ref<Node>>& copies = pool->second->copies;
  for (size_t i = 0; i < copies.size(); ++i) {
    if (Node* copy = copies[i].get()) {
      copy->Hide();
      copy->SetParent(&node());
    }
  }
}

void ObjectPool::Restore_All() {
  for (size_t p = 0; p < pools_.size(); ++p) {
    // The pool is held by a unique_ptr, so this reference stays good even if hiding a copy adds a
    // pool and pools_ grows.
    const Pool& pool = *pools_[p];
    for (size_t i = 0; !pool.kept && i < pool.copies.size(); ++i) {
      if (Node* copy = pool.copies[i].get()) copy->Hide();
    }
  }
}

size_t ObjectPool::CountOf(const Template* source) const {
  const auto pool = objectPools.find(source);
  return pool == objectPools.end() ? 0 : pool->second->copies.size();
}

ObjectPool::Pool& ObjectPool::PoolOf(const Template& source) {
  Pool*& pool = objectPools[&source];
  // Looking up a new template leaves a null entry in the map, which is filled here; pools_ owns
  // the pool.
  if (!pool) pool = pools_.emplace_back(std::make_unique<Pool>(Pool{.source = &source})).get();
  return *pool;
}

Node& ObjectPool::IdleCopy(Pool& pool) {
  for (auto copy = pool.copies.begin(); copy != pool.copies.end();) {
    // The node behind this reference is gone, so the entry is dropped on the way.
    if (!*copy) {
      copy = pool.copies.erase(copy);
    } else if ((*copy)->IsActive()) {
      ++copy;
    } else {
      return **copy;
    }
  }
  return AddCopy(pool);
}

Node& ObjectPool::AddCopy(Pool& pool) {
  Node& copy = pool.source->InstantiateHidden(&node());
  copy.SetPosition(Vec3(0));
  copy.localRotation = 0;
  // Known only once a copy exists; copies of one template agree, so setting it again changes
  // nothing.
  pool.kept = copy.Get<KeptAcrossStages>() != nullptr;
  pool.copies.emplace_back(&copy);
  return copy;
}

}  // namespace velmorra
