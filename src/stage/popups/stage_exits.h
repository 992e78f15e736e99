#pragma once

#include <string>

#include "engine/base/event.h"

// What the popups of a stage have in common.

namespace velmorra {

/// Where the buy-price table's rows for the first continue, booster pack and star are.
enum class PriceRow { Continue = 1, BoosterPack = 4, Star = 7 };
int PriceAt(PriceRow first, int offset);

/// The number of the stage in play, as a title shows it.
int ShownStageNumber();
/// "Level 12" in the player's language.
std::string StageTitle();

bool AdsRemoved();
/// The stages that are free of interstitials on the way out.
constexpr int kStagesWithoutAds = 10;
/// Shows an interstitial, unless ads were removed.
void ShowInterstitial();
/// The same, but not to a player who is still on the first stages.
void ShowInterstitialOnLeaving();

void RestartStage();
/// Goes to the map, and takes along no popup of the stage. Nothing happens outside a stage.
void LeaveStage();

}  // namespace velmorra
