/*
 * Turns names and values into the form in which the protected store holds them. A name becomes a
 * salted hash, which cannot be turned back; a value gets its own hash appended, is encrypted with
 * AES-256-CBC and written as Base64. Decipher takes the same steps backwards and returns nothing
 * if one of them fails or the hash does not match. The key material is derived once, in the
 * constructor, and shared by all calls.
 */
#include "core/save/prefs_cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/save/base64.h"

namespace velmorra {
namespace {

// Part of the stored format: another count derives other keys, and existing data no longer reads.
constexpr int kIterations = 1000;

// A view without a copy, so the text must outlive its use.
std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::vector<uint8_t> Derive(const std::string& passPhrase, const std::string& hexSalt, size_t length) {
  std::vector<uint8_t> salt;
  // Two hex digits make one byte: "0aff" gives 10 and 255. Text that is not hex makes stoi throw.
  for (size_t i = 0; i < hexSalt.size(); i += 2) salt.push_back(std::stoi(hexSalt.substr(i, 2), nullptr, 16));
  std::vector<uint8_t> derived(length);
  if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                              static_cast<int>(salt.size()), kIterations, static_cast<int>(length),
                              derived.data())) {
    throw std::runtime_error("OpenSSL offers no PBKDF2");
  }
  return derived;
}

std::string MakeHash(std::string_view text) {
  std::array<uint8_t, 16> digest;
  if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("OpenSSL offers no MD5");
  }
  // Always 32 lower-case hex digits, two for each byte, which lets Decipher cut the hash off by
  // length.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

PrefsCipher::PrefsCipher(const Settings::Protection& secrets)
    : _saltForKey(ToBase64(Derive(secrets.namePassPhrase, secrets.salt, blockSize / 8))) {
  // One derivation yields both parts: the key comes first and the initial vector follows. Swapping
  // them would make stored values unreadable.
  const std::vector<uint8_t> stream =
      Derive(secrets.valuePassPhrase, secrets.salt, _keys.size() + _iv.size());
  std::copy_n(stream.begin(), _keys.size(), _keys.begin());
  std::copy_n(stream.begin() + _keys.size(), _iv.size(), _iv.begin());
}

std::string PrefsCipher::StoredName(std::string_view key) const {
  return MakeHash(std::string(key) + _saltForKey);
}

std::string PrefsCipher::Encipher(std::string_view value) const {
  // value() throws if the encryption fails, so a broken text is never returned for storing.
  return ToBase64(BytesOf(RunAes(std::string(value) + MakeHash(value), kEncipher).value()));
}

std::optional<std::string> PrefsCipher::Decipher(std::string_view stored) const {
  const std::optional<std::vector<uint8_t>> bytes = FromBase64(stored);
  if (!bytes) return std::nullopt;
  const std::optional<std::string> plain = RunAes(std::string(bytes->begin(), bytes->end()), kDecipher);
  // The length test keeps the subtraction below from wrapping around.
  if (!plain || plain->size() < _hashLen) return std::nullopt;
  std::string value = plain->substr(0, plain->size() - _hashLen);
  if (!plain->ends_with(MakeHash(value))) return std::nullopt;
  return value;
}

std::optional<std::string> PrefsCipher::RunAes(std::string_view input, Direction direction) const {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> aes(EVP_CIPHER_CTX_new(),
                                                                       EVP_CIPHER_CTX_free);
  // Padding lengthens the text by 1 to 16 bytes, and a text of whole blocks gains a full one: 48
  // bytes become 64.
  std::vector<uint8_t> output(input.size() + blockSize / 8);
  int body = 0;
  int tail = 0;
  // The steps run in order and stop at the first failure. When deciphering, the final step also
  // fails on wrong padding, as a damaged text or another key usually causes.
  if (!EVP_CipherInit_ex(aes.get(), EVP_aes_256_cbc(), nullptr, _keys.data(), _iv.data(), direction) ||
      !EVP_CipherUpdate(aes.get(), output.data(), &body, BytesOf(input).data(),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(aes.get(), output.data() + body, &tail)) {
    return std::nullopt;
  }
  // The buffer is larger than the result, so only the bytes reported by the two steps are taken.
  return std::string(output.begin(), output.begin() + body + tail);
}

}  // namespace velmorra
