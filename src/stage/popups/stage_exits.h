#pragma once

// The ways out of a stage, and the interstitials that stand in them.

namespace velmorra {

bool AdsRemoved();
/// The stages that are free of interstitials on the way out.
constexpr int kStagesWithoutAds = 10;
/// Shows an interstitial, unless ads were removed.
void ShowInterstitial();
/// The same, but not to a player who is still on the first stages.
void ShowInterstitialOnLeaving();

/// Begins the stage anew, and closes every popup.
void RestartStage();
/// Goes to the map. Of the stage's popups, only one that is already closing is seen to finish there. Nothing
/// happens outside a stage.
void LeaveStage();

}  // namespace velmorra
