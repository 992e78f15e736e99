/*
 * Holds the steps that video adapters share: marking a video as running, delivering its reward and
 * clearing up after it. The running mark lives in AdManager, which starts no second video while it
 * is set.
 */
#include "services/ads/ad_base.h"

#include "core/base/debug.h"
#include "core/game_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/ports.h"

namespace velmorra {

void AdBase::ShowAd(Place place) {
  Debug::Log("[ADBASE] Ad_Show {}, In {:g}", class_name_, Time::Now());
  AdManager::Instance->IsRewardShowAd = true;
  RewardVideoPlace = place;
}

void AdBase::SendRewardADAnalyticsInfo() {
  const bool inStage = GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch;
  FirebaseManager::Instance->LogEvent_AdLocation(inStage ? servicesPorts.play->StageIndex() : 0,
                                                 std::string(NameOf(RewardVideoPlace)));
}

Routine AdBase::Co_Reward() {
  // Counted before the wait, so that a video closing while the application is paused does not make
  // EndVideo drop the free continue that GameReward still has to read.
  ++waiting_rewards_;
  while (isPaused) co_await NextFrame();
  --waiting_rewards_;
  AdManager::GameReward();
  SendRewardADAnalyticsInfo();
}

void AdBase::EndVideo() {
  AdManager::Instance->IsRewardShowAd = false;
  if (!IsRewardWaiting()) GameManager::Instance->gamecontinuefree = false;
}

}  // namespace velmorra
