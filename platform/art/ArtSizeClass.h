#pragma once
// The output size the art is drawn for. Two size classes that compare equal give identical pictures;
// the renderer regenerates the art when the class changes (a resize, a rotation, another card size).

#include <algorithm>
#include <cmath>

namespace platform {

struct ArtSizeClass {
  int screenWidth = 1080;   // screen width in pixels, as it is now (portrait or landscape)
  int screenHeight = 1920;  // screen height in pixels
  float dpi = 160;          // screen density; 160 dpi is one pixel per dp
  int cardWidth = 146;      // card width in pixels as the table lays cards out
  int cardHeight = 204;     // card height in pixels
  float uiScale = 1;        // pixels per unit of the interface layout (1080 units across the shorter side)

  // The class for a screen, with the card size and interface scale derived from it: seven piles and
  // their gaps across the shorter side (7.4 card widths), cards 1.4 times as tall as wide.
  static ArtSizeClass ForScreen(int width, int height, float dpi = 160) {
    ArtSizeClass s;
    s.screenWidth = std::max(1, width);
    s.screenHeight = std::max(1, height);
    s.dpi = dpi > 0 ? dpi : 160;
    const int shorter = std::min(s.screenWidth, s.screenHeight);
    s.cardWidth = std::max(24, int(shorter / 7.4f));
    s.cardHeight = int(std::lround(s.cardWidth * 1.4));
    s.uiScale = std::max(0.25f, shorter / 1080.0f);
    return s;
  }

  // Pixels per dp.
  float PixelsPerDp() const { return dpi / 160.0f; }
  int LongerSide() const { return std::max(screenWidth, screenHeight); }
  int ShorterSide() const { return std::min(screenWidth, screenHeight); }

  bool operator==(const ArtSizeClass&) const = default;
};

}  // namespace platform
