/*
 * Pauses a stage, with sound switches, a promotion link and the ways out. While it is shown the
 * small banner gives way to the medium ad, unless ads are removed. Restart and quit both report
 * the play as not won and set CloseCall before closing.
 */
#include "stage/popups/pause_pop.h"

#include "board/turn/match_manager.h"
#include "core/settings.h"
#include "engine/ui/button.h"
#include "services/ads/ad_manager.h"
#include "services/ads/admob_manager.h"
#include "shell/options/links.h"
#include "shell/options/switches.h"
#include "shell/shortcuts.h"
#include "stage/popups/stage_exits.h"

namespace velmorra {
namespace {

/// A restart with no more moves than this left counts as a failure.
constexpr int kHopelessMoves = 5;

}  // namespace

void PausePop::OnCreate() {
  OnClick(*this, "Resume", [this] { resumeClick(); });
  OnClick(*this, "Close", [this] { resumeClick(); });
  OnClick(*this, "Restart", [this] { moveToGameinfo(); });
  OnClick(*this, "Quit", [this] { QuitClick(); });
  effectsLook_.Bind(OnClick(*this, "Effects", [this] { EffectSoundSetting(); }).node());
  musicLook_.Bind(OnClick(*this, "Music", [this] { BGSoundSetting(); }).node());
  // The button is hidden when the settings hold no link for it.
  OnClick(*this, "Promo", [this] { OnPromoBannerClicked(); })
      .node()
      .SetActive(!Settings::Current().links.promotedGame.empty());
}

void PausePop::OnShown() {
  BackBaseDialog::OnShown();
  if (AdsRemoved()) return;
  AdMob_Manager::Instance->AdMob_Banner_Hide();
  AdMob_Manager::Instance->AdMob_Medium_Show();
}

void PausePop::OnHidden() {
  BackBaseDialog::OnHidden();
  if (AdsRemoved()) return;
  // The top banner belongs to the stage, so it returns only if the game is still in that state;
  // the medium ad is hidden either way.
  if (GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) AdManager::Instance->Banner_Top_Show();
  AdMob_Manager::Instance->AdMob_Medium_Hide();
}

// The bound looks stand for the off state, hence the negation.
void PausePop::optionchk() {
  const GameData& data = Progress();
  effectsLook_.Show(!data.Effect_Snd);
  musicLook_.Show(!data.Bg_Snd);
}

void PausePop::EffectSoundSetting() {
  // The qualified name reaches the free function; without it the method would call itself without
  // end.
  velmorra::EffectSoundSetting();
  optionchk();
}

void PausePop::BGSoundSetting() {
  SwitchMusic("play_bgm1", bgmVolume);
  optionchk();
}

void PausePop::moveToGameinfo() {
  MatchManager& match = *MatchManager::Instance;
  ShowInterstitialOnLeaving();
  PlaySound("play_click");
  // Five moves left still count as a failure, six do not.
  if (match.m_CSD.limit_Move <= kHopelessMoves) match.StageFailCount(true);
  match.Analytics_GameEnd(false);
  CloseCall = RestartStage;
  Close();
}

void PausePop::QuitClick() {
  ShowInterstitialOnLeaving();
  MatchManager::Instance->Analytics_GameEnd(false);
  CloseCall = LeaveStage;
  Close();
  GameManager::Instance->SetAndSaveAlreadyReachedWorldMap();
}

void PausePop::OnPromoBannerClicked() { OpenLink(Settings::Current().links.promotedGame); }

}  // namespace velmorra
