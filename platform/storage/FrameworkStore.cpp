/*
 * Turns an encryption setting into the arguments of SetCipher, and keeps booleans as integer rows
 * tagged with their kind, written through Put and fetched through Read.
 */
#include "platform/storage/FrameworkStore.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace platform {

void FrameworkStore::SetEncryption(bool enabled, std::string_view keySetting) {
  if (keySetting.empty()) {
    if (enabled)
      Log::Warning("framework store: encryption is switched on but no key is set; values are stored in the clear");
    SetCipher(std::nullopt, false);
    return;
  }
  try {
    // A non-empty key yields a cipher even when enabled is false; only the flag differs.
    SetCipher(ValueCipher(keySetting), enabled);
  } catch (const std::exception& e) {
    Log::Warning(std::string("framework store: encryption is not available (") + e.what() +
                 "); values are stored in the clear");
    SetCipher(std::nullopt, false);
  }
}

void FrameworkStore::SetBool(std::string_view key, bool value) {
  Row row;
  row.kind = Kind::Bool;
  row.integer = value ? 1 : 0;
  Put(key, std::move(row));
}

bool FrameworkStore::GetBool(std::string_view key, bool fallback) const {
  auto row = Read(key, Kind::Bool);
  // No row gives the fallback; a stored 0 gives false even when the fallback is true.
  return row ? row->integer != 0 : fallback;
}

}  // namespace platform
