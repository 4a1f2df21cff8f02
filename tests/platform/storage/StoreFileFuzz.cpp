// Fuzz target: any bytes in place of a store file must open (moved aside when damaged) and leave a
// working store.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/FrameworkStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("solitaire-store-fuzz-" + std::to_string(getpid()));
  static bool quiet = (platform::Log::SetEcho(false), true);
  (void)quiet;
  // The folder is emptied for each input because moved-aside files or SQLite side files left by
  // the previous one could change how this input opens.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto file = folder / "store.db";
  {
    // The inner scope closes the stream, so all bytes are on file before the store opens it.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    platform::FrameworkStore store(file);
    // Parity of the input size picks the encryption mode, so replaying an input repeats the same
    // path.
    store.SetEncryption(size % 2 == 0, "fuzz key setting");
    for (const char* key : {"Setting", "a", "OSTRA_levels", ""}) {
      store.GetString(key);
      store.GetInt(key);
      store.GetFloat(key);
      store.GetBool(key);
      store.HasKey(key);
    }
    store.SetString("fresh", "value");
    // Aborting turns a wrong read into a crash the fuzzer records.
    if (store.GetString("fresh") != "value") std::abort();
    store.DeleteAll();
    store.Save();
  }
  return 0;
}
