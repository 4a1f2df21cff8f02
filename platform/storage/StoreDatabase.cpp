#include "platform/storage/StoreDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Marks the file as one of our stores ("SOL1"), so a foreign database in its place is recognised.
constexpr int kApplicationId = 0x534F4C31;
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

// Resets a statement and its bindings when the call that used it returns.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A non-null pointer even for "" so that an empty string is stored as text, not as NULL.
  static const char kEmpty = '\0';
  const char* data = text.empty() ? &kEmpty : text.data();
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs one statement that returns at most one interesting row; `firstText` gets column 0 of it.
int RunSimple(sqlite3* db, const char* sql, std::string* firstText = nullptr, std::int64_t* firstInt = nullptr) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    if (firstText) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      *firstText = text ? reinterpret_cast<const char*>(text) : "";
    }
    if (firstInt) *firstInt = sqlite3_column_int64(statement, 0);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A failure while the store is in use: only damaged pages or marks count as damage (a refused
// statement or an oversized value must never cost the player the whole store).
bool IsDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A failure while a file that opened is first read and checked: what the machine refuses (space,
// rights, locks, the disk itself) says nothing about the file's contents; every other failure (a
// damaged header, pages or schema, "file is not a database", "unsupported file format") is damage.
bool IsDamagedAtOpen(int rc) {
  switch (rc & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL: return false;
    default: return true;
  }
}

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return std::filesystem::path(path.string() + suffix);
}

}  // namespace

StoreDatabase::StoreDatabase(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) {
    OpenInMemory();
    return;
  }
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);

  std::string reason;
  const char* kFiles[] = {"", "-wal", "-shm"};
  bool existed[3];
  for (int i = 0; i < 3; ++i) existed[i] = std::filesystem::exists(WithSuffix(file_, kFiles[i]), ec);
  Opened opened = TryOpen(file_, reason);
  if (opened == Opened::Ready) {
    persistent_ = true;
    return;
  }
  Close();
  if (opened == Opened::CannotOpen) {
    // The empty files the failed attempt made (a new store on a full disk, a log beside a file it
    // could not use) go again: the folder is left as it was found.
    for (int i = 0; i < 3; ++i) {
      std::error_code sideEc;
      const auto made = WithSuffix(file_, kFiles[i]);
      if (!existed[i] && std::filesystem::is_regular_file(made, sideEc) &&
          std::filesystem::file_size(made, sideEc) == 0)
        std::filesystem::remove(made, sideEc);
    }
  }
  std::string message;
  if (opened == Opened::Damaged) {
    MoveAside(reason);  // logs its own single warning when it worked and a fresh file opened
    if (persistent_) return;
    message = "store " + PathText(file_) + " is damaged (" + reason + ") and could not be replaced";
  } else {
    // Not damage: the file is the player's to repair (permissions, space), so it is not touched.
    message = "store " + PathText(file_) + " cannot be used (" + reason + "); the file is left as it is";
  }
  Log::Warning(message + "; its values are kept in memory for this run only");
  OpenInMemory();
  if (opened == Opened::CannotOpen) CopyReadableRows(file_);
}

StoreDatabase::~StoreDatabase() { Close(); }

StoreDatabase::Opened StoreDatabase::TryOpen(const std::filesystem::path& path, std::string& reason) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  bool exists = std::filesystem::exists(status);
  if (exists && !std::filesystem::is_regular_file(status)) {
    reason = std::filesystem::is_directory(status) ? "a folder is in its place" : "not a regular file";
    return Opened::CannotOpen;
  }

  // An empty file (cut short before its schema was written) opens as a new database and is set up
  // in place: nothing in it can be lost.
  int rc = sqlite3_open_v2(PathText(path).c_str(), &db_,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return Opened::CannotOpen;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db_, "main") == 1) {
    reason = "the file is read-only";
    return Opened::CannotOpen;
  }

  // Only a file whose pages or marks are wrong is damaged; any other failure (an I/O error, a full
  // disk, no permission, a lock held elsewhere) says nothing about its contents.
  auto failed = [&](int code) {
    reason = sqlite3_errmsg(db_);
    return IsDamagedAtOpen(code) ? Opened::Damaged : Opened::CannotOpen;
  };

  std::string mode;
  if ((rc = RunSimple(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failed(rc);
  if ((rc = RunSimple(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return failed(rc);
  std::string check;
  if ((rc = RunSimple(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return failed(rc);
  if (check != "ok") {
    reason = "integrity check: " + check;
    return Opened::Damaged;
  }

  std::int64_t applicationId = 0, tables = 0, version = 0;
  if ((rc = RunSimple(db_, "PRAGMA application_id", nullptr, &applicationId)) != SQLITE_OK) return failed(rc);
  if ((rc = RunSimple(db_, "SELECT count(*) FROM sqlite_master", nullptr, &tables)) != SQLITE_OK) return failed(rc);
  if (applicationId == 0 && tables == 0) {
    rc = sqlite3_exec(db_,
                      "BEGIN;"
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
                      "PRAGMA application_id=1397705777;"
                      "PRAGMA user_version=1;"
                      "COMMIT;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  } else if (applicationId != kApplicationId) {
    reason = "not a store of this game";
    return Opened::Damaged;
  }
  if ((rc = RunSimple(db_, "PRAGMA user_version", nullptr, &version)) != SQLITE_OK) return failed(rc);
  if (version != kSchemaVersion) {
    reason = "unknown store version " + std::to_string(version);
    return Opened::Damaged;
  }
  if (!Prepare()) {
    reason = std::string("wrong schema: ") + sqlite3_errmsg(db_);
    return Opened::Damaged;
  }
  // A store that can be read but not written (a read-only -shm file, a lock that never ends) would
  // lose every value silently: a write transaction must start.
  if ((rc = sqlite3_exec(db_, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    reason = std::string("it cannot be written: ") + sqlite3_errmsg(db_);
    return Opened::CannotOpen;
  }
  return Opened::Ready;
}

void StoreDatabase::CopyReadableRows(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || !db_) return;
  // Read-only first (the write-ahead log included); a log that cannot be opened read-only leaves the
  // main file alone, read as it is.
  // Without a log the file alone holds every value and is read as it is (immutable: no side file
  // is made); with one, the log is read too when it can be.
  const std::string uri = "file:" + PathText(path);
  const bool hasLog = std::filesystem::exists(WithSuffix(path, "-wal"), ec);
  std::vector<std::string> names = {uri + "?immutable=1"};
  if (hasLog) names.insert(names.begin(), uri + "?mode=ro");
  for (const std::string& name : names) {
    sqlite3* source = nullptr;
    if (sqlite3_open_v2(name.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
      sqlite3_close_v2(source);
      continue;
    }
    std::int64_t applicationId = 0, version = 0;
    bool ours = RunSimple(source, "PRAGMA application_id", nullptr, &applicationId) == SQLITE_OK &&
                RunSimple(source, "PRAGMA user_version", nullptr, &version) == SQLITE_OK &&
                applicationId == kApplicationId && version == kSchemaVersion;
    sqlite3_stmt* rows = nullptr;
    bool copied = false;
    if (ours && sqlite3_prepare_v2(source, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
      sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
      sqlite3_stmt* insert = nullptr;
      sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                         nullptr);
      int rc;
      while ((rc = sqlite3_step(rows)) == SQLITE_ROW && insert) {
        for (int c = 0; c < 3; ++c) sqlite3_bind_value(insert, c + 1, sqlite3_column_value(rows, c));
        sqlite3_step(insert);
        sqlite3_reset(insert);
      }
      copied = rc == SQLITE_DONE;
      sqlite3_finalize(insert);
      sqlite3_exec(db_, copied ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(rows);
    sqlite3_close_v2(source);
    if (copied) return;
  }
}

bool StoreDatabase::OpenInMemory() {
  persistent_ = false;
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    Close();
    return false;
  }
  sqlite3_exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  if (!Prepare()) {
    Close();
    return false;
  }
  return true;
}

bool StoreDatabase::Prepare() {
  auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
  };
  // The insert's ON CONFLICT target only prepares when key is the table's unique key.
  return prepare("SELECT kind, value FROM prefs WHERE key = ?1", &get_) &&
         prepare(
             "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
             &put_) &&
         prepare("DELETE FROM prefs WHERE key = ?1", &delete_) && prepare("DELETE FROM prefs", &deleteAll_);
}

void StoreDatabase::Close() {
  for (sqlite3_stmt** statement : {&get_, &put_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void StoreDatabase::MoveAside(const std::string& reason) {
  Close();
  persistent_ = false;
  std::error_code ec;
  std::filesystem::path aside;
  for (int n = 1; n < 1000; ++n) {
    aside = WithSuffix(file_, ".damaged-" + std::to_string(n));
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::filesystem::rename(file_, aside, ec);
  if (ec) return;
  // The write-ahead log belongs to the old file: left in place it would be replayed into the new one.
  for (const char* side : {"-wal", "-shm"}) {
    std::error_code sideEc;
    if (std::filesystem::exists(WithSuffix(file_, side), sideEc))
      std::filesystem::rename(WithSuffix(file_, side), WithSuffix(aside, side), sideEc);
    if (sideEc) std::filesystem::remove(WithSuffix(file_, side), sideEc);
  }
  std::string freshReason;
  if (TryOpen(file_, freshReason) != Opened::Ready) {
    Close();
    return;
  }
  persistent_ = true;
  dirty_ = false;
  Log::Warning("store " + PathText(file_) + " is damaged (" + reason + "); moved it to " + PathText(aside) +
               " and started empty");
}

bool StoreDatabase::OnFailure(int code, std::string_view action) {
  // Inside a group the file is not swapped under the open transaction: the group fails as a whole.
  if (IsDamageCode(code) && persistent_ && depth_ == 0) {
    std::string reason = std::string(sqlite3_errmsg(db_)) + " while " + std::string(action);
    MoveAside(reason);
    if (persistent_) return true;
    Log::Warning("store " + PathText(file_) + " is damaged (" + reason +
                 ") and could not be replaced; its values are kept in memory for this run only");
    return OpenInMemory();
  }
  WriteFailure(code, action);
  return false;
}

void StoreDatabase::WriteFailure(int code, std::string_view action) {
  if (action != "read a value") {
    writeFailed_ = true;
    if (depth_ > 0) groupFailed_ = true;
  }
  if (!warnedWriteFailure_) {
    warnedWriteFailure_ = true;
    Log::Warning("store " + PathText(file_) + ": could not " + std::string(action) + " (" +
                 (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code)) + ")");
  }
}

std::optional<StoreDatabase::Row> StoreDatabase::Get(std::string_view key) {
  if (!get_) return std::nullopt;
  StatementUse use(get_);
  BindText(get_, 1, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    OnFailure(rc, "read a value");
    return std::nullopt;
  }
  Row row;
  row.kind = static_cast<Kind>(sqlite3_column_int(get_, 0));
  switch (row.kind) {
    case Kind::Int:
    case Kind::Bool: row.integer = sqlite3_column_int64(get_, 1); break;
    case Kind::Float:
      // SQLite keeps a NaN as NULL.
      row.real = sqlite3_column_type(get_, 1) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                             : sqlite3_column_double(get_, 1);
      break;
    default: {
      const void* data = sqlite3_column_blob(get_, 1);
      int size = sqlite3_column_bytes(get_, 1);
      if (data && size > 0) row.bytes.assign(static_cast<const char*>(data), static_cast<size_t>(size));
      break;
    }
  }
  return row;
}

int StoreDatabase::StepPut(std::string_view key, const Row& row) {
  StatementUse use(put_);
  BindText(put_, 1, key);
  sqlite3_bind_int(put_, 2, static_cast<int>(row.kind));
  switch (row.kind) {
    case Kind::Int:
    case Kind::Bool: sqlite3_bind_int64(put_, 3, row.integer); break;
    case Kind::Float: sqlite3_bind_double(put_, 3, row.real); break;
    case Kind::String: BindText(put_, 3, row.bytes); break;
    default: sqlite3_bind_blob64(put_, 3, row.bytes.data(), row.bytes.size(), SQLITE_STATIC); break;
  }
  return sqlite3_step(put_);
}

bool StoreDatabase::Put(std::string_view key, const Row& row) {
  // After a failure the group's transaction may already be rolled back: a later write of the group
  // would be committed on its own.
  if (!put_ || (depth_ > 0 && groupFailed_)) return false;
  int rc = StepPut(key, row);
  // A file found damaged by this write was replaced by a fresh one: the value goes there.
  if (rc != SQLITE_DONE && OnFailure(rc, "write a value") && put_) {
    rc = StepPut(key, row);
    if (rc != SQLITE_DONE) WriteFailure(rc, "write a value");
  }
  if (rc != SQLITE_DONE) return false;
  dirty_ = true;
  return true;
}

bool StoreDatabase::Delete(std::string_view key) {
  if (!delete_ || (depth_ > 0 && groupFailed_)) return false;
  int rc;
  {
    StatementUse use(delete_);
    BindText(delete_, 1, key);
    rc = sqlite3_step(delete_);
  }
  if (rc != SQLITE_DONE) {
    OnFailure(rc, "delete a key");
    return false;
  }
  dirty_ = true;
  return true;
}

bool StoreDatabase::DeleteAll() {
  if (!deleteAll_ || (depth_ > 0 && groupFailed_)) return false;
  int rc;
  {
    StatementUse use(deleteAll_);
    rc = sqlite3_step(deleteAll_);
  }
  if (rc != SQLITE_DONE) {
    OnFailure(rc, "delete all keys");
    return false;
  }
  dirty_ = true;
  return true;
}

bool StoreDatabase::Save() {
  if (!db_) return false;
  if (depth_ > 0) {
    saveAfterGroup_ = true;
    return true;
  }
  if (!persistent_ || !dirty_) return true;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    OnFailure(rc, "save");
    return false;
  }
  dirty_ = false;
  return true;
}

void StoreDatabase::Begin() {
  if (depth_++ > 0) return;
  groupFailed_ = false;
  saveAfterGroup_ = false;
  if (!db_) {
    groupFailed_ = true;
    return;
  }
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) WriteFailure(rc, "begin a write");
}

bool StoreDatabase::Commit() {
  if (depth_ == 0) return false;
  if (--depth_ > 0) return !groupFailed_;
  bool ok = !groupFailed_;
  if (ok) {
    int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      WriteFailure(rc, "commit a write");
      ok = false;
    }
  }
  if (!ok && db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  groupFailed_ = false;
  if (ok) dirty_ = true;
  if (ok && saveAfterGroup_) {
    saveAfterGroup_ = false;
    return Save();
  }
  saveAfterGroup_ = false;
  return ok;
}

}  // namespace platform
