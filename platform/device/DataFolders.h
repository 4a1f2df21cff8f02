#pragma once
// Where the app keeps its files: the persistent data folder (stores, device id, log) and the app's own
// read-only data ("streaming assets": the repository's data/ folder).

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class DataFolders {
 public:
  // $XDG_DATA_HOME/<app> when XDG_DATA_HOME is an absolute path, else ~/.local/share/<app>; when no home
  // folder is known, ./<app>-data. In the web build, kWebDataFolder.
  static std::filesystem::path DefaultDataFolder(std::string_view appName);
  // Where the web build's page keeps the program's own files (data/ inside) and the player's data.
  static constexpr const char* kWebProgramFolder = "/app";
  static constexpr const char* kWebDataFolder = "/persist/solitaire";
  // The folder of the running executable (empty when it cannot be told); in the web build, the
  // page's program folder.
  static std::filesystem::path ExecutableFolder();
  // The first folder named "data" in `start` or one of its parents (up to `levels` up), or empty. With
  // a `marker`, only a "data" folder holding a file of that name counts (an unrelated "data" folder
  // above a build folder is passed over).
  static std::filesystem::path FindAssetsFolder(const std::filesystem::path& start, int levels = 6,
                                                const std::string& marker = {});
  // Creates the folder when missing; false (with one warning) when it cannot be made.
  static bool Ensure(const std::filesystem::path& folder);
};

}  // namespace platform
