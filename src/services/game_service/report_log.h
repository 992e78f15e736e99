#pragma once

#include "core/base/debug.h"
#include "services/sdk/games_sdk.h"

namespace velmorra {

/// Logs how a report went; one that failed is not sent again.
inline GamesSdk::Outcome LogOutcomeOf(std::string report) {
  return [report = std::move(report)](bool success) {
    Debug::Log("{} {}", success ? "Succeeded" : "Failed", report);
  };
}

}  // namespace velmorra
