#pragma once
// The game's key-value store: string, int and float values by string key, in an SQLite file in the data
// folder. Each key holds one value of one type; reading it as another type gives the fallback, as does
// a missing key. Every Set is written through at once and survives a kill of the process; Save() also
// makes it survive a power cut. Writes grouped by a Transaction reach the file together or not at all.
// No input makes it throw: failures are logged once and the call returns. Safe to use from several
// threads.

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage/StoreDatabase.h"
#include "platform/storage/ValueCipher.h"

namespace platform {

class KeyValueStore {
 public:
  // The game store's file name inside the data folder.
  static constexpr std::string_view kFileName = "prefs.db";

  // Opens or creates the store file (a damaged one is moved aside with a warning and the store starts
  // empty). An empty path keeps the values in memory only.
  explicit KeyValueStore(const std::filesystem::path& file);
  // A store in memory only, for tests.
  KeyValueStore();
  virtual ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float fallback = 0.0f) const;

  // True when the key holds a value of any type that can be read.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Flushes to the disk itself (both the log and the file synced); true when that worked.
  bool Save();

  const std::filesystem::path& File() const;
  // False when the file could not be used and the values live in memory for this run.
  bool IsPersistent() const;
  // True once a write to the file has failed (a full disk): later values may not be kept.
  bool WriteFailed() const;

  // Groups the writes made through the store while it lives (on this thread; other threads wait) into
  // one transaction. Commit() says whether they all reached the store; without it the group is
  // committed when the object ends. Groups nest: the outermost one decides.
  class Transaction {
   public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Commit();

   private:
    KeyValueStore& store_;
    std::unique_lock<std::recursive_mutex> lock_;
    bool done_ = false;
  };

 protected:
  using Kind = StoreDatabase::Kind;
  using Row = StoreDatabase::Row;

  bool Put(std::string_view key, Row row);
  // The readable value of the key whatever its kind; sealed values opened. None when missing or unreadable.
  std::optional<Row> Read(std::string_view key) const;
  std::optional<Row> Read(std::string_view key, Kind kind) const;

  // Encryption, used by the framework store: with `sealWrites` every later write is sealed and only
  // sealed values are read; the cipher (if any) also opens sealed values when not sealing writes.
  void SetCipher(std::optional<ValueCipher> cipher, bool sealWrites);
  bool SealsWrites() const;

 private:
  std::optional<Row> ReadLocked(std::string_view key) const;
  // Logs one warning per key until the key is written again.
  void WarnOnce(std::string_view key, const std::string& text) const;

  mutable std::recursive_mutex mutex_;
  std::unique_ptr<StoreDatabase> db_;
  std::optional<ValueCipher> cipher_;
  bool sealWrites_ = false;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
