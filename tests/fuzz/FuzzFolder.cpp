/*
 * Names a scratch folder by purpose and process id, so parallel processes stay apart, and
 * recreates it empty.
 */
#include "tests/fuzz/FuzzFolder.h"

#include <unistd.h>

#include "platform/core/Log.h"

namespace solitaire::fuzz {

std::filesystem::path FreshFuzzFolder(const std::string& purpose) {
  platform::Log::SetEcho(false);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("solitaire-fuzz-" + purpose + "-" + std::to_string(getpid()));
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  // Unlike the removal above, this throws on failure.
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace solitaire::fuzz
