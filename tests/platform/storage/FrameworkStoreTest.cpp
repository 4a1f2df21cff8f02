/*
 * Checks a key-value store kept in an SQLite file, with and without encryption of its values. Most
 * tests write through one store, let it close at the end of a block, and open the same file with a
 * second store to see what can still be read. In between, some search the raw bytes on disk or
 * edit the table directly with SQL. Values that cannot be opened must read as missing, and
 * captured logs show that the warning is not repeated.
 */
#include "platform/storage/FrameworkStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testsupport::TempFolder;

constexpr const char* kKeySetting = "a key setting of the framework record";
// Searched for as raw bytes, so it has to be a text that would not turn up in the file by chance.
const std::string kSecret = "Singular-user-7f3a9c";

// Every byte the store has on disk: the database file and its write-ahead log.
std::string DiskBytes(const std::filesystem::path& file) {
  std::string all;
  // The log may be absent; a stream that failed to open yields no characters, so it adds nothing.
  for (const std::string& name : {file.string(), file.string() + "-wal"}) {
    std::ifstream in(name, std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return all;
}

// Writes one value of each type. ExpectAll must be kept in step with the keys and values used
// here.
void WriteAll(FrameworkStore& store) {
  store.SetString("Ostra.SingularUserId", kSecret);
  store.SetInt("OSTRA_numAppLaunch", 12);
  store.SetFloat("RateManager::gameTime", 613.25f);
  store.SetBool("musicON", false);
}

void ExpectAll(const FrameworkStore& store) {
  EXPECT_EQ(store.GetString("Ostra.SingularUserId"), kSecret);
  EXPECT_EQ(store.GetInt("OSTRA_numAppLaunch"), 12);
  // 613.25 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(store.GetFloat("RateManager::gameTime"), 613.25f);
  // The default is the opposite of the stored value, so a missing key would fail the check.
  EXPECT_FALSE(store.GetBool("musicON", true));
  EXPECT_TRUE(store.HasKey("musicON"));
}

TEST(FrameworkStore, EncryptedValuesRoundTripAndAreNotOnDiskInTheClear) {
  // The pass in the clear is the control: it proves that the byte search does find the secret when
  // it is there, so not finding it in the encrypted pass means something.
  for (bool encrypted : {false, true}) {
    SCOPED_TRACE(encrypted ? "encrypted" : "in the clear");
    TempFolder folder;
    const auto file = folder / "framework.db";
    {
      FrameworkStore store(file);
      store.SetEncryption(encrypted, kKeySetting);
      EXPECT_EQ(store.IsEncrypted(), encrypted);
      WriteAll(store);
      ExpectAll(store);
      // The secret must not be readable in the file or its log, before or after a flush.
      EXPECT_EQ(DiskBytes(file).find(kSecret) == std::string::npos, encrypted);
      store.Save();
      EXPECT_EQ(DiskBytes(file).find(kSecret) == std::string::npos, encrypted);
    }
    FrameworkStore reopened(file);
    // The second store is given the same setting before its first read, since the values were
    // written under it.
    reopened.SetEncryption(encrypted, kKeySetting);
    ExpectAll(reopened);
  }
}

TEST(FrameworkStore, BoolsAreTheirOwnType) {
  FrameworkStore store;
  store.SetBool("soundsON", true);
  store.SetInt("RateManager::rated", 1);
  EXPECT_TRUE(store.GetBool("soundsON"));
  // A bool read as an int counts as missing and gives the default, not 1.
  EXPECT_EQ(store.GetInt("soundsON", -1), -1);
  // Reading the int 1 as a bool returns whichever default is passed. Trying both defaults rules
  // out that the stored 1 was used.
  EXPECT_TRUE(store.GetBool("RateManager::rated", true));
  EXPECT_FALSE(store.GetBool("RateManager::rated", false));
}

// Reading values written under one encryption setting with another.
struct KeyCase {
  const char* name;
  bool enabled;
  const char* keySetting;
  bool readable;
  int warnings;  // after two reads of the same key
};

TEST(FrameworkStore, ValuesSealedWithAnotherKeyReadAsMissingWithOneWarning) {
  const KeyCase cases[] = {
      {"same key", true, kKeySetting, true, 0},
      {"another key", true, "another key", false, 1},
      {"encryption off, no key", false, "", false, 1},
      {"encryption off, same key still opens old values", false, kKeySetting, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "framework.db";
    {
      FrameworkStore store(file);
      store.SetEncryption(true, kKeySetting);
      store.SetInt("OSTRA_levels", 4);
    }
    // Created after the writing store has closed and before the reading one opens, so it counts
    // only warnings from the second store.
    LogCapture log;
    FrameworkStore store(file);
    store.SetEncryption(c.enabled, c.keySetting);
    // Reads twice, by value and by presence, so a warning given for each failed read would push
    // the count above the expected 1.
    for (int read = 0; read < 2; ++read) {
      EXPECT_EQ(store.GetInt("OSTRA_levels", -1), c.readable ? 4 : -1);
      EXPECT_EQ(store.HasKey("OSTRA_levels"), c.readable);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    // Writing the key again makes it readable under the new setting.
    store.SetInt("OSTRA_levels", 5);
    EXPECT_EQ(store.GetInt("OSTRA_levels", -1), 5);
  }
}

// Edits the file through its own SQLite connection, bypassing the store. It must return void,
// because a fatal assertion leaves the function with a plain return.
void ExecSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  // SQLite allocates the message, so its own function has to free it; null is accepted when there
  // was no error.
  sqlite3_free(error);
  sqlite3_close(db);
}

// Values edited on disk behind the store's back, with encryption on.
struct TamperCase {
  const char* name;
  const char* sql;
  const char* key;  // read after the edit; must read as missing with one warning
};

TEST(FrameworkStore, EditedValuesReadAsMissingWhenEncrypted) {
  // The copied value is intact, so rejecting it shows that a sealed value is tied to its key. The
  // flipped byte keeps bytes 1 to 30 and replaces the 31st with 01 if it was 00 and with 00
  // otherwise, so it always changes. Joining with || gives text in SQLite, hence the cast back to
  // a blob.
  const TamperCase cases[] = {
      {"a sealed value copied to another key",
       "INSERT INTO prefs(key, kind, value) SELECT 'Analyticas_Ko_Rewarded', kind, value FROM prefs "
       "WHERE key = 'Analyticas_Ko_Interstitials'",
       "Analyticas_Ko_Rewarded"},
      {"a flipped byte",
       "UPDATE prefs SET value = CAST(substr(value, 1, 30) || "
       "CASE WHEN substr(value, 31, 1) = x'00' THEN x'01' ELSE x'00' END || substr(value, 32) AS BLOB) "
       "WHERE key = 'Analyticas_Ko_Interstitials'",
       "Analyticas_Ko_Interstitials"},
      {"a cut-short value", "UPDATE prefs SET value = x'0102' WHERE key = 'Analyticas_Ko_Interstitials'",
       "Analyticas_Ko_Interstitials"},
      {"a value put in the clear", "INSERT INTO prefs(key, kind, value) VALUES('FirstStartRetention', 2, 1)",
       "FirstStartRetention"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto file = folder / "framework.db";
    {
      FrameworkStore store(file);
      store.SetEncryption(true, kKeySetting);
      store.SetInt("Analyticas_Ko_Interstitials", 3);
    }
    // Runs after the writing store has closed and before the next one opens, so the new store
    // finds the edited row from the start.
    ExecSql(file, c.sql);
    LogCapture log;
    FrameworkStore store(file);
    store.SetEncryption(true, kKeySetting);
    EXPECT_EQ(store.GetInt(c.key, -1), -1);
    // The repeated read must give the default again without adding a second warning.
    EXPECT_EQ(store.GetInt(c.key, -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  }
}

TEST(FrameworkStore, EncryptionWithoutAKeyWarnsAndStoresInTheClear) {
  TempFolder folder;
  LogCapture log;
  FrameworkStore store(folder / "framework.db");
  store.SetEncryption(true, "");
  // Asking for encryption is not enough: this reports the state in effect. The warning comes from
  // the SetEncryption call itself, before anything is written.
  EXPECT_FALSE(store.IsEncrypted());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  store.SetString("RetentionDay3", "2024-03-15");
  EXPECT_EQ(store.GetString("RetentionDay3"), "2024-03-15");
}

}  // namespace
}  // namespace platform
