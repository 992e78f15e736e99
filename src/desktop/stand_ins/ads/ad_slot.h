#pragma once

#include "desktop/stand_ins/ads/full_screen_ad.h"
#include "desktop/stand_ins/courier.h"

namespace velmorra {

/// Holds one ad of a network between its loading and its showing.
class AdSlot {
 public:
  /// The message of a load that finds nothing.
  static constexpr const char* kNoFill = "No ad to show";

  AdSlot(Component& runner, StandIn service) : courier_(runner, service) {}

  bool IsLoaded() const { return state_ == State::Loaded; }
  /// Does nothing while the slot is loading or loaded.
  void Load(std::function<void(bool loaded)> done);
  /// Uses up the loaded ad; with none, does nothing.
  void Play(LazyCard<FullScreenAd>& card, std::function<void(FullScreenAd::Ending)> done);

 private:
  enum class State { Vacant, Loading, Loaded };

  Courier courier_;
  State state_ = State::Vacant;
};

}  // namespace velmorra
