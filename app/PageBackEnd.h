#pragma once
// The web build's back end: the game in a browser page. The window back end draws on the page's
// canvas and its loop is stepped once per browser frame (the page never blocks). The page reads the
// game's state through `solitaire_dump` (the driver's dump as one line of JSON) and tells the game
// the screen's safe-area insets through `solitaire_set_safe_area`.

#include <filesystem>
#include <optional>

#include "platform/consent/ConsentRegion.h"

namespace solitaire {

struct PageOptions {
  std::filesystem::path dataDir;  // "" = the page's persistent storage
  std::optional<std::uint64_t> seed;
  bool noLogo = false;
  platform::ConsentRegionOverride consentRegion = platform::ConsentRegionOverride::Auto;
};

// Builds the app and hands its frames to the browser; returns only when the page cannot show it
// (exit code 1). Built only for the web (Emscripten).
int RunInPage(const PageOptions& options);

}  // namespace solitaire
