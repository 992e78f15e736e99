#pragma once

#include "engine/data/json.h"
#include "services/sdk/analytics_sdks.h"

namespace velmorra {

/// All three analytics services: each event is a line of JSON in the player's folder, and goes no further.
class AnalyticsFile final : public FirebaseSdk, public AttributionSdk, public MarketingSdk {
 public:
  static constexpr std::string_view kName = "analytics.jsonl";
  /// A line that would take the file past this size first drops the older half.
  static constexpr size_t kMostBytes = 256 * 1024;

  void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override;
  void SetCurrentScreen(const std::string& screen, const std::string& screenClass) override;

  void SendEvent(const std::string& name, const std::vector<std::string>& keysAndValues) override;

  void Initialize() override { Append("marketing", "start"); }
  void Login(const std::string& userId) override { AppendWith("marketing", "login", "user", userId); }
  void StageCleared(const std::string& stage) override {
    AppendWith("marketing", "stage_cleared", "stage", stage);
  }
  void TutorialCompleted(int step) override { AppendWith("marketing", "tutorial_completed", "step", step); }

 private:
  static void Append(std::string service, std::string event, const Describer& details = {});

  template <class T>
  static void AppendWith(std::string service, std::string event, std::string_view name, T value) {
    Append(std::move(service), std::move(event), [&](Fields& f) { f(name, value); });
  }
};

}  // namespace velmorra
