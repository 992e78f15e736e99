#pragma once

#include <unordered_map>

#include "engine/scene/template.h"

namespace velmorra {

/// A component that also derives from this spares its object from `Restore_All`, as the board's cells do.
class KeptAcrossStages {
 public:
  virtual ~KeptAcrossStages() = default;
};

/// Copies of templates, used again and again. A copy is idle exactly while its own switch is off.
class ObjectPool final : public Component {
 public:
  static inline ObjectPool*& Instance = PerScene<ObjectPool*>();

  /// Makes idle copies ahead of play. False for a null template and for one that has a pool.
  bool CreatePool(const Template* source, int initialPoolSize);

  /// The first idle copy, or a new one, shown under `parent`. It is placed and turned as its last use left
  /// it.
  Node& GetObject(const Template* source, Node* parent);
  template <class T>
  T& GetObject(const Template* source, Node* parent) {
    return GetObject(source, parent).Require<T>();
  }

  /// Hides an object, takes it under the pool and resets its scale.
  void Restore(Node& copy);
  /// Hides every copy of a template and takes it under the pool.
  void Restore_Obj(const Template* source);
  /// Hides every copy where it stands, except those that are kept across stages.
  void Restore_All();

  /// How many copies of a template there are, idle or not.
  size_t CountOf(const Template* source) const;

 private:
  struct Pool {
    const Template* source;
    std::vector<Ref<Node>> copies;
    bool kept = false;
  };

  void OnCreate() override { Instance = this; }

  Pool& PoolOf(const Template& source);
  Node& IdleCopy(Pool& pool);
  Node& AddCopy(Pool& pool);

  /// In the order of their first use, so that a run repeats whatever the addresses are.
  std::vector<std::unique_ptr<Pool>> pools_;
  std::unordered_map<const Template*, Pool*> objectPools;
};

}  // namespace velmorra
