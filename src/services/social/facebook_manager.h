/*
 * Declares the scene's single access point to the social service, reached through Instance once
 * OnCreate has set it.
 */
#pragma once

#include "engine/scene/component.h"
#include "services/sdk/social_sdk.h"

namespace velmorra {

/// The social network's front: shares the game's page, and pays for that.
class FaceBook_Manager final : public Component {
 public:
  static constexpr int kShareGold = 1000;
  static inline FaceBook_Manager*& Instance = PerScene<FaceBook_Manager*>();

  void ShareLink();

  static bool isLoggedIn();
  void FBLogin(std::function<void(bool success, const std::string& error)> onComplete = {});
  void FBLogout();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { StartRoutine(Co_Start()); }

  Routine Co_Start();
  // The callbacks are static, so the handlers given to the service hold no pointer to this
  // component and do not depend on its lifetime.
  static void InitCallback();
  static void OnHideGame(bool isGameShown);
  static void DeepLinkCallback(const std::string& url);
  static void AuthCallback();
  static void ShareCallback(const SocialSdk::Result& result);
};

}  // namespace velmorra
