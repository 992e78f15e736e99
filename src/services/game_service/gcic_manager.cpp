/*
 * Hands sign-in, screens and reports to the games service, whose answers go no further than
 * `bLogin` or a log line, while opening a saved game touches no saved data.
 */
#include "services/game_service/gcic_manager.h"

#include "services/game_service/report_log.h"
#include "services/sdk/sdks.h"

namespace velmorra {

void GCIC_Manager::Login() {
  // With a user already signed in, `bLogin` keeps whatever value it had.
  if (sdks.games->LocalUser()) return;
  sdks.games->Authenticate([this](bool result, const std::string&) { bLogin = result; });
}

void GCIC_Manager::ShowAchievementsUI() { sdks.games->ShowAchievementsUI(); }
void GCIC_Manager::ShowLeaderboardUI() { sdks.games->ShowLeaderboardUI({}); }

void GCIC_Manager::ReportProgress(const std::string& id, float value) {
  sdks.games->ReportProgress(id, value, LogOutcomeOf("AchieveProgress"));
}

void GCIC_Manager::ReportScore(const std::string& id, int64_t value) {
  sdks.games->ReportScore(id, value, LogOutcomeOf("ReportScore : " + id));
}

Routine GCIC_Manager::Co_OpenSavedGame() {
  constexpr double kIconSeconds = 0.4;
  Loading::Instance->SetShow(true, LoadingType::Icon);
  co_await Seconds(kIconSeconds);
  Loading::Instance->SetShow(false);
}

}  // namespace velmorra
