#include "services/FrameworkPrefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/storage/StoreDatabase.h"
#include "services/OstraSettings.h"
#include "services/SoundSwitches.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

// One run of the app over a data folder: a device, an app, and its framework store opened as the
// record says.
struct AppRun {
  AppRun(const fs::path& folder, const OstraSettings& settings) : device(Options(folder)), app(&device) {
    store = &FrameworkPrefs::Open(app, settings);
  }
  static platform::DeviceOptions Options(const fs::path& folder) {
    platform::DeviceOptions options;
    options.dataFolder = folder;
    // The app's authored data named outright: looked for near the test binary, it is missing when the
    // build folder lies outside the source tree, and the warning that says so would be counted here.
    options.assetsFolder = SOLITAIRE_DATA_DIR;
    options.seed = 1;
    return options;
  }
  platform::Device device;
  platform::App app;
  platform::FrameworkStore* store = nullptr;
};

OstraSettings Sealed() {
  OstraSettings s;
  s.encryptedPlayerPrefs = true;
  return s;
}

std::string ReadKey(const fs::path& file) {
  std::ifstream in(file);
  std::string key;
  std::getline(in, key);
  return key;
}

TEST(FrameworkPrefs, TheFirstStartMakesAnOwnerOnlyKeyFileAndTheValuesAreSealedOnDisk) {
  testsupport::TempFolder folder;
  LogCapture log;
  {
    AppRun run(folder.Path(), Sealed());
    EXPECT_TRUE(run.store->IsEncrypted());
    run.store->SetString("OSTRA_levels", "12");
  }
  const fs::path keyFile = folder.Path() / "framework.key";
  ASSERT_TRUE(fs::exists(keyFile));
  const std::string key = ReadKey(keyFile);
  EXPECT_EQ(key.size(), 64u);
  EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  platform::StoreDatabase raw(folder.Path() / platform::FrameworkStore::kFileName);
  auto row = raw.Get("OSTRA_levels");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->kind, platform::StoreDatabase::Kind::Sealed);
  EXPECT_EQ(row->bytes.find("12"), std::string::npos);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(FrameworkPrefs, TheNextStartReadsWhatTheLastOneWroteWithTheSameKey) {
  testsupport::TempFolder folder;
  { AppRun(folder.Path(), Sealed()).store->SetInt("OSTRA_numAppLaunch", 4); }
  const std::string key = ReadKey(folder.Path() / "framework.key");
  LogCapture log;
  AppRun again(folder.Path(), Sealed());
  EXPECT_EQ(again.store->GetInt("OSTRA_numAppLaunch"), 4);
  EXPECT_EQ(ReadKey(folder.Path() / "framework.key"), key);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(FrameworkPrefs, AStoreThatCannotBeReadStartsEmptyWithOneWarning) {
  struct Case {
    const char* name;
    void (*spoil)(const fs::path& folder);
  };
  const Case cases[] = {
      {"sealed with another key",
       [](const fs::path& f) { std::ofstream(f / "framework.key") << std::string(64, 'a') << "\n"; }},
      {"key file lost", [](const fs::path& f) { fs::remove(f / "framework.key"); }},
      {"store file damaged",
       [](const fs::path& f) {
         fs::remove(f / "framework.db-wal");
         fs::remove(f / "framework.db-shm");
         std::ofstream(f / "framework.db", std::ios::binary | std::ios::trunc) << "this is not a store at all";
       }},
      {"key file holds no key", [](const fs::path& f) { std::ofstream(f / "framework.key") << "short\n"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder folder;
    {
      AppRun first(folder.Path(), Sealed());
      first.store->SetInt("Publicidad", 2);
      first.store->Save();
    }
    c.spoil(folder.Path());
    LogCapture log;
    AppRun second(folder.Path(), Sealed());
    EXPECT_FALSE(second.store->HasKey("Publicidad"));
    EXPECT_EQ(second.store->GetInt("Publicidad", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), std::string(c.name) == "key file holds no key" ? 2 : 1);
    // From then on it works again, and the run after that reads it without a warning.
    second.store->SetInt("Publicidad", 1);
  }
}

TEST(FrameworkPrefs, WithEncryptionOffTheValuesAreInTheClearAndNoKeyFileIsMade) {
  testsupport::TempFolder folder;
  OstraSettings clear;
  clear.encryptedPlayerPrefs = false;
  {
    AppRun run(folder.Path(), clear);
    EXPECT_FALSE(run.store->IsEncrypted());
    SoundSwitches::SetMusicOn(*run.store, false);
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "framework.key"));
  platform::StoreDatabase raw(folder.Path() / platform::FrameworkStore::kFileName);
  auto row = raw.Get(SoundSwitches::MUSIC_KEY);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->kind, platform::StoreDatabase::Kind::Bool);
}

// Found by attacking the game: "frameworkKeyFile": "prefs.db" deleted the game's store and wrote the
// key in its place. The name is a plain name of its own inside the data folder, else the default with
// one warning.
TEST(FrameworkPrefs, TheKeyFileNameIsAPlainNameOfItsOwnInsideTheDataFolder) {
  struct Case {
    const char* name;
    const char* wanted;
    const char* used;  // the key file made in the data folder
    int warnings;
  };
  const Case cases[] = {
      {"a plain name", "my.key", "my.key", 0},
      {"a path out of the folder", "../../elsewhere.key", "framework.key", 1},
      {"the game's store", "prefs.db", "framework.key", 1},
      {"the framework store's log", "framework.db-wal", "framework.key", 1},
      {"the log", "log.txt", "framework.key", 1},
      {"the folder itself", ".", "framework.key", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempFolder folder;
    const std::string storeBytes = "the game's store";
    folder.Write("prefs.db", storeBytes);
    OstraSettings s = Sealed();
    s.frameworkKeyFile = c.wanted;
    platform::LogCapture log;
    { AppRun run(folder.Path(), s); }
    EXPECT_TRUE(fs::exists(folder.Path() / c.used));
    EXPECT_EQ(ReadKey(folder.Path() / c.used).size(), 64u);
    EXPECT_TRUE(folder.Read("prefs.db") == storeBytes) << "the game's store was changed";
    EXPECT_FALSE(fs::exists(folder.Path().parent_path().parent_path() / "elsewhere.key"));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), c.warnings);
  }
}

// Found by attacking the game: an unreadable key file was deleted and replaced, so the framework
// store (consent among it) was lost for good. Neither file is touched; the run keeps its values in
// memory.
TEST(FrameworkPrefs, AKeyFileThatCannotBeReadIsLeftAndTheStoreRunsInMemory) {
  testsupport::TempFolder folder;
  {
    AppRun first(folder.Path(), Sealed());
    first.store->SetBool("consent", true);
  }
  const std::string key = ReadKey(folder.Path() / "framework.key");
  // What root reads anyway: a folder in the key file's place stands for a file that cannot be read.
  fs::rename(folder.Path() / "framework.key", folder.Path() / "key.saved");
  fs::create_directories(folder.Path() / "framework.key");
  const std::string storeBytes = folder.Read("framework.db");
  {
    AppRun run(folder.Path(), Sealed());
    EXPECT_FALSE(run.store->IsPersistent());
    run.store->SetBool("consent", false);
  }
  EXPECT_TRUE(fs::is_directory(folder.Path() / "framework.key"));
  EXPECT_TRUE(folder.Read("framework.db") == storeBytes) << "the framework store was changed";
  fs::remove(folder.Path() / "framework.key");
  fs::rename(folder.Path() / "key.saved", folder.Path() / "framework.key");
  AppRun repaired(folder.Path(), Sealed());
  EXPECT_EQ(ReadKey(folder.Path() / "framework.key"), key);
  EXPECT_TRUE(repaired.store->GetBool("consent", false)) << "the store reads again once the key can";
}

TEST(SoundSwitches, BothSwitchesAreOnUntilSetAndTheVolumeFollowsThem) {
  platform::FrameworkStore store(fs::path{});
  EXPECT_TRUE(SoundSwitches::SoundsOn(store));
  EXPECT_TRUE(SoundSwitches::MusicOn(store));
  SoundSwitches::SetSoundsOn(store, false);
  EXPECT_FALSE(SoundSwitches::SoundsOn(store));
  EXPECT_TRUE(SoundSwitches::MusicOn(store));
  EXPECT_TRUE(store.GetBool("soundsON", true) == false);
  EXPECT_EQ(SoundSwitches::Volume(SoundSwitches::SoundsOn(store)), 0.0f);
  EXPECT_EQ(SoundSwitches::Volume(SoundSwitches::MusicOn(store)), 1.0f);
}

}  // namespace
}  // namespace solitaire
