#include "platform/core/FontFolder.h"

namespace platform {

const char* FontFolder() {
#if defined(__EMSCRIPTEN__)
  // The web build packs the font files it uses here (scripts/web.sh).
  return "/fonts/";
#else
  return "/usr/share/fonts/truetype/dejavu/";
#endif
}

}  // namespace platform
