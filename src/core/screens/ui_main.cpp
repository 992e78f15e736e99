/*
 * Runs the title screen from the loading bar to the first game state. `ProgressLoading` empties
 * and shows the bar, each `UpdateProgress` adds one step, and `ProgressLoadingEnd` hides it,
 * starts the music and moves on through `ChanageState`. The play button reaches the same
 * `ChanageState` after its animation. `OnCreate` must have run first, since it finds the children
 * that the other methods use.
 */
#include "core/screens/ui_main.h"

#include "core/game_manager.h"
#include "core/ports.h"
#include "core/sound/sound_manager.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/platform/host.h"
#include "engine/ui/anchor.h"
#include "engine/ui/button.h"

namespace velmorra {
namespace {

constexpr double kPlayButtonSeconds = 0.5;

/// A screen is wide when its height is less than this many widths.
constexpr float kWideBelow = 1.5f;
constexpr Vec3 kWidePicturePosition{0, -45, 0};
constexpr float kWideAnchorScale = 0.8f;
constexpr std::pair<std::string_view, float> kWideAnchorLifts[] = {{"Top_Anchor", 0.01f},
                                                                   {"Bottom_Anchor", 0.1f}};

constexpr std::string_view kGdprCountries[] = {
    "GRC", "GR", "NLD", "NL", "DNK", "DK", "DEU", "DE", "LVA", "LV", "ROU", "RO", "LUX", "LU",
    "LTU", "LT", "MLT", "MT", "BEL", "BE", "BGR", "BG", "SWE", "SE", "ESP", "ES", "SVK", "SK",
    "SVN", "SI", "IRL", "IE", "EST", "EE", "GBR", "GB", "AUT", "AT", "ITA", "IT", "CZE", "CZ",
    "HRV", "HR", "CYP", "CY", "PRT", "PT", "POL", "PL", "FRA", "FR", "FIN", "FI", "HUN", "HU"};

}  // namespace

void UI_Main::OnCreate() {
  Instance = this;
  Progress_bar = &Child<Sprite>("Progress_bar");
  Progress_barbg = &Child("Progress_barbg");
  Porcess_txt = &Child("Porcess_txt");
  titelbtn = &Child<Animator>("titelbtn");
  OnClick(*this, "titelbtn", [this] { PlayClick(); });
  for (const char* name : {"Button 1", "Button 2"}) {
    // Captures `name` by value, since the loop variable is gone when the click comes.
    OnClick(*this, name, [this, name] { ButtonClick(Child(name)); });
  }

  const Vec2 pixels = Engine::Get().host().GetDisplay().pixels;
  // A 1536 x 2048 display is wide, as 2048 < 2304; 1080 x 1920 is not, as 1920 > 1620.
  if (pixels.y < pixels.x * kWideBelow) FitWideScreen();
}

void UI_Main::FitWideScreen() {
  Child("Title_BG").localPosition = kWidePicturePosition;
  for (const auto& [name, lift] : kWideAnchorLifts) {
    Anchor& anchor = Child<Anchor>(name);
    anchor.node().SetScale(kWideAnchorScale);
    anchor.relativeOffset = {0, lift};
  }
}

void UI_Main::ShowBar(bool shown) {
  Progress_bar->node().SetActive(shown);
  Progress_barbg->SetActive(shown);
  // The text stays hidden in both states.
  Porcess_txt->Hide();
}

void UI_Main::ProgressLoading() {
  Progress_bar->fillAmount = 0;
  ShowBar(true);
}

// Counts first, then divides by 8, so the fourth call gives 0.5 and the eighth a full bar. The
// cast keeps the division from being done in whole numbers.
void UI_Main::UpdateProgress() { Progress_bar->fillAmount = static_cast<float>(++m_Process) / m_MaxProcess; }

void UI_Main::ProgressLoadingEnd() {
  ShowBar(false);
  SoundManager::Instance->PlayBGM("intro_bgm", true, true, 0.5f);
  ChanageState();
  Child("Particle_Light").Show();
}

void UI_Main::ChanageState() {
  SoundManager::Instance->PlayEffect("play_click");
  // The stage list must be set up before its highest level is asked for below.
  corePorts.stageList->Init();
  GameManager& game = *GameManager::Instance;
  // With a highest level of 0 the first play enters stage 1. If `EnterStage` refuses, the world
  // map opens instead.
  if (game.GameData.GamePlayFirst && game.EnterStage(corePorts.stageList->GetHighestLevel() + 1)) return;
  game.SetGameState(GAMESTATE::WorldMap);
}

void UI_Main::PlayClick() {
  titelbtn->SetBool("BUTTON_MOVE", true);
  // Leaves half a second for the button's animation.
  Invoke(kPlayButtonSeconds, [this] { ChanageState(); });
}

void UI_Main::ButtonClick(const Node& obj) {
  if (obj.name == "Button 1") GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
  if (obj.name == "Button 2") GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
}

// The list holds three-letter and two-letter codes, so a device may report either "DEU" or "DE".
// The comparison is exact, capitals included.
bool UI_Main::CheckGDPR() {
  return std::ranges::count(kGdprCountries, corePorts.device->GetCountry_ISO_3166_1()) > 0;
}

}  // namespace velmorra
