// Tests run in the game's base language whatever the developer's locale says: the locale variables
// the game reads for its "auto" language are cleared before any test starts, in this process and so
// in every game binary it starts. A test that needs a language sets it (LANG before starting the
// binary, or the driver line `language CODE`).
#include <cstdlib>
#include <initializer_list>

namespace {

const bool kLocaleCleared = [] {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  return true;
}();

}  // namespace
