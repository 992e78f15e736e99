#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace velmorra::playtest {

/// Keeps the error lines that are logged while it lives, and drops the other lines.
class ErrorTrap {
 public:
  ErrorTrap()
      : before_(Log::SetSink([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Error) lines_.push_back("logged: " + std::string(line));
        })) {}
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  ~ErrorTrap() { Log::SetSink(std::move(before_)); }

  /// Those since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<std::string> lines_;
  Log::Sink before_;
};

}  // namespace velmorra::playtest
