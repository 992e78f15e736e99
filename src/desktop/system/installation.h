#pragma once

#include <string>
#include <vector>

namespace velmorra {

/// The folders of resources that were built or installed with the running program, which lies in a `bin/`
/// beside `share/velmorra/`. Throws `StartupError` when they are missing.
std::vector<std::string> InstalledResourceRoots();

}  // namespace velmorra
