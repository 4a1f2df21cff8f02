#pragma once
// Test seam of the stores: makes the disk under chosen store files fail as a full disk does. It wraps
// SQLite's file layer (a VFS made the default one) and, for every file whose path starts with a
// chosen prefix, answers writes, truncations and syncs with SQLITE_FULL, and optionally every open
// with SQLITE_IOERR. Built as a library of its own that only tests link: the game never contains it.

#include <string>

namespace platform {

class StoreFaults {
 public:
  // Puts the failing file layer in place; only stores opened after it can be made to fail.
  static void Install();
  // Writes under `pathPrefix` fail from now on ("" stops failing them); with `after`, that many more
  // writes go through first (the disk fills in the middle of a group of writes).
  static void FailWritesUnder(const std::string& pathPrefix, int after = 0);
  // Opens under `pathPrefix` fail from now on ("" stops failing them).
  static void FailOpensUnder(const std::string& pathPrefix);
  // How many writes have been refused since the start.
  static int RefusedWrites();
  // Both off again.
  static void Clear();
};

}  // namespace platform
