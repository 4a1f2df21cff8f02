#include "platform/storage/ValueCipher.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

// Domain separation for the key hash, so the same setting text used elsewhere gives another key.
constexpr std::string_view kKeyContext = "solitaire framework store values v1";

void EnsureSodium() {
  // sodium_init is safe to call more than once and from several threads; it fails only when the
  // system has no source of randomness, and then no nonce could be made.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

// The plain text inside a box: kind (1 byte), name length (4 bytes, little end first), name, value.
std::string Frame(std::string_view name, int kind, std::string_view value) {
  std::string plain;
  plain.reserve(5 + name.size() + value.size());
  plain.push_back(static_cast<char>(kind));
  auto length = static_cast<std::uint32_t>(name.size());
  for (int i = 0; i < 4; ++i) plain.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
  plain.append(name);
  plain.append(value);
  return plain;
}

}  // namespace

ValueCipher::ValueCipher(std::string_view keySetting) {
  EnsureSodium();
  crypto_generichash(key_.data(), key_.size(), reinterpret_cast<const unsigned char*>(keySetting.data()),
                     keySetting.size(), reinterpret_cast<const unsigned char*>(kKeyContext.data()), kKeyContext.size());
}

ValueCipher::~ValueCipher() { sodium_memzero(key_.data(), key_.size()); }

std::string ValueCipher::Seal(std::string_view name, int kind, std::string_view value) const {
  std::string plain = Frame(name, kind, value);
  std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  randombytes_buf(out, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), out, key_.data());
  sodium_memzero(plain.data(), plain.size());
  return sealed;
}

std::optional<ValueCipher::Opened> ValueCipher::Open(std::string_view name, std::string_view sealed) const {
  constexpr size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  if (sealed.size() < overhead + 5) return std::nullopt;
  const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
  std::string plain(sealed.size() - overhead, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + crypto_secretbox_NONCEBYTES,
                                 sealed.size() - crypto_secretbox_NONCEBYTES, in, key_.data()) != 0)
    return std::nullopt;
  std::uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<std::uint32_t>(static_cast<unsigned char>(plain[1 + i])) << (8 * i);
  if (length > plain.size() - 5 || std::string_view(plain).substr(5, length) != name) return std::nullopt;
  Opened opened;
  opened.kind = static_cast<unsigned char>(plain[0]);
  opened.value = plain.substr(5 + length);
  sodium_memzero(plain.data(), plain.size());
  return opened;
}

}  // namespace platform
