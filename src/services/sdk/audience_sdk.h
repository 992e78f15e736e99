#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"

namespace velmorra {

class Node;

/// The Audience Network service.
class AudienceSdk {
 public:
  /// The video of one placement. Freeing it ends its notices.
  class RewardedVideo {
   public:
    virtual ~RewardedVideo() = default;
    /// Names the scene object on whose behalf the notices come.
    virtual void Register(Node& receiver) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;

    Action onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    Action onImpression;
    Action onClick;
    /// The reward is earned. Comes before `onClosed`.
    Action onComplete;
    Action onClosed;
    /// The video's screen is gone, closed or not.
    Action onActivityDestroyed;
  };

  virtual ~AudienceSdk() = default;
  virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& placementId) = 0;
};

}  // namespace velmorra
