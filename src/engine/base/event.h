#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace velmorra {

using Action = std::function<void()>;

/// Runs a hook, if set. The hook may replace itself meanwhile.
template <class... Params, class... Args>
void Run(const std::function<void(Params...)>& hook, Args&&... args) {
  if (hook) std::function<void(Params...)>{hook}(std::forward<Args>(args)...);
}

/// Clears a one-shot hook and then runs it, so that it may set the next one.
template <class... Params, class... Args>
void RunOnce(std::function<void(Params...)>& hook, Args&&... args) {
  if (auto once = std::exchange(hook, nullptr)) once(std::forward<Args>(args)...);
}

/// Handlers that run in the order they were added. One added while the event fires waits for the next
/// time; one removed meanwhile does not run.
template <class... Args>
class Event {
 public:
  /// `owner` is only the key for `Remove`.
  void Add(const void* owner, std::function<void(Args...)> handler) {
    entries_.push_back({next_id_++, owner, std::move(handler)});
  }
  void Remove(const void* owner) {
    std::erase_if(entries_, [owner](const Entry& entry) { return entry.owner == owner; });
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }

  void operator()(Args... args) {
    for (const Entry& entry : std::vector<Entry>(entries_)) {
      const auto same = [&](const Entry& other) { return other.id == entry.id; };
      if (std::any_of(entries_.begin(), entries_.end(), same)) entry.handler(args...);
    }
  }

  /// Drops every handler and then runs them.
  void FireOnce(Args... args) {
    for (const Entry& entry : std::exchange(entries_, {})) entry.handler(args...);
  }

 private:
  struct Entry {
    unsigned id;
    const void* owner;
    std::function<void(Args...)> handler;
  };
  std::vector<Entry> entries_;
  unsigned next_id_ = 0;
};

}  // namespace velmorra
