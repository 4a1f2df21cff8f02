#include "platform/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/StoreFaults.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

// One write and what every typed read of the same key must give afterwards.
struct TypeCase {
  const char* name;
  std::function<void(KeyValueStore&)> write;
  std::string expectString;  // GetString(key, "fallback")
  int expectInt;             // GetInt(key, -7)
  float expectFloat;         // GetFloat(key, -7.5f); NaN means "expect NaN"
};

const std::string kKey = "k";

std::vector<TypeCase> TypeCases() {
  static constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  static constexpr float inf = std::numeric_limits<float>::infinity();
  return {
      {"plain string", [](KeyValueStore& s) { s.SetString(kKey, "hello"); }, "hello", -7, -7.5f},
      {"empty string is a value, not a missing key", [](KeyValueStore& s) { s.SetString(kKey, ""); }, "", -7, -7.5f},
      {"string with a zero byte and UTF-8",
       [](KeyValueStore& s) { s.SetString(kKey, std::string("a\0b \xC3\xA9", 6)); }, std::string("a\0b \xC3\xA9", 6),
       -7, -7.5f},
      {"string that looks like SQL", [](KeyValueStore& s) { s.SetString(kKey, "x'); DROP TABLE prefs; --"); },
       "x'); DROP TABLE prefs; --", -7, -7.5f},
      {"int max", [](KeyValueStore& s) { s.SetInt(kKey, std::numeric_limits<int>::max()); }, "fallback",
       std::numeric_limits<int>::max(), -7.5f},
      {"int min", [](KeyValueStore& s) { s.SetInt(kKey, std::numeric_limits<int>::min()); }, "fallback",
       std::numeric_limits<int>::min(), -7.5f},
      {"int zero is not read as a float", [](KeyValueStore& s) { s.SetInt(kKey, 0); }, "fallback", 0, -7.5f},
      {"float keeps every bit", [](KeyValueStore& s) { s.SetFloat(kKey, 0.1f); }, "fallback", -7, 0.1f},
      {"float infinity", [](KeyValueStore& s) { s.SetFloat(kKey, -inf); }, "fallback", -7, -inf},
      {"float NaN", [](KeyValueStore& s) { s.SetFloat(kKey, nan); }, "fallback", -7, nan},
      {"a later write of another type replaces the value",
       [](KeyValueStore& s) {
         s.SetString(kKey, "old");
         s.SetInt(kKey, 42);
       },
       "fallback", 42, -7.5f},
  };
}

void ExpectReads(const KeyValueStore& store, const TypeCase& c) {
  EXPECT_TRUE(store.HasKey(kKey));
  EXPECT_EQ(store.GetString(kKey, "fallback"), c.expectString);
  EXPECT_EQ(store.GetInt(kKey, -7), c.expectInt);
  float got = store.GetFloat(kKey, -7.5f);
  if (std::isnan(c.expectFloat))
    EXPECT_TRUE(std::isnan(got)) << got;
  else
    EXPECT_EQ(got, c.expectFloat);
}

TEST(KeyValueStore, EachTypeRoundTripsAndOtherTypesReadTheFallback) {
  TempFolder folder;
  int index = 0;
  for (const auto& c : TypeCases()) {
    SCOPED_TRACE(c.name);
    auto file = folder / ("store-" + std::to_string(index++) + ".db");
    {
      KeyValueStore store(file);
      ASSERT_TRUE(store.IsPersistent());
      c.write(store);
      ExpectReads(store, c);
    }
    KeyValueStore reopened(file);  // and the same after a restart
    ExpectReads(reopened, c);
  }
}

TEST(KeyValueStore, MissingKeysReadTheFallbackAndDeletionRemovesKeys) {
  TempFolder folder;
  KeyValueStore store(folder / "prefs.db");
  EXPECT_FALSE(store.HasKey("Setting"));
  EXPECT_EQ(store.GetString("Setting", "none"), "none");
  EXPECT_EQ(store.GetInt("StatsGame", 3), 3);

  store.SetString("Name", "ID12345");
  store.SetInt(
      "0003"
      "2020",
      1);
  store.SetString("", "empty key is a key like any other");
  store.DeleteKey("Name");
  EXPECT_FALSE(store.HasKey("Name"));
  EXPECT_TRUE(store.HasKey("00032020"));
  EXPECT_TRUE(store.HasKey(""));
  store.DeleteKey("never written");  // harmless

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("00032020"));
  EXPECT_FALSE(store.HasKey(""));
  store.SetString("Name", "after clear");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(KeyValueStore(folder / "prefs.db").GetString("Name"), "after clear");
}

// A child process writes (some values saved, the last ones not) and is killed with SIGKILL before it
// can close the store; everything it had written must be there afterwards.
TEST(KeyValueStore, WrittenValuesSurviveAKillOfTheProcess) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    {
      KeyValueStore store(file);
      store.SetString("Setting", "{\"settings\":{}}");
      store.Save();
      // Written without a flush, as the saved-game keys are.
      for (int i = 0; i < 50; ++i) store.SetString("ClickCard", "step " + std::to_string(i));
      store.SetInt("StatusInMatch", 77);
      char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(3);
      pause();  // killed here, with the store still open
    }
    _exit(0);
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  LogCapture log;
  KeyValueStore store(file);
  EXPECT_EQ(store.GetString("Setting"), "{\"settings\":{}}");
  EXPECT_EQ(store.GetString("ClickCard"), "step 49");
  EXPECT_EQ(store.GetInt("StatusInMatch"), 77);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void ExecSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Fills a store with enough values to span many pages, saved into the main file.
void MakeLargeStore(const std::filesystem::path& file) {
  KeyValueStore store(file);
  for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(900, char('a' + i % 26)));
  store.Save();
}

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> damage;
};

TEST(KeyValueStore, DamagedFileIsMovedAsideWithOneWarningAndTheStoreStartsEmpty) {
  const std::vector<DamageCase> cases = {
      {"garbage bytes", [](const auto& f) { WriteBytes(f, std::string(3000, '\x5a') + "not a database"); }},
      {"short garbage", [](const auto& f) { WriteBytes(f, "hello"); }},
      {"truncated",
       [](const auto& f) {
         MakeLargeStore(f);
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
       }},
      {"header overwritten",
       [](const auto& f) {
         MakeLargeStore(f);
         std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
         io.seekp(0);
         io << std::string(100, '\0');
       }},
      {"another program's database",
       [](const auto& f) {
         ExecSql(f, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
       }},
      // Our version number and our very table, only the application id differs: the id alone must
      // refuse it.
      {"another program's database of version 1 with our table",
       [](const auto& f) {
         ExecSql(f,
                 "PRAGMA application_id=1234; PRAGMA user_version=1;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES('key1', 1, 'theirs');");
       }},
      // SQLite opens it but refuses the schema format written in its header ("unsupported file
      // format"): damage, not a machine that refuses the file.
      {"a schema format the header should not have",
       [](const auto& f) {
         MakeLargeStore(f);
         std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
         io.seekp(44);
         io << std::string(4, '\xcc');
       }},
      {"our mark but the wrong table",
       [](const auto& f) {
         ExecSql(f, "PRAGMA application_id=1397705777; PRAGMA user_version=1; CREATE TABLE prefs(key TEXT, value);");
       }},
      {"a newer store version",
       [](const auto& f) {
         { KeyValueStore mine(f); }
         ExecSql(f, "PRAGMA user_version=9;");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "prefs.db";
    c.damage(file);

    LogCapture log;
    {
      KeyValueStore store(file);
      EXPECT_TRUE(store.IsPersistent());
      EXPECT_EQ(log.Count(LogLevel::Warning), 1);
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "moved it to"));
      EXPECT_FALSE(store.HasKey("key1"));
      store.SetString("Name", "fresh");
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.damaged-1"));
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetString("Name"), "fresh");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "the fresh file must open without complaint";
  }
}

TEST(KeyValueStore, AnUnusablePlaceKeepsValuesInMemoryWithOneWarning) {
  TempFolder folder;
  WriteBytes(folder / "plain-file", "x");
  LogCapture log;
  KeyValueStore store(folder / "plain-file" / "prefs.db");  // its folder cannot exist
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "in memory"));
  store.SetInt("StatsGame", 5);
  EXPECT_EQ(store.GetInt("StatsGame"), 5);
  EXPECT_TRUE(store.Save());
}

// The bytes of every file in `folder`, by name: what "left as it is" is checked against.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
                                : "<folder>";
  }
  return files;
}

// Runs `check` where file permissions hold: as an unprivileged user in a child process when this one
// is root (root reads and writes any file), else here. "" when it passed, else what failed.
std::string WithoutPrivileges(const std::filesystem::path& folder, const std::function<std::string()>& check) {
  if (geteuid() != 0) return check();
  chmod(folder.c_str(), 0777);
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::string problem = setgid(65534) == 0 && setuid(65534) == 0 ? check() : "cannot drop privileges";
    if (write(channel[1], problem.data(), problem.size()) < 0) _exit(3);
    _exit(0);
  }
  close(channel[1]);
  std::string problem;
  char buffer[512];
  ssize_t n;
  while ((n = read(channel[0], buffer, sizeof buffer)) > 0) problem.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problem += " (the child failed)";
  return problem;
}

// What a store must do where its file cannot be used: values in memory for this run (holding what
// could still be read), one warning, the file and its side files untouched.
std::string InMemoryAndUntouched(const std::filesystem::path& folder, bool readsOld) {
  std::map<std::string, std::string> before = FilesIn(folder);
  LogCapture log;
  std::string problem;
  {
    KeyValueStore store(folder / "prefs.db");
    if (store.IsPersistent()) problem += "the store says it is persistent; ";
    if (log.Count(LogLevel::Warning) != 1) problem += std::to_string(log.Count(LogLevel::Warning)) + " warnings; ";
    if (!log.Contains(LogLevel::Warning, "in memory")) problem += "no in-memory warning; ";
    if (readsOld && store.GetString("Setting") != "kept") problem += "the old value cannot be read; ";
    store.SetString("Setting", "new");
    if (store.GetString("Setting") != "new") problem += "a value set is not read back; ";
    store.Save();
  }
  if (FilesIn(folder) != before) problem += "the files were changed; ";
  return problem;
}

void MakeStoreWithValue(const std::filesystem::path& file) {
  KeyValueStore store(file);
  store.SetString("Setting", "kept");
  store.Save();
}

struct UnusableCase {
  const char* name;
  std::function<void(const std::filesystem::path& folder)> prepare;
  bool needsPermissions;  // the case is about file permissions (run without root's privileges)
  bool readsOld;          // the values already in the file can still be read
};

// Found by attacking the stores: a full disk or a permission problem at start was taken as damage,
// and the healthy file moved aside (its values lost for good). Only a file that opens and fails its
// checks is damaged.
TEST(KeyValueStore, AFileThatCannotBeUsedIsLeftAsItIsAndTheValuesLiveInMemory) {
  const UnusableCase cases[] = {
      {"a folder in its place", [](const auto& d) { std::filesystem::create_directories(d / "prefs.db" / "inside"); },
       false, false},
      {"an I/O error opening it",
       [](const auto& d) {
         MakeStoreWithValue(d / "prefs.db");
         StoreFaults::FailOpensUnder((d / "prefs.db").string());
       },
       false, false},
      {"a full disk when a new file is made",
       [](const auto& d) { StoreFaults::FailWritesUnder((d / "prefs.db").string()); }, false, false},
      {"an unreadable file",
       [](const auto& d) {
         MakeStoreWithValue(d / "prefs.db");
         chmod((d / "prefs.db").c_str(), 0);
       },
       true, false},
      {"a read-only file",
       [](const auto& d) {
         MakeStoreWithValue(d / "prefs.db");
         chmod((d / "prefs.db").c_str(), 0444);
       },
       true, true},
      {"a stale read-only -shm file",
       [](const auto& d) {
         MakeStoreWithValue(d / "prefs.db");
         WriteBytes(d / "prefs.db-shm", std::string(32768, '\0'));
         chmod((d / "prefs.db").c_str(), 0666);
         chmod((d / "prefs.db-shm").c_str(), 0444);
       },
       true, true},
  };
  for (const UnusableCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.prepare(folder.Path());
    std::string problem =
        c.needsPermissions
            ? WithoutPrivileges(folder.Path(), [&] { return InMemoryAndUntouched(folder.Path(), c.readsOld); })
            : InMemoryAndUntouched(folder.Path(), c.readsOld);
    StoreFaults::Clear();
    EXPECT_EQ(problem, "");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.damaged-1"));
  }
}

TEST(KeyValueStore, AnEmptyFileIsSetUpInPlaceAsANewStore) {
  TempFolder folder;
  WriteBytes(folder / "prefs.db", "");
  LogCapture log;
  {
    KeyValueStore store(folder / "prefs.db");
    EXPECT_TRUE(store.IsPersistent());
    store.SetString("Name", "fresh");
  }
  EXPECT_EQ(KeyValueStore(folder / "prefs.db").GetString("Name"), "fresh");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.damaged-1"));
}

// A flush copies the write-ahead log into the file itself: the file alone, as a power cut may leave
// it when the log is lost, holds the value.
TEST(KeyValueStore, AFlushMakesAWriteSurviveTheLossOfTheWriteAheadLog) {
  TempFolder folder;
  KeyValueStore store(folder / "prefs.db");
  store.SetString("Setting", "before the flush");
  ASSERT_TRUE(store.Save());
  store.SetString("ClickCard", "after the flush");
  // The file as it is on the disk now, without its log.
  std::filesystem::copy_file(folder / "prefs.db", folder / "copy.db");
  KeyValueStore copy(folder / "copy.db");
  EXPECT_EQ(copy.GetString("Setting"), "before the flush");
  EXPECT_FALSE(copy.HasKey("ClickCard")) << "an unflushed write is only in the log";
}

// A group of writes reaches the file whole or not at all: with the disk full in the middle of it, the
// values read as before the group and the failure is reported.
TEST(KeyValueStore, AGroupOfWritesIsKeptWholeOrNotAtAll) {
  StoreFaults::Install();
  TempFolder folder;
  const auto file = folder / "prefs.db";
  KeyValueStore store(file);
  {
    KeyValueStore::Transaction group(store);
    store.SetString("DataInMatch", "layout 1");
    store.SetString("ClickCard", "steps 1");
    EXPECT_TRUE(group.Commit());
  }
  EXPECT_FALSE(store.WriteFailed());
  LogCapture log;
  StoreFaults::FailWritesUnder(file.string());
  bool committed;
  {
    KeyValueStore::Transaction group(store);
    store.SetString("DataInMatch", "layout 2");
    store.SetString("ClickCard", "steps 2");
    committed = group.Commit();
  }
  StoreFaults::Clear();
  EXPECT_FALSE(committed);
  EXPECT_TRUE(store.WriteFailed());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(store.GetString("DataInMatch"), "layout 1");
  EXPECT_EQ(store.GetString("ClickCard"), "steps 1");
  KeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetString("DataInMatch"), "layout 1");
  EXPECT_EQ(reopened.GetString("ClickCard"), "steps 1");
}

TEST(KeyValueStore, SecondDamageGetsTheNextSuffix) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  LogCapture log;
  for (int round = 1; round <= 2; ++round) {
    WriteBytes(file, "broken " + std::to_string(round));
    KeyValueStore store(file);
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.damaged-1"));
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.damaged-2"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// Generated damage: a valid store file with bytes flipped or cut at seeded random places. Whatever the
// file holds, opening and using the store must work (sanitizer builds catch memory faults here).
TEST(KeyValueStore, RandomlyDamagedFilesNeverBreakTheStore) {
  TempFolder folder;
  const auto original = folder / "original.db";
  {
    KeyValueStore store(original);
    for (int i = 0; i < 40; ++i) {
      store.SetString("s" + std::to_string(i), std::string(size_t(20 + i * 7), char('a' + i % 26)));
      store.SetInt("i" + std::to_string(i), i * 1000);
    }
  }
  std::string bytes;
  {
    std::ifstream in(original, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ASSERT_GT(bytes.size(), 4096u);

  std::mt19937 random(20240315);
  LogCapture log;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::string damaged = bytes;
    if (round % 4 == 3) {
      damaged.resize(random() % damaged.size());
    } else {
      int flips = 1 + int(random() % 8);
      for (int f = 0; f < flips; ++f) damaged[random() % damaged.size()] = char(random());
    }
    const auto file = folder / ("round-" + std::to_string(round) + ".db");
    WriteBytes(file, damaged);
    int warningsBefore = log.Count(LogLevel::Warning);
    {
      KeyValueStore store(file);
      for (int i = 0; i < 40; ++i) {
        store.GetString("s" + std::to_string(i));
        store.GetInt("i" + std::to_string(i));
        store.HasKey("s" + std::to_string(i));
      }
      store.SetString("fresh", "written after the damage");
      EXPECT_EQ(store.GetString("fresh"), "written after the damage");
      store.Save();
    }
    EXPECT_LE(log.Count(LogLevel::Warning) - warningsBefore, 1);
    EXPECT_EQ(KeyValueStore(file).GetString("fresh"), "written after the damage");
  }
  // Most damage is found and moved aside (a flip inside a value's bytes is not damage SQLite can see).
  EXPECT_GE(log.Count(LogLevel::Warning), 20) << "the rounds must mostly hit damage that matters";
}

// Damage under an open store (the file overwritten behind its back) is found on the next read of a page
// the store has not cached: the file is moved aside once and later writes land in a fresh file.
TEST(KeyValueStore, DamageFoundWhileRunningMovesTheFileAsideOnce) {
  TempFolder folder;
  const auto file = folder / "prefs.db";
  {
    KeyValueStore store(file);
    // More than SQLite's page cache holds, so most pages are read from the disk again.
    for (int i = 0; i < 1500; ++i) store.SetString("key" + std::to_string(i), std::string(2000, 'x'));
  }
  LogCapture log;
  KeyValueStore store(file);
  {
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekp(4096);
    io << std::string(std::filesystem::file_size(file) - 4096, '\x77');
  }
  for (int i = 0; i < 1500; ++i) store.GetString("key" + std::to_string(i));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "while read a value"));
  store.SetString("Setting", "after the damage");
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(KeyValueStore(file).GetString("Setting"), "after the damage");
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db.damaged-1"));
}

}  // namespace
}  // namespace platform
