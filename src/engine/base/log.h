#pragma once

#include <functional>
#include <string_view>

namespace velmorra {

/// The engine's log. Lines go to standard error unless a sink takes them.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view line) { Write(Level::Info, line); }
  static void Warning(std::string_view line) { Write(Level::Warning, line); }
  static void Error(std::string_view line) { Write(Level::Error, line); }
  static void Write(Level level, std::string_view line);

  /// Error lines since the process began.
  static int ErrorCount();
  /// Lines below this level stay off standard error. `Warning` at first; a sink sees every line.
  static void SetThreshold(Level level);
  /// Returns the sink it replaces; an empty one means standard error.
  static Sink SetSink(Sink sink);
};

}  // namespace velmorra
