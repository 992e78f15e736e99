#pragma once

#include <memory>
#include <vector>

namespace velmorra {

class Node;
class TweenState;

/// Moves the running tweens on, in the order they were made.
class TweenRunner {
 public:
  void Add(std::shared_ptr<TweenState> tween);
  void Reserve(size_t count) { tweens_.reserve(count); }
  void Advance(double gameSeconds);
  void DropEnded();
  /// Those that run by themselves with that target.
  std::vector<std::shared_ptr<TweenState>> Of(const Node& target) const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace velmorra
