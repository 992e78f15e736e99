/*
 * Copies the developer settings into the scene's switches and passes submitted codes to the
 * developer panel.
 */
#include "editor/developer/developer_tools.h"

#include "core/game_manager.h"
#include "core/settings.h"
#include "editor/developer/cheat_stage.h"
#include "engine/ui/text_input.h"

namespace velmorra {

void Cheat::OnCreate() {
  Instance = this;
  // Read once at creation, so a later change of the settings does not reach this switch.
  ShowLeftMove = Settings::Current().showLeftMove;
}

void DeveloperTools::OnCreate() {
  const Settings& settings = Settings::Current();
  Child("FrameRate").SetActive(settings.showFrameRate);
  SetEnabled(!settings.accessCode.empty());

  auto& input = Child<TextInput>("AccessCode");
  // OnUpdate uses this pointer without a check, so it is set even when there is no access code.
  code_input_ = &input.node();
  input.onSubmit.Add(this, [this, &input](const std::string& code) {
    Child<CheatStage>("CheatStagePopup").SubmitPassword(code);
    input.SetText("");
  });
}

void DeveloperTools::OnUpdate() {
  code_input_->SetActive(GameManager::EqualCurrentGameState(GAMESTATE::WorldMap));
}

}  // namespace velmorra
