/*
 * Signs the player in and out of the games service, and on a successful sign-in goes on with what
 * was waiting for it. What waits is marked beforehand, a screen by two flags in `GameManager` and
 * a save or load by `m_SaveGameChk`. The sign-in callback acts on these marks and then clears
 * them. Screens and reports go straight to the service, and a report's outcome is only logged.
 */
#include "services/game_service/gpgs_manager.h"

#include "core/base/debug.h"
#include "core/game_manager.h"
#include "core/save/security_prefs.h"
#include "services/analytics/adbrix_analytic_controller.h"
#include "services/game_service/report_log.h"
#include "services/ports.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

// Nobody is a user with an empty id, an empty name and a null picture, so the getters below need
// no check of their own while signed out.
GamesSdk::User UserOrNobody() { return sdks.games->LocalUser().value_or(GamesSdk::User{}); }

}  // namespace

void GPGS_Manager::OnCreate() {
  Instance = this;
  InitializeGPGS();
}

void GPGS_Manager::InitializeGPGS() {
  bLogin = false;
  sdks.games->Initialize({.savedGames = true});
  sdks.games->Activate();
  sdks.games->SetDebugLog(false);
}

bool GPGS_Manager::IsSignedIn() { return sdks.games->LocalUser().has_value(); }
std::string GPGS_Manager::GetIDGPGS() const { return UserOrNobody().id; }
std::string GPGS_Manager::GetNameGPGS() const { return UserOrNobody().name; }
const Picture* GPGS_Manager::GetImageGPGS() const { return UserOrNobody().image; }

void GPGS_Manager::LoginGPGS() {
  if (IsSignedIn()) return;
  sdks.games->Authenticate(
      [this](bool result, const std::string& message) { LoginCallBackGPGS(result, message); });
}

void GPGS_Manager::LogoutGPGS() {
  if (!IsSignedIn()) return;
  sdks.games->SignOut();
  Debug::Log("Logout GPGS");
  bLogin = false;
}

void GPGS_Manager::LoginCallBackGPGS(bool result, const std::string& message) {
  GameManager& game = *GameManager::Instance;
  bLogin = result;
  if (result) {
    game.GameData.LoginChk = true;
    SecurityPrefs::SetInt("Login", 1);
    AdbrixAnalyticController::Instance->Login(GetIDGPGS());
    OpenScreenAskedFor();
    // The type is passed by value, so the reset at the end of this callback does not disturb the
    // save or load that starts here.
    if (m_SaveGameChk != SaveGameType::None)
      OpenSavedGame(kSavedGame, m_SaveGameChk, true, LoadingType::Circle);
  } else {
    Debug::Log("Failed GPGS Login: {}", message);
  }
  // Cleared after a failure too; otherwise a later sign-in would open a screen or start a save
  // that was asked for long before.
  game.m_Achivementloginchk = game.m_LeadBoardloginchk = false;
  m_SaveGameChk = SaveGameType::None;
}

void GPGS_Manager::OpenScreenAskedFor() {
  // With both flags up the achievements win, and the leaderboard request is dropped, since the
  // callback lowers both flags afterwards.
  if (GameManager::Instance->m_Achivementloginchk) {
    servicesPorts.popups->RefreshGameCenter();
    ShowAchievementsUI();
  } else if (GameManager::Instance->m_LeadBoardloginchk) {
    servicesPorts.popups->RefreshGameCenter();
    ShowLeaderboardUI();
  }
}

void GPGS_Manager::ShowAchievementsUI() { sdks.games->ShowAchievementsUI(); }
void GPGS_Manager::ShowLeaderboardUI() { sdks.games->ShowLeaderboardUI({}); }
void GPGS_Manager::ShowLeaderBoardUI_One(const std::string& lb_id) { sdks.games->ShowLeaderboardUI(lb_id); }

void GPGS_Manager::ReportProgress(const std::string& id, float value) {
  sdks.games->ReportProgress(id, value, LogOutcomeOf("AchieveProgress"));
}

void GPGS_Manager::IncrementAchievement(const std::string& id, int step) {
  sdks.games->IncrementAchievement(id, step, LogOutcomeOf("IncrementAchieve"));
}

void GPGS_Manager::ReportScore(const std::string& id, int64_t value) {
  sdks.games->ReportScore(id, value, LogOutcomeOf("ReportScore : " + id));
}

void GPGS_Manager::TestResetupPopups() {
  sdks.games->Activate();
  sdks.games->SetGravityForPopups(GamesSdk::Gravity::Top);
}

}  // namespace velmorra
