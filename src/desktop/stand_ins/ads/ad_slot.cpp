/*
 * Takes a slot from vacant through loading to loaded, with the answer brought by the courier, and
 * back to vacant when its ad is played.
 */
#include "desktop/stand_ins/ads/ad_slot.h"

namespace velmorra {

void AdSlot::Load(std::function<void(bool loaded)> done) {
  if (state_ != State::Vacant) return;
  state_ = State::Loading;
  courier_.Send([this, done = std::move(done)] {
    state_ = courier_.Mode() == StandInMode::Empty ? State::Vacant : State::Loaded;
    done(IsLoaded());
  });
}

void AdSlot::Play(LazyCard<FullScreenAd>& card, std::function<void(FullScreenAd::Ending)> done) {
  if (!IsLoaded()) return;
  // Vacated before the card plays, so `done` can already load the next ad.
  state_ = State::Vacant;
  card->Play(courier_.Guard(std::move(done)), /*broken=*/courier_.Mode() == StandInMode::Fails);
}

}  // namespace velmorra
