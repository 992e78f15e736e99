/*
 * Checks a link against a short list of schemes, then starts another program with it directly. The
 * check comes first, so what the program receives begins with a known scheme and cannot be read as
 * an option. The child is reaped on a thread of its own, which leaves the caller free to go on.
 */
#include "desktop/system/link_opener.h"

#include <fmt/core.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/base/log.h"

namespace velmorra {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:"};

/// Starts a program in a session of its own, so that a browser outlives a Ctrl-C that ends the game.
/// Returns an error number.
int SpawnApart(pid_t& child, char* const arguments[]) {
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A signal that is ignored stays ignored in a new program, so those that the game ignores, such
  // as SIGPIPE, are put back to their defaults.
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
  const int error = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
  // Unsigned, so that the bytes of UTF-8 above 0x7f do not turn negative and count as control
  // characters.
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
  const auto begins = [url](std::string_view scheme) {
    // A bare scheme is refused: "mailto:" has 7 characters, which is not more than 7.
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  return std::ranges::any_of(kSchemes, begins) && std::ranges::none_of(url, isControl);
}

bool OpenLinkOutside(std::string_view url, std::string opener) {
  if (!IsOpenableLink(url)) {
    Log::Warning("Refused to open a link that is not plain http, https or mailto");
    return false;
  }
  // A view need not end in a null, which an argument must.
  std::string link(url);
  char* const arguments[] = {opener.data(), link.data(), nullptr};
  pid_t child = 0;
  if (const int error = SpawnApart(child, arguments)) {
    Log::Warning(fmt::format("Cannot open {} with {}: {}", link, opener, std::strerror(error)));
    return false;
  }
  // Until it is waited for, a child that has ended stays behind as a zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace velmorra
