/*
 * Makes a folder with a unique name, and removes it with its contents on destruction.
 */
#include "desktop/system/temporary_folder.h"

#include <cstdlib>

namespace velmorra {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "velmorra-XXXXXX";
  // The X's are replaced in `name` itself, so `path_` is set afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace velmorra
