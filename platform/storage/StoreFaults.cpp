/*
 * Slips a fault-injecting layer between SQLite and its default VFS. Install registers the wrapper
 * as the new default; from then on Open pairs each SQLite file with the real one behind it, and
 * calls on that file are forwarded to the real methods. Writes, truncations and syncs first ask
 * Refuse, which compares the file's path with a prefix that can change while the file is open. The
 * prefixes and the allowance are shared by all files and guarded by one mutex.
 */
#include "platform/storage/StoreFaults.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

std::mutex gMutex;
std::string gFailWrites;
std::string gFailOpens;
// Atomic because RefusedWrites reads it without the mutex. Clear leaves this total alone, so
// counting one period means subtracting an earlier reading.
std::atomic<int> gRefused{0};
int gAllowed = 0;  // writes still let through before refusing

sqlite3_vfs* gBase = nullptr;

// SQLite allocates szOsFile raw bytes per file and passes them around as a sqlite3_file pointer,
// so base has to stay the first member for the casts to hold. No constructor runs on that memory,
// so Open sets the fields itself.
struct FaultFile {
  sqlite3_file base;  // our methods
  sqlite3_file* real = nullptr;
  std::string* path = nullptr;  // owned
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }
// Matches by plain text prefix and spends the allowance only on matching calls, with writes,
// truncations and syncs counting alike. With an allowance of 2, the first two matching calls pass
// and take it to 1 and then 0; the third is refused and counted.
bool Refuse(sqlite3_file* f) {
  auto* file = reinterpret_cast<FaultFile*>(f);
  if (!file->path) return false;
  std::lock_guard lock(gMutex);
  if (gFailWrites.empty() || file->path->compare(0, gFailWrites.size(), gFailWrites) != 0) return false;
  if (gAllowed > 0) {
    --gAllowed;
    return false;
  }
  ++gRefused;
  return true;
}

int Close(sqlite3_file* f) {
  auto* file = reinterpret_cast<FaultFile*>(f);
  int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
  delete file->path;
  file->path = nullptr;
  return rc;
}
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  if (Refuse(f)) return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Refuse(f)) return SQLITE_FULL;
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (Refuse(f)) return SQLITE_IOERR_FSYNC;
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), o, p); }

// Version 3 tells SQLite that the shared-memory and fetch slots are present. The initialiser is
// positional, so the order must follow the struct.
sqlite3_io_methods gMethods = {3,
                               Close,
                               Read,
                               Write,
                               Truncate,
                               Sync,
                               FileSize,
                               Lock,
                               Unlock,
                               CheckReservedLock,
                               FileControl,
                               SectorSize,
                               DeviceCharacteristics,
                               ShmMap,
                               ShmLock,
                               ShmBarrier,
                               ShmUnmap,
                               Fetch,
                               Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<FaultFile*>(f);
  // SQLite calls xClose after a failed open only if pMethods is set, so it stays null until the
  // real open has succeeded and the path is allocated.
  file->base.pMethods = nullptr;
  // The real file's state lies in the same allocation, directly behind ours; Install enlarges
  // szOsFile to make room for it.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  file->path = nullptr;
  std::string prefix;
  {
    std::lock_guard lock(gMutex);
    prefix = gFailOpens;
  }
  if (name && !prefix.empty() && std::strncmp(name, prefix.c_str(), prefix.size()) == 0) return SQLITE_IOERR;
  int rc = gBase->xOpen(gBase, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  // SQLite passes a null name for temporary files. They get an empty path, which no non-empty
  // prefix matches, so their writes are not refused.
  file->path = new std::string(name ? name : "");
  file->base.pMethods = &gMethods;
  return SQLITE_OK;
}

// Calls that take a name go straight to the base, even under a failing prefix: a file can still be
// deleted while its writes are refused. The base gets its own VFS pointer, not the wrapper's.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return gBase->xDelete(gBase, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gBase->xAccess(gBase, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return gBase->xFullPathname(gBase, name, n, out); }
void* DlOpen(sqlite3_vfs*, const char* name) { return gBase->xDlOpen(gBase, name); }
void DlError(sqlite3_vfs*, int n, char* out) { gBase->xDlError(gBase, n, out); }
void (*DlSym(sqlite3_vfs*, void* h, const char* s))(void) { return gBase->xDlSym(gBase, h, s); }
void DlClose(sqlite3_vfs*, void* h) { gBase->xDlClose(gBase, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return gBase->xRandomness(gBase, n, out); }
int Sleep(sqlite3_vfs*, int us) { return gBase->xSleep(gBase, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return gBase->xCurrentTime(gBase, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) {
  return gBase->xGetLastError ? gBase->xGetLastError(gBase, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gBase->xCurrentTimeInt64(gBase, out); }

sqlite3_vfs gVfs;

}  // namespace

void StoreFaults::Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_initialize();
    // The base must be looked up before the wrapper is registered. Afterwards the default would be
    // the wrapper itself, and forwarding would call itself without end.
    gBase = sqlite3_vfs_find(nullptr);
    gVfs = sqlite3_vfs{};
    gVfs.iVersion = 2;
    gVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gBase->szOsFile;
    gVfs.mxPathname = gBase->mxPathname;
    gVfs.zName = "solitaire-store-faults";
    gVfs.xOpen = Open;
    gVfs.xDelete = Delete;
    gVfs.xAccess = Access;
    gVfs.xFullPathname = FullPathname;
    gVfs.xDlOpen = DlOpen;
    gVfs.xDlError = DlError;
    gVfs.xDlSym = DlSym;
    gVfs.xDlClose = DlClose;
    gVfs.xRandomness = Randomness;
    gVfs.xSleep = Sleep;
    gVfs.xCurrentTime = CurrentTime;
    gVfs.xGetLastError = GetLastError;
    gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&gVfs, /*makeDflt=*/1);
  });
}

// Each call replaces the previous prefix and allowance. Files already open through the wrapper are
// affected too, since the prefix is compared at every write.
void StoreFaults::FailWritesUnder(const std::string& pathPrefix, int after) {
  Install();
  std::lock_guard lock(gMutex);
  gFailWrites = pathPrefix;
  gAllowed = after;
}

void StoreFaults::FailOpensUnder(const std::string& pathPrefix) {
  Install();
  std::lock_guard lock(gMutex);
  gFailOpens = pathPrefix;
}

int StoreFaults::RefusedWrites() { return gRefused.load(); }

void StoreFaults::Clear() {
  std::lock_guard lock(gMutex);
  gFailWrites.clear();
  gFailOpens.clear();
  gAllowed = 0;
}

}  // namespace platform
