/*
 * Keeps typed values as enciphered text under hashed names in the plain store. A setter turns its
 * value into text, which `SetSecurityValue` enciphers and writes; a getter parses what
 * `GetSecurityValue` returns and falls back on the caller's default. Both go through one shared
 * vault, which remembers the hashed name and the last text for each key it has met.
 */
#include "core/save/security_prefs.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/base/parse.h"
#include "core/save/prefs_cipher.h"
#include "engine/platform/prefs.h"

namespace velmorra {
namespace {

/// The last stored text seen under a key, and what it says. While the store still holds that text, a read
/// costs no cryptography.
struct Entry {
  std::string name;
  std::string stored;
  std::string value;
};

/// The cipher of the settings in force, with what it has worked out so far.
struct Vault {
  explicit Vault(const Settings::Protection& protection) : secrets(protection), cipher(protection) {}

  // Hashes a key's name on first use. Insertions do not move the entries of a `std::map`, so a
  // caller may hold the reference until the vault is replaced.
  Entry& operator[](std::string_view key) {
    const auto known = entries.find(key);
    if (known != entries.end()) return known->second;
    return entries.emplace(key, Entry{.name = cipher.StoredName(key)}).first->second;
  }

  Settings::Protection secrets;
  PrefsCipher cipher;
  std::map<std::string, Entry, std::less<>> entries;
};

Vault& CurrentVault() {
  static std::optional<Vault> vault;
  const Settings::Protection& secrets = Settings::Current().prefs;
  // Other secrets mean other names and texts, so the whole vault goes, with every remembered
  // entry.
  if (!vault || vault->secrets != secrets) vault.emplace(secrets);
  return *vault;
}

}  // namespace

void SecurityPrefs::SetLong(std::string_view key, int64_t value) {
  SetSecurityValue(key, std::to_string(value));
}

void SecurityPrefs::SetFloat(std::string_view key, float value) {
  // Seven significant digits: 12345678 is stored as "1.234568E+07".
  SetSecurityValue(key, fmt::format("{:.7G}", value));
}

void SecurityPrefs::SetBool(std::string_view key, bool value) {
  SetSecurityValue(key, value ? "True" : "False");
}

std::string SecurityPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string& value = GetSecurityValue(key);
  return value.empty() ? std::string(defaultValue) : value;
}

int SecurityPrefs::GetInt(std::string_view key, int defaultValue) {
  return ParseNumber<int>(GetSecurityValue(key)).value_or(defaultValue);
}

int64_t SecurityPrefs::GetLong(std::string_view key, int64_t defaultValue) {
  return ParseNumber<int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityPrefs::GetFloat(std::string_view key, float defaultValue) {
  return ParseNumber<float>(GetSecurityValue(key)).value_or(defaultValue);
}

bool SecurityPrefs::GetBool(std::string_view key, bool defaultValue) {
  return ParseBool(GetSecurityValue(key)).value_or(defaultValue);
}

// The entry stays in the vault; the next read compares its text with the store again.
void SecurityPrefs::DeleteKey(std::string_view key) { Prefs::Get().DeleteKey(CurrentVault()[key].name); }

void SecurityPrefs::DeleteAll() { Prefs::Get().DeleteAll(); }

void SecurityPrefs::Save() { Prefs::Get().Save(); }

void SecurityPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
  Vault& vault = CurrentVault();
  Entry& entry = vault[key];
  entry.stored = vault.cipher.Encipher(value);
  entry.value = value;
  Prefs::Get().SetString(entry.name, entry.stored);
}

const std::string& SecurityPrefs::GetSecurityValue(std::string_view key) {
  Vault& vault = CurrentVault();
  Entry& entry = vault[key];
  if (std::string stored = Prefs::Get().GetString(entry.name); stored != entry.stored) {
    // A text that cannot be deciphered is remembered as an empty value, and is not tried again
    // until the stored text changes. This must come before the move below, which takes the text
    // away.
    entry.value = vault.cipher.Decipher(stored).value_or("");
    entry.stored = std::move(stored);
  }
  return entry.value;
}

}  // namespace velmorra
