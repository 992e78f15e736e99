#include "core/save/base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace velmorra {

std::string ToBase64(std::span<const uint8_t> bytes) {
  // OpenSSL ends the text with a zero.
  std::vector<uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
  std::vector<uint8_t> digits(text.begin(), text.end());
  std::erase_if(digits, [](uint8_t c) { return std::isspace(c); });
  if (digits.empty()) return digits;

  // OpenSSL takes '=' for a zero wherever it stands, and passes over a tail of dashes.
  const auto padding = std::ranges::find(digits, '=');
  const auto padded = digits.end() - padding;
  if (digits.size() % 4 != 0 || padded > 2 || std::count(padding, digits.end(), '=') != padded) {
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(digits.size() / 4 * 3);
  const int length = EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size()));
  if (length != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padded);
  return bytes;
}

}  // namespace velmorra
