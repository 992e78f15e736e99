#pragma once

#include <functional>
#include <string>

namespace velmorra {

/// The service through which players see and withdraw their personal data.
class PrivacySdk {
 public:
  using TextHandler = std::function<void(const std::string&)>;

  virtual ~PrivacySdk() = default;
  /// Calls `success` with the link of the player's page, or `failure` with the reason.
  virtual void FetchPrivacyUrl(TextHandler success, TextHandler failure) = 0;
  virtual void FetchOptOutStatus() = 0;
};

}  // namespace velmorra
