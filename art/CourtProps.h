#pragma once
// The inks and the pieces the court figures are assembled from: the printed-deck palette, outlined
// fills, and the props each court carries or wears. All drawn in the figure's design box (100 wide,
// 110 tall, the divider at y = 110).

#include <cairo.h>

#include <cstdint>

namespace solitaire::art {

struct CourtPalette {
  std::uint32_t robe, band, trim;  // body of the robe, its middle band, the trim and motifs
  // The colours of a suit's court (0 jack, 1 queen, 2 king).
  static CourtPalette For(int suit, int court);
};

class CourtProps {
 public:
  static constexpr std::uint32_t kInk = 0x22201E;
  static constexpr std::uint32_t kRed = 0xC8202F;
  static constexpr std::uint32_t kBlue = 0x1F4E9C;
  static constexpr std::uint32_t kGold = 0xF2B632;
  static constexpr std::uint32_t kBlack = 0x262A30;
  static constexpr std::uint32_t kSkin = 0xF6D3B3;
  static constexpr std::uint32_t kWhite = 0xFFFFFF;

  // Fills the current path with a colour and strokes it with the ink outline.
  static void FillInk(cairo_t* cr, std::uint32_t color, double line = 0.9);
  // Appends an ellipse as a sub-path.
  static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
  // An outlined disc.
  static void Dot(cairo_t* cr, double cx, double cy, double r, std::uint32_t color);

  // The king's sword, upright on the right behind the shoulder.
  static void Sword(cairo_t* cr);
  // The jack's halberd, on the left.
  static void Halberd(cairo_t* cr);
  // The queen's tulip, held on the left.
  static void Tulip(cairo_t* cr, const CourtPalette& p);
  // The king's crown (five points) or the queen's smaller one.
  static void Crown(cairo_t* cr, const CourtPalette& p, bool king);
  // The jack's feathered beret.
  static void Cap(cairo_t* cr, const CourtPalette& p);
};

}  // namespace solitaire::art
