/*
 * Covers the device's identity, quit state and background requests, the search for the data and
 * assets folders, and the random generator. Tests that open a Device give it a temporary folder,
 * because the identifier is stored there and a later Device on the same folder must read it back.
 * The folder tests change environment variables or build a small directory tree. The generator is
 * checked both for exact numbers from a known seed and for an even spread.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/DataFolders.h"

namespace platform {
namespace {

// A fresh directory for each instance, deleted with its contents at the end of the scope. The
// process id keeps test processes running side by side apart, and the counter does the same for
// instances within one process.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("solitaire-device-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Points a Device at the given folder. The assets path is only named here, not created.
DeviceOptions In(const std::filesystem::path& folder, std::optional<std::uint64_t> seed = std::nullopt) {
  DeviceOptions options;
  options.dataFolder = folder;
  options.assetsFolder = folder / "assets";
  options.seed = seed;
  return options;
}

TEST(Device, IdentifierIsMadeOnceAndKeptInTheDataFolder) {
  TempFolder folder;
  // Two missing levels, so the parent has to be created as well.
  const auto data = folder.Path() / "new" / "data";
  std::string first;
  {
    // This device is gone before the next one opens the folder, so the identifier has to come back
    // from disk.
    Device device(In(data));
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "the data folder is created";
    first = device.UniqueIdentifier();
  }
  EXPECT_EQ(first.size(), 32u);
  // isxdigit also accepts A to F, so upper case is ruled out separately.
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
  EXPECT_EQ(Device(In(data)).UniqueIdentifier(), first);

  TempFolder other;
  EXPECT_NE(Device(In(other.Path())).UniqueIdentifier(), first);
}

TEST(Device, ASeedMakesTheFirstStartRepeatable) {
  TempFolder a, b;
  // Separate folders, so equal identifiers come from the shared seed and not from a stored file.
  Device one(In(a.Path(), 42)), two(In(b.Path(), 42));
  EXPECT_EQ(one.UniqueIdentifier(), two.UniqueIdentifier());
  EXPECT_EQ(one.GetRandom().Next(), two.GetRandom().Next());
}

TEST(Device, ABrokenIdentifierFileIsReplacedWithAWarning) {
  TempFolder folder;
  std::ofstream(folder.Path() / "device-id") << "not-an-id\n";
  // The capture starts before the Device, so the warning is counted whether construction or the
  // first read logs it.
  LogCapture log;
  Device device(In(folder.Path()));
  std::string id = device.UniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // A new Device finds the same identifier, which shows that the replacement was written to the
  // folder.
  EXPECT_EQ(Device(In(folder.Path())).UniqueIdentifier(), id);
}

TEST(Device, QuitKeepsTheFirstExitCodeAndBackgroundRequestsAreCounted) {
  TempFolder folder;
  Device device(In(folder.Path()));
  EXPECT_FALSE(device.QuitRequested());
  device.Quit(-1);
  device.Quit(0);
  EXPECT_TRUE(device.QuitRequested());
  EXPECT_EQ(device.ExitCode(), -1);

  device.SendToBackground();
  device.SendToBackground();
  // Reading the count consumes nothing, while each successful take uses up one request, so the
  // third take finds none.
  EXPECT_EQ(device.BackgroundRequests(), 2);
  EXPECT_TRUE(device.TakeBackgroundRequest());
  EXPECT_TRUE(device.TakeBackgroundRequest());
  EXPECT_FALSE(device.TakeBackgroundRequest());
  EXPECT_FALSE(device.Model().empty());
  EXPECT_FALSE(device.Maker().empty());
}

// Sets an environment variable for the scope of a test and restores it after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable changes, since the pointer from getenv may not
    // survive that.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // No value means the variable was absent and has to be unset again.
  std::optional<std::string> old_;
};

TEST(DataFolders, DefaultFollowsXdgDataHomeWhenAbsolute) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // A relative, empty or unset XDG_DATA_HOME falls back to .local/share under HOME.
  const Case cases[] = {
      {"/xdg/share", "/home/p", "/xdg/share/solitaire"},
      {"relative/share", "/home/p", "/home/p/.local/share/solitaire"},
      {nullptr, "/home/p", "/home/p/.local/share/solitaire"},
      {"", "/home/q", "/home/q/.local/share/solitaire"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(DataFolders::DefaultDataFolder("solitaire"), std::filesystem::path(c.expected));
  }
}

TEST(DataFolders, AssetsFolderIsTheNearestDataFolderUpwards) {
  TempFolder folder;
  const auto repo = folder.Path() / "repo";
  std::filesystem::create_directories(repo / "data");
  std::filesystem::create_directories(repo / "build" / "app");
  EXPECT_EQ(DataFolders::FindAssetsFolder(repo / "build" / "app"), repo / "data");
  // A limit of 1 ends the search before it reaches repo, two levels above the start, and the
  // result is an empty path.
  EXPECT_EQ(DataFolders::FindAssetsFolder(repo / "build" / "app", 1), std::filesystem::path());
  // This folder is one level nearer to the start than the one in repo, so it wins as soon as it
  // exists.
  std::filesystem::create_directories(repo / "build" / "data");
  EXPECT_EQ(DataFolders::FindAssetsFolder(repo / "build" / "app"), repo / "build" / "data");
}

TEST(Random, ASeedGivesOneSequenceAndDerivedSeedsDoNotDependOnDraws) {
  Random a(7), b(7), c(8);
  std::vector<std::uint64_t> first, second;
  for (int i = 0; i < 5; ++i) {
    first.push_back(a.Next());
    second.push_back(b.Next());
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first[0], c.Next());
  // Pinned: the generator is ours, so a seed gives these numbers with every compiler and library, and
  // a change to the generator (which would change every seeded run) shows here.
  Random pinned(1);
  EXPECT_EQ(pinned.Next(), 12966619160104079557ull);
  // This is the second draw from seed 1, so the order of the two pinned calls matters.
  EXPECT_EQ(pinned.Range(0, 1000000), 540522);

  Random drawn(7);
  // The draw moves the sequence on, yet the first derived seed still equals that of a generator
  // that has drawn nothing.
  drawn.Next();
  EXPECT_EQ(drawn.DeriveSeed(), Random(7).DeriveSeed());
  // Compares the second derived seed of one generator with the first of a fresh one.
  EXPECT_NE(drawn.DeriveSeed(), Random(7).DeriveSeed()) << "each derived seed is new";
}

TEST(Random, RangeIsUniformAndInBounds) {
  Random random(12345);
  constexpr int kSides = 6, kDraws = 60000;
  std::array<int, kSides> counts{};
  for (int i = 0; i < kDraws; ++i) {
    // The upper bound is excluded: -2 to 4 gives the six values -2 to 3, and adding 2 turns them
    // into the indices 0 to 5.
    int v = random.Range(-2, kSides - 2);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, kSides - 2);
    ++counts[v + 2];
  }
  // Each side expects 60000 / 6 = 10000 draws; a count of 10100 would add 100 × 100 / 10000 = 1 to
  // the sum.
  double chi = 0, expected = double(kDraws) / kSides;
  for (int n : counts) chi += (n - expected) * (n - expected) / expected;
  EXPECT_LT(chi, 20.5) << "chi-squared with 5 degrees of freedom, p < 0.001";
  // An empty or reversed range gives its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
  for (int i = 0; i < 100; ++i) {
    double v = random.Value();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
}

}  // namespace
}  // namespace platform
