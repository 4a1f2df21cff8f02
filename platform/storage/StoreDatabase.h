#pragma once
// One SQLite file holding a key-value table, opened in WAL mode. Opening never fails:
// - a file that opens and fails its checks (damaged pages, another program's database, an unknown
//   version or schema) is moved aside (renamed with a ".damaged-N" suffix, its -wal and -shm files
//   with it) with one warning, and the store starts empty in a fresh file;
// - a file that cannot be opened, read or written (no permission, a read-only file or folder, a full
//   disk, a folder in its place, a lock held elsewhere) is left as it is: the store lives in memory for
//   this run, holding what could still be read from the file, with one warning.
// An empty file is taken as a new store. Writes can be grouped in one transaction (Begin/Commit): all
// of them reach the file or none does. Not thread-safe: the stores above it lock.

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
    std::string bytes;         // strings and sealed values: the bytes as stored
    std::int64_t integer = 0;  // ints and bools
    double real = 0;           // floats (NaN is kept as NaN)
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

  // Groups the writes until the matching Commit in one transaction (calls nest; the outermost pair
  // counts). Commit is false, and nothing of the group is written, when any write of it failed; the
  // values then read as they were before Begin. A Save asked for inside the group runs after it.
  void Begin();
  bool Commit();

  const std::filesystem::path& File() const { return file_; }
  // False when the store could not be kept in a file and lives in memory for this run.
  bool IsPersistent() const { return persistent_; }
  // True once a write, a deletion or a flush has failed (the values written since may be lost).
  bool WriteFailed() const { return writeFailed_; }

 private:
  enum class Opened { Ready, Damaged, CannotOpen };
  Opened TryOpen(const std::filesystem::path& path, std::string& reason);
  bool OpenInMemory();
  // Copies the rows that can still be read from `path` (opened read-only) into the store in memory.
  void CopyReadableRows(const std::filesystem::path& path);
  // Marks a failed write (and the open group, if any); logs the first one.
  void WriteFailure(int code, std::string_view action);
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
  bool writeFailed_ = false;
  int depth_ = 0;             // open Begin calls
  bool groupFailed_ = false;  // a write of the open group failed
  bool saveAfterGroup_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace platform
