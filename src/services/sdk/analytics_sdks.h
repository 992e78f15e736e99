#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmorra {

/// The Firebase Analytics service.
class FirebaseSdk {
 public:
  virtual ~FirebaseSdk() = default;
  virtual void LogEvent(const std::string& name, const std::string& parameter, int64_t value) = 0;
  virtual void SetCurrentScreen(const std::string& screen, const std::string& screenClass) = 0;
};

/// The attribution-analytics service.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  /// The list reads key, value, key, value, and may be empty.
  virtual void SendEvent(const std::string& name, const std::vector<std::string>& keysAndValues) = 0;
};

/// The marketing-analytics service.
class MarketingSdk {
 public:
  virtual ~MarketingSdk() = default;
  virtual void Initialize() = 0;
  virtual void Login(const std::string& userId) = 0;
  virtual void StageCleared(const std::string& stage) = 0;
  virtual void TutorialCompleted(int step) = 0;
};

}  // namespace velmorra
