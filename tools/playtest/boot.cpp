#include "playtest/boot.h"

#include "core/game_manager.h"
#include "editor/editor_manager.h"
#include "playtest/screen.h"

namespace velmorra::playtest {
namespace {

constexpr double kPatienceSeconds = 30;

bool IsLoaded() { return GameManager::Instance && GameManager::Instance->IsLoaded(); }

std::optional<Vec2> AgreeButton(Driver& driver) {
  if (driver.engine().sceneName() != "logo") return std::nullopt;
  for (const NamedButton& button : Buttons()) {
    if (button.name == "logo/Agree") return button.point;
  }
  return std::nullopt;
}

}  // namespace

void Boot(Driver& driver) {
  driver.Resume();
  // The editor has nothing to load, unless its Play button has just asked for the game.
  if (EditorManager::Instance) driver.Step();
  if (EditorManager::Instance) return;
  driver.RunUntil([&] { return IsLoaded() || AgreeButton(driver); }, kPatienceSeconds);
  if (const std::optional<Vec2> agree = AgreeButton(driver)) {
    driver.Tap(*agree);
    driver.RunUntil(IsLoaded, kPatienceSeconds);
  }
  if (!IsLoaded()) throw Failure("the game did not finish loading");
  // The first play's stage starts a frame after the loading ends.
  driver.Step();
}

}  // namespace velmorra::playtest
