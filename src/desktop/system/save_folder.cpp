/*
 * Chooses the folder for the player's files, creates it and locks a file inside it, so that a
 * second game with the same folder stops as it starts. The lock lasts as long as its descriptor is
 * open, which is why the object keeps it.
 */
#include "desktop/system/save_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cstdlib>
#include <cstring>

#include "desktop/startup_error.h"

namespace velmorra {
namespace {

namespace fs = std::filesystem;

int OpenLockFile(const fs::path& folder) {
  const auto unwritable = [&](std::string_view reason) {
    return StartupError(fmt::format("cannot write to the save folder {}: {}", folder.string(), reason));
  };
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw unwritable(error.message());
  // Creating a folder that exists already is no error, whatever its permissions, so they are asked
  // for here: writing to add files, and searching to reach them.
  if (access(folder.c_str(), W_OK | X_OK) != 0) throw unwritable(std::strerror(errno));
  // Closed on exec, since a program started by the game, such as a browser, would otherwise
  // inherit the lock and could hold it after the game has ended.
  const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) throw unwritable(std::strerror(errno));
  return file;
}

}  // namespace

fs::path SaveFolder::Default() {
  // The XDG rules say to ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return fs::path(data) / "velmorra";
  if (const char* home = std::getenv("HOME"); home && home[0])
    return fs::path(home) / ".local/share/velmorra";
  throw StartupError("there is no save folder: set HOME or XDG_DATA_HOME, or pass --save-dir");
}

// `path_` is declared before `lock_` and so is ready when the lock file is opened from it.
SaveFolder::SaveFolder(const fs::path& path) : path_(fs::absolute(path)), lock_(OpenLockFile(path_)) {
  // A file system without locks fails in another way, and is no reason not to play.
  if (flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StartupError(fmt::format("the game is already running (with the save folder {})", path_.string()));
  }
}

}  // namespace velmorra
