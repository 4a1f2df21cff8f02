#pragma once
// One copy of the app per data folder: the first copy holds an advisory lock (flock) on the file
// "lock" in the folder for as long as it runs; the kernel drops it when the process ends, however it
// ends. A second copy finds it held and must not write the folder's stores.

#include <filesystem>
#include <string_view>

namespace platform {

class DataFolderLock {
 public:
  static constexpr std::string_view kFileName = "lock";

  // Tries to take the lock of `folder` (which must exist); Held() says whether it was taken.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // True when this copy holds the lock; false when another copy holds it (or the lock file cannot be
  // opened at all, in which case the folder is used without a lock, as before there was one).
  bool Held() const { return held_; }
  // True when another running copy holds the lock.
  bool HeldElsewhere() const { return elsewhere_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  bool elsewhere_ = false;
};

}  // namespace platform
