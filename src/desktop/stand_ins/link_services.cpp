/*
 * Answers the social and privacy calls through a courier, whose mode decides how each one ends.
 * Logging in and sharing both pass their work to Attempt, which runs it only when the mode lets
 * the call succeed and turns the outcome into a cancelled, failed or good result.
 */
#include "desktop/stand_ins/link_services.h"

#include "engine/engine.h"
#include "engine/platform/host.h"
#include "services/sdk/game_facts.h"

namespace velmorra {
namespace {

constexpr const char* kUnavailable = "The service is not available";

}  // namespace

void SocialStandIn::Init(Action onInit, std::function<void(bool)> onHide) {
  on_hide_ = std::move(onHide);
  courier_.Send([this, onInit = std::move(onInit)] {
    // Set before the callback, so that onInit already sees the new state. The Empty mode counts as
    // initialized too; only Fails does not.
    initialized_ = courier_.Mode() != StandInMode::Fails;
    onInit();
  });
}

void SocialStandIn::FetchDeferredAppLink(std::function<void(const std::string&)> done) {
  courier_.Send([done = std::move(done)] { done({}); });
}

void SocialStandIn::LogInWithReadPermissions(std::vector<std::string> permissions, ResultHandler done) {
  courier_.Send([this, permissions = std::move(permissions), done = std::move(done)] {
    done(Attempt([&] {
      token_ = {"player", permissions};
      return true;
    }));
  });
}

void SocialStandIn::ShareLink(const Link& link, ResultHandler done) {
  // The game hears that it is hidden at once, and that it is shown again just before the result.
  // Both calls lie outside Attempt, so a cancelled or failed share still brings the game back.
  Run(on_hide_, false);
  // The address is copied because `link` is only a reference, which may be gone when the courier
  // delivers.
  courier_.Send([this, url = link.url, done = std::move(done)] {
    Run(on_hide_, true);
    done(Attempt([&] { return Engine::Get().host().OpenLink(url); }));
  });
}

SocialSdk::Result SocialStandIn::Attempt(const std::function<bool()>& work) {
  Result result;
  result.cancelled = courier_.Mode() == StandInMode::Empty;
  // The order matters: a cancelled call carries no error, and `work` is not run unless the courier
  // succeeds, so a failed login leaves the token as it was.
  if (!result.cancelled && !(courier_.Succeeds() && work())) result.error = kUnavailable;
  return result;
}

void PrivacyStandIn::FetchPrivacyUrl(TextHandler success, TextHandler failure) {
  courier_.Send([this, success = std::move(success), failure = std::move(failure)] {
    courier_.Succeeds() ? success(GameFacts::PrivacyLink()) : failure(kUnavailable);
  });
}

}  // namespace velmorra
