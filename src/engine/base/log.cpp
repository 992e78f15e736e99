/*
 * Counts error lines and hands each line to the installed sink or, when there is none, to standard
 * error if its level reaches the threshold.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace velmorra {
namespace {

int error_count = 0;
Log::Level threshold = Log::Level::Warning;
Log::Sink current_sink;

// Indexed by the number of a `Level`, so the order must follow that enumeration.
constexpr const char* kPrefixes[] = {"info", "warning", "error"};

}  // namespace

void Log::Write(Level level, std::string_view line) {
  if (level == Level::Error) ++error_count;
  if (current_sink) {
    current_sink(level, line);
  } else if (level >= threshold) {
    std::fprintf(stderr, "%s: %.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                 line.data());
  }
}

int Log::ErrorCount() { return error_count; }

void Log::SetThreshold(Level level) { threshold = level; }

Log::Sink Log::SetSink(Sink sink) { return std::exchange(current_sink, std::move(sink)); }

}  // namespace velmorra
