/*
 * Runs the prompt for leaving the game: quitting saves before the application ends, and staying
 * closes the popup. Unless `AdsFreeChk` is set, opening it swaps the banner ad for the medium one.
 * `shows_ad_` remembers that swap, so that it is undone once, whichever way the popup goes; the
 * banner itself returns only during a stage.
 */
#include "shell/popups/game_quit_pop.h"

#include "core/save/security_prefs.h"
#include "core/settings.h"
#include "engine/ui/button.h"
#include "services/ads/admob_manager.h"
#include "services/native_brige.h"
#include "shell/options/links.h"
#include "shell/shortcuts.h"

namespace velmorra {

void GameQuitPop::OnCreate() {
  OnClick(*this, "Quit", [this] { GameQuit(); });
  OnClick(*this, "KeepPlaying", [this] { KeepPlay(); });
  OnClick(*this, "Promo", [this] { OnPromoBannerClicked(); })
      .node()
      .SetActive(!Settings::Current().links.promotedGame.empty());
}

void GameQuitPop::OnInit() {
  if (Progress().AdsFreeChk) return;
  AdMob_Manager::Instance->AdMob_Banner_Hide();
  AdMob_Manager::Instance->AdMob_Medium_Show();
  shows_ad_ = true;
}

void GameQuitPop::GameQuit() {
  GameManager::Instance->SetAndSaveAlreadyReachedWorldMap();
  SecurityPrefs::Save();
  Native_Brige::Application_Quit();
}

void GameQuitPop::KeepPlay() {
  Close();
  TakeDownAd();
}

// A stage that starts closes every popup: a new player's first one does so unasked, when loading ends.
void GameQuitPop::OnHidden() {
  BackBaseDialog::OnHidden();
  TakeDownAd();
}

void GameQuitPop::TakeDownAd() {
  // `KeepPlay` takes the ad down without waiting for a close animation, and `OnHidden` then calls
  // this again; the cleared flag makes the later call do nothing.
  if (!std::exchange(shows_ad_, false)) return;
  AdMob_Manager::Instance->AdMob_Medium_Hide();
  if (GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) AdMob_Manager::Instance->AdMob_Banner_Show();
}

void GameQuitPop::OnPromoBannerClicked() { OpenLink(Settings::Current().links.promotedGame); }

}  // namespace velmorra
