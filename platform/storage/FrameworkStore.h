#pragma once
// The service framework's key-value store: a file of its own beside the game's store, with the same
// operations plus bools, and optional authenticated encryption of its values. Encryption is switched by
// the framework settings record together with the key setting; the key is never a constant of the code.
// With encryption on, values in the clear and values sealed with another key read as missing (one
// warning per key). Keys themselves are stored in the clear.

#include <filesystem>
#include <string_view>

#include "platform/storage/KeyValueStore.h"

namespace platform {

class FrameworkStore : public KeyValueStore {
 public:
  // The framework store's file name inside the data folder.
  static constexpr std::string_view kFileName = "framework.db";

  using KeyValueStore::KeyValueStore;

  // On with a non-empty key: every later write is sealed with the key derived from `keySetting`.
  // Off with a key: writes are in the clear, and values sealed earlier with that key can still be read.
  // On with an empty key cannot encrypt: one warning, and the store works in the clear.
  void SetEncryption(bool enabled, std::string_view keySetting);
  bool IsEncrypted() const { return SealsWrites(); }

  void SetBool(std::string_view key, bool value);
  bool GetBool(std::string_view key, bool fallback = false) const;
};

}  // namespace platform
