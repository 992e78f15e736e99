/*
 * Talks to the social service through sdks.social. One frame after start it activates a service
 * that is already initialised, or else initialises it; sharing, login and logout are later calls
 * from outside. Answers come back on a later frame to static callbacks, which log them, and a
 * share's callback can also add gold and refresh the map bar.
 */
#include "services/social/facebook_manager.h"

#include "core/base/debug.h"
#include "core/game_manager.h"
#include "core/settings.h"
#include "services/ports.h"
#include "services/sdk/sdks.h"

namespace velmorra {

Routine FaceBook_Manager::Co_Start() {
  co_await NextFrame();
  if (sdks.social->IsInitialized()) {
    sdks.social->ActivateApp();
    sdks.social->FetchDeferredAppLink(DeepLinkCallback);
  } else {
    sdks.social->Init(InitCallback, OnHideGame);
  }
}

void FaceBook_Manager::InitCallback() {
  if (sdks.social->IsInitialized()) {
    sdks.social->ActivateApp();
  } else {
    Debug::Log("Failed to Initialize the Facebook SDK");
  }
}

// False sets the scale to 0 while the network's screen covers the game; true sets it to 1,
// whatever it was before.
void FaceBook_Manager::OnHideGame(bool isGameShown) { Time::scale = isGameShown ? 1 : 0; }

void FaceBook_Manager::DeepLinkCallback(const std::string& url) {
  if (!url.empty()) Debug::Log(url);
}

void FaceBook_Manager::ShareLink() {
  sdks.social->ShareLink({Settings::Current().links.share, "Velmorra", "New Match 3"}, ShareCallback);
}

void FaceBook_Manager::ShareCallback(const SocialSdk::Result& result) {
  if (result.cancelled || !result.error.empty()) {
    Debug::Log("ShareLink Error: {}", result.error);
  } else if (!result.postId.empty()) {
    Debug::Log(result.postId);
  } else {
    Debug::Log("ShareLink success!");
    GameData& data = GameManager::Instance->GameData;
    data.AddGold(kShareGold);
    servicesPorts.mapBar->ShowGold(data.MyGold);
  }
}

bool FaceBook_Manager::isLoggedIn() {
  // The order matters: the token is asked for only once the service is initialised, and an
  // optional counts as true when it holds a token.
  return sdks.social->IsInitialized() && sdks.social->CurrentAccessToken();
}

void FaceBook_Manager::FBLogin(std::function<void(bool, const std::string&)> onComplete) {
  // The handler is moved into the callback because the answer arrives after this call has
  // returned.
  const auto done = [onComplete = std::move(onComplete)](const SocialSdk::Result& result) {
    AuthCallback();
    // Success needs both no cancellation and an empty error, so a cancelled login reports false
    // even when its error text is empty.
    Run(onComplete, !result.cancelled && result.error.empty(), result.error);
  };
  sdks.social->LogInWithReadPermissions({"public_profile", "email", "user_friends"}, done);
}

void FaceBook_Manager::FBLogout() {
  if (isLoggedIn()) sdks.social->LogOut();
}

void FaceBook_Manager::AuthCallback() {
  const std::optional<SocialSdk::AccessToken> token = sdks.social->CurrentAccessToken();
  if (!token) return Debug::Log("User cancelled login");
  Debug::Log(token->userId);
  for (const std::string& permission : token->permissions) Debug::Log(permission);
}

}  // namespace velmorra
