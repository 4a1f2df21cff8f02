/*
 * Works out folder paths from the environment and the running executable, and creates folders on
 * request. DefaultDataFolder only builds a path; Ensure is what makes it exist. ExecutableFolder
 * can supply the start for FindAssetsFolder, and an empty start ends that search at once with an
 * empty result.
 */
#include "platform/device/DataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

std::filesystem::path DataFolders::DefaultDataFolder(std::string_view appName) {
#if defined(__EMSCRIPTEN__)
  // The page mounts the browser's persistent storage there.
  (void)appName;
  return kWebDataFolder;
#else
  const std::string app(appName);
  // The XDG base directory rules say a relative XDG_DATA_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / app;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    // The user's password database entry stands in when HOME is unset or empty.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) home = entry->pw_dir;
  }
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / app;
  return std::filesystem::current_path() / (app + "-data");
#endif
}

std::filesystem::path DataFolders::ExecutableFolder() {
#if defined(__EMSCRIPTEN__)
  // The page's file system holds the program's files (its data/ folder) here (scripts/web.sh).
  return kWebProgramFolder;
#else
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return self.parent_path();
#endif
}

std::filesystem::path DataFolders::FindAssetsFolder(const std::filesystem::path& start, int levels,
                                                    const std::string& marker) {
  std::error_code ec;
  std::filesystem::path folder = start;
  // The start folder is checked as well as its parents: from /a/b/c with levels 1, the candidates
  // are /a/b/c/data and then /a/b/data.
  for (int i = 0; i <= levels && !folder.empty(); ++i) {
    const std::filesystem::path data = folder / "data";
    if (std::filesystem::is_directory(data, ec) &&
        (marker.empty() || std::filesystem::is_regular_file(data / marker, ec)))
      return data;
    // The root is its own parent, so the climb has to stop there.
    if (!folder.has_parent_path() || folder.parent_path() == folder) break;
    folder = folder.parent_path();
  }
  return {};
}

bool DataFolders::Ensure(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::filesystem::create_directories(folder, ec);
  // create_directories returns false when it made nothing new, so the error code and a second look
  // at the folder decide instead.
  if (!ec && std::filesystem::is_directory(folder, ec)) return true;
  Log::Warning("cannot create the folder " + folder.string() + (ec ? " (" + ec.message() + ")" : std::string()));
  return false;
}

}  // namespace platform
