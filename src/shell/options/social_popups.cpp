/*
 * Handles three popups: the game-service sign-in, the request for a rating and the sharing of a
 * link. Each records its outcome in the progress or the GameManager flags, where it outlives the
 * popup, and then calls the service or opens the link.
 */
#include "shell/options/social_popups.h"

#include "core/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "services/game_service/gpgs_manager.h"
#include "services/social/facebook_manager.h"
#include "shell/display/button_ani_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/options/links.h"
#include "shell/shortcuts.h"

namespace velmorra {

void Game_Center::OnCreate() {
  Sign_in = &Child("SignedIn");
  Sign_out = &Child("SignedOut");
  logoutobj = &OnClick(*this, "SignOut", [this] { logout(); }).node();
  OnClick(*this, "Close", [this] { Close(); });
  OnClick(*this, "Leaderboards", [this] { GoToLeaderBoard(); });
  OnClick(*this, "Achievements", [this] { GotoAhievement(); });
}

void Game_Center::PopUpSetting() {
  // Both halves follow the same flag, so exactly one is active.
  Sign_in->SetActive(Progress().LoginChk);
  Sign_out->SetActive(!Progress().LoginChk);
}

void Game_Center::GoToLeaderBoard() {
  if (Progress().LoginChk) return GPGS_Manager::Instance->ShowLeaderboardUI();
  // The flag goes up before the sign-in starts, so it is already set whenever the login completes.
  // The achievements button does the same with its own flag.
  GameManager::Instance->m_LeadBoardloginchk = true;
  GPGS_Manager::Instance->LoginGPGS();
}

void Game_Center::GotoAhievement() {
  if (Progress().LoginChk) return GPGS_Manager::Instance->ShowAchievementsUI();
  GameManager::Instance->m_Achivementloginchk = true;
  GPGS_Manager::Instance->LoginGPGS();
}

void Game_Center::logout() {
  logoutobj->Require<ButtonAniManager>().Init();
  // The progress must change before PopUpSetting, which reads LoginChk to choose the half to show.
  Progress().Set(&GameData::LoginChk, false);
  GPGS_Manager::Instance->LogoutGPGS();
  PopUpSetting();
}

void Rate::OnCreate() {
  OnClick(*this, "Close", [this] { ExitClick(); });
  OnClick(*this, "Rate", [this] { moveToRate(); });
}

void Rate::moveToRate() {
  GameManager::Instance->m_ratechk = true;
  // The rating is recorded on the click, before the store page opens; whether the player really
  // rates is not checked.
  Progress().Set(&GameData::RateRecodeChk, true);
  Progress().Set(&GameData::RateStageIndex, -1);
  OpenLink(Settings::Current().links.storePage);
  ExitClick();
}

void Rate::ExitClick() {
  // Both buttons end here, so the popup flag is lowered however the dialog is left.
  GameManager::Instance->m_ratepopchk = false;
  Close();
}

void SharePop::OnCreate() {
  OnClick(*this, "Close", [this] { ExitClick(); });
  OnClick(*this, "Share", [this] { ButtonClick(); });
}

void SharePop::ButtonClick() {
  Close();
  WorldMapUI::instance->BottomUIGrid->Reposition();
  // Recorded before the share is attempted, so it holds even if the player cancels.
  Progress().Set(&GameData::sharechk, true);
  FaceBook_Manager::Instance->ShareLink();
}

}  // namespace velmorra
