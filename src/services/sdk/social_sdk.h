#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace velmorra {

/// The social network.
class SocialSdk {
 public:
  struct Result {
    bool cancelled = false;
    std::string error;
    /// Only a share has one, and not always.
    std::string postId;
  };
  struct AccessToken {
    std::string userId;
    std::vector<std::string> permissions;
  };
  struct Link {
    std::string url;
    std::string title;
    std::string description;
  };
  using ResultHandler = std::function<void(const Result&)>;

  virtual ~SocialSdk() = default;
  /// `onHide` hears false when the network's own screen covers the game, and true when it is gone.
  virtual void Init(Action onInit, std::function<void(bool isGameShown)> onHide) = 0;
  virtual bool IsInitialized() = 0;
  virtual void ActivateApp() = 0;
  /// The link is empty when there is none.
  virtual void FetchDeferredAppLink(std::function<void(const std::string& url)> done) = 0;

  /// Nothing unless a user is logged in.
  virtual std::optional<AccessToken> CurrentAccessToken() = 0;
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions, ResultHandler done) = 0;
  virtual void LogOut() = 0;
  virtual void ShareLink(const Link& link, ResultHandler done) = 0;
};

}  // namespace velmorra
