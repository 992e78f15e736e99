/*
 * Finds resource files below a list of root folders and keeps the objects made from them, by type
 * and path. `Read` and `Require` go through `Locate`, so they agree on which file a path means.
 * Changing the roots starts an empty cache.
 */
#include "engine/data/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeindex>
#include <utility>

namespace velmorra {
namespace {

namespace fs = std::filesystem;
using Cache = std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>>;

std::vector<std::string> roots;
Cache cache;
// What was loaded from earlier roots: a running scene may still point into it.
std::vector<Cache> set_aside;

// Refuses any `..` component, even in a path such as a/../b that would end up below the root.
bool StaysInside(const fs::path& path) {
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

void Resources::SetRoots(std::vector<std::string> folders) {
  // Setting equal roots again keeps the cache, so nothing has to be made anew.
  if (folders == roots) return;
  roots = std::move(folders);
  set_aside.push_back(std::exchange(cache, {}));
}

const std::vector<std::string>& Resources::Roots() { return roots; }

std::optional<std::string> Resources::Locate(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  // Earlier roots win, whatever the ending: with roots a and b, x is tried as a/x, a/x.json and
  // a/x.txt before b/x.
  for (const std::string& root : roots) {
    for (const char* ending : {"", ".json", ".txt"}) {
      std::string file = root + '/' + std::string(path) + ending;
      if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) {
  const std::optional<std::string> file = Locate(path);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::string Resources::Require(std::string_view path) {
  std::optional<std::string> content = Read(path);
  if (!content) throw ContentError(std::string(path) + ": no such resource");
  return std::move(*content);
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> paths;
  for (const fs::path root : roots) {
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
      if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).replace_extension());
    }
  }
  // `unique` drops only neighbours, so the sort comes first. A path found in several roots, or
  // with several extensions, is listed once.
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

const void* Resources::Keep(const std::type_info& type, std::string_view path,
                            const std::function<std::shared_ptr<const void>()>& make) {
  auto& kept = cache[type];
  auto found = kept.find(path);
  // `make` runs before the entry is added, so if it throws, the path stays uncached and the next
  // call tries again.
  if (found == kept.end()) found = kept.emplace(path, make()).first;
  return found->second.get();
}

}  // namespace velmorra
