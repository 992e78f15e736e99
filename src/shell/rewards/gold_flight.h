#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The coins that fly to a gold counter. They lie over every screen and popup, so they can always play.
class dailyrewardgoldani final : public Component {
 public:
  static inline dailyrewardgoldani*& Instance = PerScene<dailyrewardgoldani*>();

  /// Sends the coins to `target`, and runs `arrived` when they have landed. Whoever is still waiting for an
  /// earlier flight hears of the end of this one; a receiver hears once, however often it asked.
  void Fly(const void* receiver, const Node& target, Action arrived);
  void Cancel(const void* receiver);

 private:
  void OnCreate() override { Instance = this; }
  void rewardgoldaniend();

  Event<> waiting_;
};

}  // namespace velmorra
