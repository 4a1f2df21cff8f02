// Any bytes in place of a store file open (a damaged file is moved aside) and leave a working store:
// every key reads as a value or as missing, a new value reads back, and the store closes cleanly.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/FrameworkStore.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzEntries.h"
#include "tests/fuzz/FuzzFolder.h"

namespace solitaire::fuzz {

int FuzzStoreFile(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = FreshFuzzFolder("store");
  const auto file = folder / "store.db";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  for (int pass = 0; pass < 2; ++pass) {
    platform::FrameworkStore store(file);
    store.SetEncryption(size % 2 == 0, "fuzz key setting");
    for (const char* key : {"Setting", "StatsGame", "DataInMatch", "OSTRA_levels", "soundsON", "a", ""}) {
      store.GetString(key);
      store.GetInt(key);
      store.GetFloat(key);
      store.GetBool(key);
      store.HasKey(key);
    }
    // The second pass opens what the first one left: a store file of our own.
    Require(pass == 0 || store.IsPersistent(), "the store left behind does not open as a file");
    store.SetString("fresh", "value");
    Require(store.GetString("fresh") == "value", "a value written to the opened store does not read back");
    store.SetInt("count", 7);
    Require(store.GetInt("count") == 7, "an int written to the opened store does not read back");
    store.Save();
  }
  platform::FrameworkStore reopened(file);
  reopened.SetEncryption(size % 2 == 0, "fuzz key setting");
  Require(reopened.GetString("fresh") == "value", "a value written before closing is lost");
  return 0;
}

}  // namespace solitaire::fuzz
