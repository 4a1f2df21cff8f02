// The real binary against stores it cannot use: a full disk at start and mid-game (a small tmpfs,
// where this machine lets the test mount one), a folder in the store's place, a key file that cannot
// be read. In every case the game plays on in memory, says so once, and leaves every file as it was;
// a store that can be used again later still holds the last complete saved game.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/DumpReading.h"
#include "tests/reliability/HarnessOptions.h"
#include "tests/reliability/TableInvariants.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// The binary on `dir`: each line sent, then one dump; quits (or is killed) at the end.
State RunLines(const fs::path& dir, std::uint64_t seed, const std::vector<std::string>& lines, bool kill = false) {
  ChildProcess app(BinaryCommandLine(SOLITAIRE_BINARY, dir, seed));
  for (const std::string& line : lines) app.WriteLine(line);
  app.WriteLine("dump -");
  std::string text = app.ReadLine(60000);
  State state = testsupport::TryParseDump(text).value_or(State{});  // a line that is not a dump reads as nothing
  if (kill) {
    app.Kill();
  } else {
    app.WriteLine("quit");
    EXPECT_EQ(app.Finish(10000), 0) << app.Errors();
  }
  return state;
}

// The data files (the side files SQLite keeps beside an open store, the log and the filler aside).
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "filler" || name == "log.txt" || name.ends_with("-shm") || name.ends_with("-wal")) continue;
    std::string bytes;
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    files[entry.path().filename().string()] =
        entry.is_regular_file()
            ? std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes))
            : "<folder>";
  }
  return files;
}

// Fills the file system of `dir` to the last byte.
void FillDisk(const fs::path& dir) {
  std::ofstream out(dir / "filler", std::ios::binary);
  std::string block(4096, 'x');
  while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
  }
}

// A tmpfs of `bytes` at `dir` for the test's life, when the machine allows mounting.
class SmallDisk {
 public:
  SmallDisk(const fs::path& dir, const std::string& size) : dir_(dir) {
    fs::create_directories(dir);
    mounted_ = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }

 private:
  fs::path dir_;
  bool mounted_ = false;
};

const std::vector<std::string> kStart = {"wait 2.5"};
const std::vector<std::string> kThreeDraws = {"wait 2.5", "tap-card -100", "wait 0.6", "tap-card -100",
                                              "wait 0.6", "tap-card -100", "wait 0.6"};

std::string Notice(const State& state) { return StringOf(state, "storage/notice", ""); }

struct HostileCase {
  const char* name;
  bool needsSmallDisk;
  // Prepares `dir` (a game already played there has left three draws in its store).
  std::function<void(const fs::path& dir)> prepare;
  // The lines of the run on the prepared folder.
  std::vector<std::string> lines;
  // Whether the run's table must be the saved game of three draws.
  bool resumesTheSavedGame;
};

TEST(HostileStores, TheGamePlaysOnInMemorySaysSoOnceAndLeavesTheFiles) {
  const HostileCase cases[] = {
      {"a full disk at start", true, [](const fs::path& d) { FillDisk(d); }, kStart, true},
      {"a full disk mid-game", true, [](const fs::path&) {}, {}, true},
      {"a folder in the store's place", false,
       [](const fs::path& d) {
         fs::rename(d / "prefs.db", d / "prefs.saved");
         fs::create_directories(d / "prefs.db");
       },
       kThreeDraws, false},
      {"a key file that cannot be read", false,
       [](const fs::path& d) {
         fs::rename(d / "framework.key", d / "key.saved");
         fs::create_directories(d / "framework.key");
       },
       kStart, true},
  };
  const fs::path root = fs::path(testing::TempDir()) / ("solitaire-hostile-" + std::to_string(getpid()));
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = root / "data";
    fs::remove_all(root);
    std::unique_ptr<SmallDisk> disk;
    if (c.needsSmallDisk) {
      disk = std::make_unique<SmallDisk>(dir, "1m");
      if (!disk->Mounted()) {
        std::cout << "[ skipped ] " << c.name << ": this machine does not allow mounting a tmpfs\n";
        continue;
      }
    }
    State saved = RunLines(dir, 7, kThreeDraws);
    ASSERT_EQ(CounterOf(saved, "moves"), 3);
    ASSERT_EQ(Notice(saved), "");
    State state;
    if (std::string(c.name) == "a full disk mid-game") {
      // Three draws saved, the disk fills, one more draw cannot be kept (the notice then covers the
      // table until the player closes it).
      ChildProcess app(BinaryCommandLine(SOLITAIRE_BINARY, dir, 8));
      for (const std::string& line : kStart) app.WriteLine(line);
      app.WriteLine("dump -");
      ASSERT_EQ(CounterOf(testsupport::TryParseDump(app.ReadLine(60000)).value_or(State{}), "moves"), 3) << "resumed";
      FillDisk(dir);
      app.WriteLine("tap-card -100");
      app.WriteLine("wait 0.6");
      app.WriteLine("dump -");
      state = testsupport::TryParseDump(app.ReadLine(60000)).value_or(State{});
      app.Kill();
      EXPECT_EQ(CounterOf(state, "moves"), 4);
    } else {
      c.prepare(dir);
      std::map<std::string, std::string> before = FilesIn(dir);
      state = RunLines(dir, 8, c.lines);
      EXPECT_EQ(FilesIn(dir), before) << "the files were changed";
      if (c.resumesTheSavedGame) {
        EXPECT_TRUE(SamePiles(EnginePiles(state), EnginePiles(saved))) << "the saved game still reads";
      }
    }
    EXPECT_EQ(TableProblem(state), "");
    EXPECT_FALSE(state.Bool("storage/persistent"));
    EXPECT_NE(Notice(state), "") << "the player is told";
    EXPECT_FALSE(fs::exists(dir / "prefs.db.damaged-1"));
    EXPECT_FALSE(fs::exists(dir / "framework.db.damaged-1"));

    // Repaired (space freed, the files put back), the next start has the last complete saved game.
    fs::remove(dir / "filler");
    if (fs::is_directory(dir / "prefs.db")) {
      fs::remove_all(dir / "prefs.db");
      fs::rename(dir / "prefs.saved", dir / "prefs.db");
    }
    if (fs::is_directory(dir / "framework.key")) {
      fs::remove_all(dir / "framework.key");
      fs::rename(dir / "key.saved", dir / "framework.key");
    }
    State repaired = RunLines(dir, 9, kStart);
    EXPECT_EQ(TableProblem(repaired), "");
    EXPECT_TRUE(repaired.Bool("storage/persistent"));
    EXPECT_EQ(Notice(repaired), "");
    EXPECT_TRUE(SamePiles(EnginePiles(repaired), EnginePiles(saved))) << "the last complete saved game";
    EXPECT_EQ(IntOf(repaired, "undoDepth", -1), 3);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace reliability
