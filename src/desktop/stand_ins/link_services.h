#pragma once

#include "desktop/stand_ins/courier.h"
#include "services/sdk/privacy_sdk.h"
#include "services/sdk/social_sdk.h"

// The services whose work on the desktop is a link.

namespace velmorra {

/// Shares a link by opening it.
class SocialStandIn final : public SocialSdk {
 public:
  explicit SocialStandIn(Component& runner) : courier_(runner, StandIn::Sharing) {}

  void Init(Action onInit, std::function<void(bool isGameShown)> onHide) override;
  bool IsInitialized() override { return initialized_; }
  void ActivateApp() override {}
  void FetchDeferredAppLink(std::function<void(const std::string& url)> done) override;

  std::optional<AccessToken> CurrentAccessToken() override { return token_; }
  void LogInWithReadPermissions(std::vector<std::string> permissions, ResultHandler done) override;
  void LogOut() override { token_.reset(); }
  void ShareLink(const Link& link, ResultHandler done) override;

 private:
  Result Attempt(const std::function<bool()>& work);

  Courier courier_;
  std::function<void(bool)> on_hide_;
  std::optional<AccessToken> token_;
  bool initialized_ = false;
};

/// No personal data leaves the machine, so the player's page is the privacy policy.
class PrivacyStandIn final : public PrivacySdk {
 public:
  explicit PrivacyStandIn(Component& runner) : courier_(runner, StandIn::Privacy) {}

  void FetchPrivacyUrl(TextHandler success, TextHandler failure) override;
  void FetchOptOutStatus() override {}

 private:
  Courier courier_;
};

}  // namespace velmorra
