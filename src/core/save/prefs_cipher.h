#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace velmorra {

/// The stored form of the protected store's entries. Saves depend on every detail of it, the fixed
/// initialisation vector and the MD5 digests included.
class PrefsCipher {
 public:
  explicit PrefsCipher(const Settings::Protection& secrets);

  std::string StoredName(std::string_view key) const;
  std::string Encipher(std::string_view value) const;
  /// Nothing for a text that `Encipher` did not make.
  std::optional<std::string> Decipher(std::string_view stored) const;

 private:
  static constexpr int keySize = 256;
  static constexpr int blockSize = 128;
  static constexpr size_t _hashLen = 32;

  enum Direction { kDecipher, kEncipher };
  std::optional<std::string> RunAes(std::string_view input, Direction direction) const;

  std::string _saltForKey;
  std::array<uint8_t, keySize / 8> _keys;
  std::array<uint8_t, blockSize / 8> _iv;
};

}  // namespace velmorra
