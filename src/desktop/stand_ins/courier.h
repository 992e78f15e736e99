#pragma once

#include "engine/scene/component.h"
#include "services/sdk/game_facts.h"

namespace velmorra {

/// Brings a stand-in's answers on a later frame, as a real service does. Those still on their way when the
/// courier is freed never arrive.
class Courier {
 public:
  static constexpr double kPromptSeconds = 0.05;
  static constexpr double kLateSeconds = 8;

  /// `runner` is live for as long as the scene.
  Courier(Component& runner, StandIn service) : runner_(runner), service_(service) {}

  StandInMode Mode() const { return ModeOf(service_); }
  /// Whether the answer is to be a good one, sooner or later.
  bool Succeeds() const { return Mode() == StandInMode::Works || Mode() == StandInMode::Late; }

  void Send(Action answer);
  /// The handler, made harmless once the courier is freed.
  template <class... Args>
  std::function<void(Args...)> Guard(std::function<void(Args...)> handler) const {
    return [life = std::weak_ptr(life_), handler = std::move(handler)](Args... args) {
      if (!life.expired()) handler(args...);
    };
  }

 private:
  Component& runner_;
  StandIn service_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace velmorra
