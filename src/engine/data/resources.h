#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/data/json.h"

namespace velmorra {

/// The read-only files that ship with the game, by path: "Table/Text", "UI/ShopPopup", "Sound/pop.wav".
/// The endings .json and .txt may be left out.
class Resources {
 public:
  /// The folders to look in, first match first. Forgets all that was loaded when they differ from before.
  static void SetRoots(std::vector<std::string> folders);
  static const std::vector<std::string>& Roots();

  /// The file behind a path. A path that leaves the roots has none.
  static std::optional<std::string> Locate(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  /// The paths of the files below a folder, sorted, without their endings.
  static std::vector<std::string> List(std::string_view folder);

  /// A record read from a JSON resource, once. Throws `ContentError`.
  template <class T>
  static const T& Load(std::string_view path) {
    return Cached<T>(path, [path] { return FromJson<T>(Require(path), path, UnknownMembers::Reject); });
  }

  /// What `make` returns, made once for each type and path.
  template <class T, class Make>
  static const T& Cached(std::string_view path, Make make) {
    return *static_cast<const T*>(Keep(typeid(T), path, [&] { return std::make_shared<const T>(make()); }));
  }

  /// Like `Read`, but a missing file throws `ContentError`.
  static std::string Require(std::string_view path);

 private:
  static const void* Keep(const std::type_info& type, std::string_view path,
                          const std::function<std::shared_ptr<const void>()>& make);
};

}  // namespace velmorra
