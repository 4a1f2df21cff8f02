#pragma once
// Authenticated encryption of stored values (libsodium secretbox: XSalsa20 with a Poly1305 tag). The
// 32-byte key is derived from a setting string with a keyed hash; no key lives in the code. A sealed
// value carries the name of its key and its kind inside the seal, so a value copied to another key or
// edited on disk fails to open instead of reading as something else.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class ValueCipher {
 public:
  // Derives the key from `keySetting` (any non-empty text).
  explicit ValueCipher(std::string_view keySetting);
  ~ValueCipher();
  ValueCipher(const ValueCipher& other) = default;
  ValueCipher& operator=(const ValueCipher& other) = default;

  struct Opened {
    int kind = 0;       // the kind recorded when sealing
    std::string value;  // the plain value bytes
  };

  // Random nonce, then the box: the output differs every time, even for the same value.
  std::string Seal(std::string_view name, int kind, std::string_view value) const;
  // The value, or none when the box was made with another key, for another name, or was damaged.
  std::optional<Opened> Open(std::string_view name, std::string_view sealed) const;

 private:
  std::array<unsigned char, 32> key_{};
};

}  // namespace platform
