#pragma once

#include <functional>
#include <string>

namespace velmorra {

enum class ShowResult { Failed, Skipped, Finished };

/// The third ad network, which loads by itself and shows videos by placement name.
class VideoAdsSdk {
 public:
  virtual ~VideoAdsSdk() = default;
  /// Throws when the service cannot be set up.
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) = 0;
  virtual void Show(const std::string& placement, std::function<void(ShowResult)> onResult) = 0;
};

}  // namespace velmorra
