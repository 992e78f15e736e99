/*
 * Passes logins, cleared stages and the finished tutorial on to the marketing SDK. Creating the
 * component initializes that SDK, so it has to exist before the other calls are made.
 */
#include "services/analytics/adbrix_analytic_controller.h"

#include "services/sdk/analytics_sdks.h"
#include "services/sdk/sdks.h"

namespace velmorra {

void AdbrixAnalyticController::OnCreate() {
  Instance = this;
  sdks.marketing->Initialize();
}

void AdbrixAnalyticController::Login(const std::string& user_id) { sdks.marketing->Login(user_id); }
void AdbrixAnalyticController::CompletedStage(const std::string& stage) {
  sdks.marketing->StageCleared(stage);
}
void AdbrixAnalyticController::CompletedTutorial() { sdks.marketing->TutorialCompleted(0); }

}  // namespace velmorra
