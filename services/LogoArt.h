#pragma once
// The start-up scene's pictures, drawn with Cairo at the size they are shown: the maker's logo (a
// fan of three cards under an arc, with the name below) and the background behind it (a deep blue
// radial glow). Registered as sprite resources so the settings record names them.

#include <string_view>

#include "platform/core/Bitmap.h"

namespace platform {
class App;
}

namespace solitaire {

class LogoArt {
 public:
  static constexpr std::string_view BACKGROUND_SPRITE = "logo/background";
  static constexpr std::string_view LOGO_SPRITE = "logo/corporation";
  // The logo's width : height.
  static constexpr float LOGO_ASPECT = 1.25f;

  // The background at w × h pixels.
  static platform::Bitmap Background(int w, int h);
  // The logo at `width` pixels wide (height width / LOGO_ASPECT), transparent around it.
  static platform::Bitmap Logo(int width);

  // Registers both sprites as loaders drawn for the app's screen (the logo at 60 % of the shorter
  // side); nothing is drawn before the first load.
  static void Register(platform::App& app);
  // Forgets both pictures once drawn (about 8 MB at 1080×1920), so they are freed when nothing shows
  // them; a later load draws them again. The logo scene calls it as it goes.
  static void Release(platform::App& app);
};

}  // namespace solitaire
