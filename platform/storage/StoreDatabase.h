#pragma once
// One SQLite file holding a key-value table, opened in WAL mode. Opening never fails: a file that is not
// one of our stores, is damaged or cannot be opened is moved aside (renamed with a ".damaged-N" suffix,
// its -wal and -shm files with it) with one warning, and the store starts empty; when even a fresh file
// cannot be made the values live in memory for this run, again with one warning. Not thread-safe: the
// stores above it lock.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class StoreDatabase {
 public:
  // The value kinds a row can hold. Sealed rows hold an encrypted value whose kind is inside the seal.
  enum class Kind : int { String = 1, Int = 2, Float = 3, Bool = 4, Sealed = 16 };

  struct Row {
    Kind kind = Kind::String;
    std::string bytes;      // strings and sealed values: the bytes as stored
    std::int64_t integer = 0;  // ints and bools
    double real = 0;        // floats (NaN is kept as NaN)
  };

  // Opens or creates the store at `file`; an empty path gives a store in memory (for tests).
  explicit StoreDatabase(std::filesystem::path file);
  ~StoreDatabase();
  StoreDatabase(const StoreDatabase&) = delete;
  StoreDatabase& operator=(const StoreDatabase&) = delete;

  std::optional<Row> Get(std::string_view key);
  // Writes one row in its own transaction: once this returns true the value survives a kill of the
  // process (WAL with synchronous=NORMAL); Save() makes it survive a power cut as well.
  bool Put(std::string_view key, const Row& row);
  bool Delete(std::string_view key);
  bool DeleteAll();
  // Copies the WAL into the database file with both synced. Cheap when nothing was written since.
  bool Save();

  const std::filesystem::path& File() const { return file_; }
  // False when the store could not be kept in a file and lives in memory for this run.
  bool IsPersistent() const { return persistent_; }

 private:
  enum class Opened { Ready, Damaged, CannotOpen };
  Opened TryOpen(const std::filesystem::path& path, std::string& reason);
  bool OpenInMemory();
  bool Prepare();
  void Close();
  void MoveAside(const std::string& reason);
  // Called after a failed step: a database found damaged while running is moved aside and replaced
  // (true: the caller may try again on the fresh file).
  bool OnFailure(int code, std::string_view action);
  int StepPut(std::string_view key, const Row& row);

  std::filesystem::path file_;
  bool persistent_ = false;
  bool dirty_ = false;
  bool warnedWriteFailure_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace platform
