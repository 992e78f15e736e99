#pragma once

#include "desktop/stand_ins/overlay.h"

namespace velmorra {

/// A video or an interstitial: a card that counts down and then closes, unless the player skips it first.
class FullScreenAd final : public Overlay {
 public:
  enum class Ending { Finished, Skipped, Failed };

  void Describe(Fields& f) override { f("seconds", seconds_)("pausesApplication", pauses_application_); }

  /// `done` runs on a later frame, when the application is back and the card is gone. A `broken` ad fails
  /// soon after it starts.
  void Play(std::function<void(Ending)> done, bool broken = false);

 private:
  void OnCreate() override;
  void OnBack() override { skipped_ = true; }

  Routine Run(bool broken);
  void ShowCountdown(double elapsed);
  void Animate();

  float seconds_ = 5;
  bool pauses_application_ = false;
  bool skipped_ = false;
  std::function<void(Ending)> done_;
};

}  // namespace velmorra
