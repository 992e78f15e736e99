/*
 * Finds the resource folders from the place of the running executable, and throws before any path
 * is handed out if one of them is missing.
 */
#include "desktop/system/installation.h"

#include <filesystem>

#include "desktop/startup_error.h"

namespace velmorra {

std::vector<std::string> InstalledResourceRoots() {
  namespace fs = std::filesystem;
  // Two parents up from the program: `/usr/bin/x` gives `/usr/share/velmorra`, whatever the
  // working directory.
  const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/velmorra";
  for (const char* needed : {"resources/Scenes", "resources/Table", "assets/Atlas"}) {
    std::error_code ignored;
    if (!fs::is_directory(share / needed, ignored)) {
      throw StartupError("the game's resources are missing: there is no " + (share / needed).string());
    }
  }
  return {share / "resources", share / "assets"};
}

}  // namespace velmorra
