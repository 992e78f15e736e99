#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmorra {

/// The settings store with its names hashed and its values enciphered. An entry that is missing, was changed
/// from outside or does not parse reads as the caller's default.
class SecurityPrefs {
 public:
  static void SetString(std::string_view key, std::string_view value) { SetSecurityValue(key, value); }
  static void SetInt(std::string_view key, int value) { SetLong(key, value); }
  static void SetLong(std::string_view key, int64_t value);
  static void SetFloat(std::string_view key, float value);
  /// As "True" or "False", which `GetInt` cannot read.
  static void SetBool(std::string_view key, bool value);

  /// An empty text counts as missing.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);

  static void DeleteKey(std::string_view key);
  /// The plain keys too.
  static void DeleteAll();
  static void Save();

 private:
  static void SetSecurityValue(std::string_view key, std::string_view value);
  static const std::string& GetSecurityValue(std::string_view key);
};

}  // namespace velmorra
