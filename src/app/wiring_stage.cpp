/*
 * Connects the stage's screen, popups and tutorial to the floors that call on them. Each object is
 * looked up once and fills several ports, which therefore share one instance.
 */
#include "app/wiring.h"
#include "stage/popups/stage_popups.h"
#include "stage/screen/ui_three_match.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra {

void ConnectStage(Node& root) {
  auto* screen = root.GetInChildren<UI_ThreeMatch>();
  boardPorts.view = screen;
  specialsPorts.prompt = screen;
  shellPorts.boosters = screen;

  auto* popups = root.GetInChildren<StagePopupOpener>();
  boardPorts.popups = popups;
  servicesPorts.continueOffer = popups;

  auto* tutorial = root.GetInChildren<TutorialManager>();
  boardPorts.tutorial = tutorial;
  shellPorts.tutorial = tutorial;
}

}  // namespace velmorra
