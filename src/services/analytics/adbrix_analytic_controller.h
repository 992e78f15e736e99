/*
 * Declares the component through which the game reports logins, cleared stages and the finished
 * tutorial, reached through the `Instance` that `OnCreate` sets.
 */
#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The marketing-analytics front.
class AdbrixAnalyticController final : public Component {
 public:
  static inline AdbrixAnalyticController*& Instance = PerScene<AdbrixAnalyticController*>();

  void Login(const std::string& user_id);
  void CompletedStage(const std::string& stage);
  void CompletedTutorial();

 private:
  void OnCreate() override;
};

}  // namespace velmorra
