#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace velmorra {

class Node;

/// The game's log. A line is a text, or a format with its arguments.
class Debug {
 public:
#ifdef NDEBUG
  static constexpr bool isDebugBuild = false;
#else
  static constexpr bool isDebugBuild = true;
#endif

  static void Log(std::string_view message) { velmorra::Log::Info(message); }
  static void LogWarning(std::string_view message) { velmorra::Log::Warning(message); }
  static void LogError(std::string_view message) { velmorra::Log::Error(message); }
  static void LogException(const std::exception& exception) { LogError(exception.what()); }

  /// `context` is the object that the line is about.
  static void Log(std::string_view message, const Node& context) { Log(About(message, context)); }
  static void LogWarning(std::string_view message, const Node& context) {
    LogWarning(About(message, context));
  }
  static void LogError(std::string_view message, const Node& context) { LogError(About(message, context)); }

  template <class... Args>
  static constexpr bool kFormats = sizeof...(Args) > 0 && !std::disjunction_v<std::is_same<Args, Node>...>;

  template <class... Args>
  requires kFormats<Args...>
  static void Log(fmt::format_string<const Args&...> format, const Args&... args) {
    Log(fmt::format(format, args...));
  }
  template <class... Args>
  requires kFormats<Args...>
  static void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    LogWarning(fmt::format(format, args...));
  }
  template <class... Args>
  requires kFormats<Args...>
  static void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
    LogError(fmt::format(format, args...));
  }

  /// Throws when the condition is false.
  static void Assert(bool condition);
  /// Stops game time, so that the scene can be looked at.
  static void Break();
  /// Shows a line in the main camera's world for `duration` seconds, or for one frame. Without `depthTest` it
  /// lies over everything.
  static void DrawLine(Vec3 start, Vec3 end, Color color = kWhite, float duration = 0, bool depthTest = true);
  static void DrawRay(Vec3 start, Vec3 dir, Color color = kWhite, float duration = 0, bool depthTest = true) {
    DrawLine(start, start + dir, color, duration, depthTest);
  }

 private:
  static std::string About(std::string_view message, const Node& context);
};

}  // namespace velmorra
