// The framework store's keys with any row on disk: the input gives, key by key, the kind and value of
// the row found in the store file (bytes in the clear, a box sealed with the store's own key around
// any kind and bytes, or damaged sealed bytes), then whether encryption is on. Every key reads as a
// value or as missing, never throws, and a value written afterwards reads back.
//
// Input: one flags byte (bit 0 encryption on), then per key: a kind byte, a value (a length byte and
// that many bytes), 8 bytes of integer and 8 of real.

#include <cmath>
#include <string>
#include <vector>

#include "platform/storage/FrameworkStore.h"
#include "platform/storage/StoreDatabase.h"
#include "platform/storage/ValueCipher.h"
#include "tests/fuzz/ByteReader.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tests/fuzz/FuzzFolder.h"

namespace solitaire::fuzz {
namespace {

using Kind = platform::StoreDatabase::Kind;
using Row = platform::StoreDatabase::Row;

// The framework's keys, and a sample of the dated retention keys.
const std::vector<std::string> kKeys = {
    "OSTRA_levels",
    "Analyticas_Ko_Interstitials",
    "Analyticas_Ko_Rewarded",
    "FirstStartRetention",
    "RetentionDay2024-03-15",
    "Ostra.SingularUserId",
    "RateManager::gameTime",
    "RateManager::showTime",
    "RateManager::rated",
    "OSTRA_numAppLaunch",
    "soundsON",
    "musicON",
};

constexpr const char* kKeySetting = "fuzz key setting";

// The row the input describes for `key`.
Row RowFor(ByteReader& in, const std::string& key, const platform::ValueCipher& cipher) {
  const std::uint8_t choice = in.Byte();
  Row row;
  row.bytes = in.Short();
  row.integer = in.Raw<std::int64_t>();
  row.real = in.Raw<double>();
  switch (choice % 8) {
    case 0: row.kind = Kind::String; break;
    case 1: row.kind = Kind::Int; break;
    case 2: row.kind = Kind::Float; break;
    case 3: row.kind = Kind::Bool; break;
    case 4: row.kind = Kind::Sealed; break;  // damaged sealed bytes
    case 5:                                  // a real box around any kind and bytes
    case 6: {
      const int innerKind = choice % 2 ? int(choice >> 3) % 5 : int(choice >> 3);
      row.bytes = cipher.Seal(choice % 2 ? key : key + "x", innerKind, row.bytes);
      row.kind = Kind::Sealed;
      break;
    }
    default: row.kind = static_cast<Kind>(choice >> 3); break;  // a kind the store does not know
  }
  return row;
}

}  // namespace

int FuzzFrameworkKeys(const std::uint8_t* data, std::size_t size) {
  static const platform::ValueCipher cipher(kKeySetting);
  ByteReader in(data, size);
  const bool encrypted = in.Byte() & 1;
  const auto file = FreshFuzzFolder("framework") / "framework.db";
  {
    platform::StoreDatabase database(file);
    for (const std::string& key : kKeys) database.Put(key, RowFor(in, key, cipher));
  }
  platform::FrameworkStore store(file);
  store.SetEncryption(encrypted, kKeySetting);
  Require(store.IsEncrypted() == encrypted, "the store's encryption is not as set");
  for (const std::string& key : kKeys) {
    store.GetString(key);
    store.GetInt(key);
    const float real = store.GetFloat(key, 0.5f);
    (void)real;
    store.GetBool(key, true);
    store.HasKey(key);
  }
  // Written values read back whatever was there before.
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    const std::string& key = kKeys[k];
    switch (k % 4) {
      case 0:
        store.SetInt(key, int(k) - 3);
        Require(store.GetInt(key) == int(k) - 3, "an int written over " + key + " does not read back");
        break;
      case 1:
        store.SetFloat(key, 1.25f);
        Require(store.GetFloat(key) == 1.25f, "a float written over " + key + " does not read back");
        break;
      case 2:
        store.SetBool(key, false);
        Require(!store.GetBool(key, true), "a bool written over " + key + " does not read back");
        break;
      default:
        store.SetString(key, "text");
        Require(store.GetString(key) == "text", "a string written over " + key + " does not read back");
        break;
    }
    Require(store.HasKey(key), key + " written is missing");
  }
  return 0;
}

}  // namespace solitaire::fuzz
