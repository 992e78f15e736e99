#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The developer panel, which the access code opens.
class CheatStage final : public Component {
 public:
  enum class CommandID { Left, Right };

  /// Opens the panel if this is the access code. A build without one never opens it.
  void SubmitPassword(std::string_view value);
  /// Resets the stored progress. What is in memory stays, so the reset shows at the next start.
  void OnClickReSet();
  void OnClickClose() { node().Hide(); }
  void RunResetCommand() { CommandInput.clear(); }
  static bool isCanUseCheat() { return false; }

  std::vector<CommandID> CommandInput;

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override {
    if (IsLive()) OnHidden();
  }
};

}  // namespace velmorra
