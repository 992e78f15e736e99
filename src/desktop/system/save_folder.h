#pragma once

#include <filesystem>

#include "desktop/system/handles.h"

namespace velmorra {

/// The folder of the player's files, held by one running game at a time.
class SaveFolder {
 public:
  /// `$XDG_DATA_HOME/velmorra`.
  static std::filesystem::path Default();

  /// Makes the folder if need be. Throws `StartupError` when it is unwritable or another game holds it.
  explicit SaveFolder(const std::filesystem::path& path);

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  /// The system lets go of the lock when the process ends, however it ends.
  Descriptor lock_;
};

}  // namespace velmorra
