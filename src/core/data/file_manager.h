#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmorra {

/// Plain files. A backslash in a path counts as a slash. Failures throw `std::filesystem::filesystem_error`.
class JFileMgr {
 public:
  static bool File_Exist(std::string_view path);
  /// Replaces the file in one step: a failure leaves the old one whole.
  static void File_Create(std::string_view path, std::span<const uint8_t> bytes);
  static void File_Create_String(std::string_view path, std::string_view text);
  static std::string File_Read_String(std::string_view path);
  static void File_Delete(std::string_view path);
  static void File_Move(std::string_view from, std::string_view to);
  static bool Directory_Exist(std::string_view path);
  /// With its missing parents.
  static void Directory_Create(std::string_view path);
};

}  // namespace velmorra
