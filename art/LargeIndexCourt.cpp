#include "art/LargeIndexCourt.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "art/SuitShape.h"
#include "platform/art/ArtPaint.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

constexpr std::uint32_t kInk = 0x16181B;
constexpr std::uint32_t kRed = 0xD3203A;
constexpr std::uint32_t kGold = 0xF2B632;
constexpr std::uint32_t kSkin = 0xF7D5B5;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kSteel = 0xD5DCE2;
constexpr std::uint32_t kWood = 0x8A5A2B;
constexpr std::uint32_t kPaper = 0xFFFCF2;
// The heavy outline of every shape, in design units (a card 145 px wide draws it about 1.7 px).
constexpr double kLine = 1.5;
// How far the meeting line rises from the middle, left to right, in design units.
constexpr double kSlant = 6;
// The height of a half in design units (the width is 100): a bust, head to chest.
constexpr double kDepth = 62;

enum class Held { Arrow, Halberd, Torch, Spear, Fan, Rose, Tulip, Sceptre, Axe, Sword, Orb, Mace };

struct Look {
  Held held;
  std::uint32_t robe, band, trim;  // the robe, its middle band, the cuffs and trim
  std::uint32_t hair;
  bool mirrored;  // the figure faces the other way (diamonds and spades)
};

Look LookOf(int suit, int court) {
  static constexpr Held kHeld[3][4] = {
      {Held::Arrow, Held::Halberd, Held::Torch, Held::Spear},  // jacks: diamonds, hearts, clubs, spades
      {Held::Fan, Held::Rose, Held::Tulip, Held::Sceptre},     // queens
      {Held::Axe, Held::Sword, Held::Orb, Held::Mace},         // kings
  };
  // Robe, band and trim of a suit; the jack wears the robe and band the other way round.
  static constexpr std::uint32_t kColours[4][3] = {
      {0xD3203A, 0xF2B632, 0x1F4E9C},  // diamonds: red, gold, blue
      {0xA3162B, 0xFFFFFF, 0xF2B632},  // hearts: deep red, white, gold
      {0x1E2226, 0x2E8B3E, 0xF2B632},  // clubs: black, green, gold
      {0x2C3A4F, 0xD5DCE2, 0xD3203A},  // spades: slate, silver, red
  };
  static constexpr std::uint32_t kHair[3][4] = {
      {0xC98A3A, 0x6B3F22, 0xA0462A, 0x2E2420},
      {0xE7B04A, 0x3A2A20, 0xC9742E, 0x8B5A2B},
      {0xE4E7EA, 0x9C6B3E, 0x6F7378, 0xF2F2EE},
  };
  const auto& c = kColours[suit];
  Look look{kHeld[court][suit], c[0], c[1], c[2], kHair[court][suit], suit == 0 || suit == 3};
  if (court == 0) std::swap(look.robe, look.band);
  return look;
}

void Outline(cairo_t* cr, std::uint32_t fill, double line = kLine) {
  SetHex(cr, fill);
  cairo_fill_preserve(cr);
  SetHex(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

void Disc(cairo_t* cr, double cx, double cy, double r, std::uint32_t fill, double line = kLine) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Outline(cr, fill, line);
}

void Oval(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The staff of the held thing, upright at x from its top to below the half, then its head.
void Held_(cairo_t* cr, Held held, double x, double depth, const Look& look) {
  const bool shortStaff = held == Held::Fan || held == Held::Rose || held == Held::Tulip;
  const double top = shortStaff ? 18 : 9;
  if (held == Held::Rose || held == Held::Tulip) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, depth + 6);
    cairo_curve_to(cr, x - 1, depth - 10, x + 1, top + 8, x, top + 4);
    SetHex(cr, 0x2E7D32);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, top + 16);
    cairo_curve_to(cr, x - 8, top + 15, x - 10, top + 10, x - 9, top + 7);
    cairo_curve_to(cr, x - 4, top + 9, x - 1, top + 12, x, top + 16);
    Outline(cr, 0x43A047, 1.1);
  } else if (held != Held::Fan) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - 1.8, top, 3.6, depth + 6 - top);
    Outline(cr, held == Held::Sword ? kSteel : held == Held::Sceptre || held == Held::Orb ? kGold : kWood, 1.1);
  }
  cairo_new_path(cr);
  switch (held) {
    case Held::Arrow:
      cairo_move_to(cr, x, 1.5);
      cairo_line_to(cr, x + 5, 10);
      cairo_line_to(cr, x - 5, 10);
      cairo_close_path(cr);
      Outline(cr, kSteel, 1.1);
      break;
    case Held::Spear:
      cairo_move_to(cr, x, 0.5);
      cairo_curve_to(cr, x + 5, 5, x + 4, 9, x, 12);
      cairo_curve_to(cr, x - 4, 9, x - 5, 5, x, 0.5);
      Outline(cr, kSteel, 1.1);
      cairo_new_path(cr);
      cairo_rectangle(cr, x - 4, 12, 8, 2.5);
      Outline(cr, look.trim, 1);
      break;
    case Held::Halberd:
      cairo_move_to(cr, x, 1);
      cairo_line_to(cr, x + 2.5, 8);
      cairo_line_to(cr, x - 2.5, 8);
      cairo_close_path(cr);
      Outline(cr, kSteel, 1.1);
      cairo_new_path(cr);
      cairo_move_to(cr, x + 1.8, 9);
      cairo_curve_to(cr, x + 9, 7, x + 12, 12, x + 11, 18);
      cairo_curve_to(cr, x + 7, 15, x + 4, 16, x + 1.8, 19);
      cairo_close_path(cr);
      Outline(cr, kSteel, 1.1);
      break;
    case Held::Torch:
      cairo_move_to(cr, x, 0.5);
      cairo_curve_to(cr, x + 7, 5, x + 5, 10, x + 3.5, 10.5);
      cairo_line_to(cr, x - 3.5, 10.5);
      cairo_curve_to(cr, x - 5, 9, x - 6, 5, x, 0.5);
      Outline(cr, 0xF57C00, 1.1);
      cairo_new_path(cr);
      cairo_move_to(cr, x, 4);
      cairo_curve_to(cr, x + 3, 7, x + 2.5, 9.5, x, 10);
      cairo_curve_to(cr, x - 2.5, 9.5, x - 3, 7, x, 4);
      SetHex(cr, 0xFFD54F);
      cairo_fill(cr);
      cairo_new_path(cr);
      RoundedRect(cr, x - 4.5, 10, 9, 3.5, 1);
      Outline(cr, look.trim, 1);
      break;
    case Held::Fan:
      // A folding fan held up beside the face.
      cairo_move_to(cr, x, depth - 10);
      cairo_arc(cr, x, depth - 10, 22, -M_PI * 0.78, -M_PI * 0.22);
      cairo_close_path(cr);
      Outline(cr, look.band == kWhite ? kGold : look.band, 1.2);
      for (int i = 1; i < 5; ++i) {
        const double a = -M_PI * 0.78 + i * M_PI * 0.56 / 5;
        cairo_move_to(cr, x, depth - 10);
        cairo_line_to(cr, x + 22 * std::cos(a), depth - 10 + 22 * std::sin(a));
      }
      SetHex(cr, kInk);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    case Held::Rose:
      Disc(cr, x, top + 2, 5.5, kRed, 1.1);
      cairo_new_path(cr);
      cairo_arc(cr, x, top + 2, 2.5, 0.3, 5.2);
      SetHex(cr, kInk);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    case Held::Tulip:
      cairo_move_to(cr, x, top + 6);
      cairo_curve_to(cr, x - 6, top + 6, x - 7, top, x - 5.5, top - 5);
      cairo_line_to(cr, x - 2.5, top - 1.5);
      cairo_line_to(cr, x, top - 6);
      cairo_line_to(cr, x + 2.5, top - 1.5);
      cairo_line_to(cr, x + 5.5, top - 5);
      cairo_curve_to(cr, x + 7, top, x + 6, top + 6, x, top + 6);
      cairo_close_path(cr);
      Outline(cr, kGold, 1.1);
      break;
    case Held::Sceptre:
      Disc(cr, x, 6, 4.2, look.trim == kGold ? kRed : look.trim, 1.1);
      cairo_new_path(cr);
      cairo_rectangle(cr, x - 4.5, 9.5, 9, 2.5);
      Outline(cr, kGold, 1);
      break;
    case Held::Axe:
      cairo_move_to(cr, x + 1.8, 6);
      cairo_curve_to(cr, x + 8, 4, x + 13, 8, x + 13, 16);
      cairo_curve_to(cr, x + 8, 14, x + 4, 16, x + 1.8, 19);
      cairo_close_path(cr);
      Outline(cr, kSteel, 1.1);
      break;
    case Held::Sword:
      cairo_move_to(cr, x, 0.5);
      cairo_line_to(cr, x + 2.6, 5);
      cairo_line_to(cr, x - 2.6, 5);
      cairo_close_path(cr);
      Outline(cr, kSteel, 1.1);
      cairo_new_path(cr);
      RoundedRect(cr, x - 7, depth - 17, 14, 3.5, 1.5);
      Outline(cr, kGold, 1);
      break;
    case Held::Orb:
      Disc(cr, x, 6, 5, kGold, 1.1);
      cairo_new_path(cr);
      cairo_move_to(cr, x - 5, 6);
      cairo_line_to(cr, x + 5, 6);
      cairo_move_to(cr, x, 1);
      cairo_line_to(cr, x, 11);
      SetHex(cr, kInk);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    case Held::Mace:
      Disc(cr, x, 7, 5.5, kSteel, 1.1);
      for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        Disc(cr, x + 5.5 * std::cos(a), 7 + 5.5 * std::sin(a), 1.4, kSteel, 0.8);
      }
      break;
  }
}

// An arm from the shoulder to the hand: a sleeve of the robe's colour, a cuff and the hand.
void Arm(cairo_t* cr, double sx, double sy, double x, double y, const Look& look) {
  cairo_new_path(cr);
  cairo_move_to(cr, sx, sy);
  cairo_line_to(cr, x, y + 4);
  // Square ends: the shoulder's lies on the robe, the hand's under the cuff.
  SetHex(cr, kInk);
  cairo_set_line_width(cr, 9 + 2 * kLine);
  cairo_stroke_preserve(cr);
  SetHex(cr, look.robe);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x - 6, y + 2.5, 12, 4.5, 1.5);
  Outline(cr, look.trim, 1.1);
  cairo_new_path(cr);
  Oval(cr, x, y, 5.2, 4.6);
  Outline(cr, kSkin, 1.2);
}

void Robe(cairo_t* cr, const Look& look, int court, double depth) {
  const double bottom = depth + 8;
  cairo_new_path(cr);
  cairo_move_to(cr, -16, bottom);
  cairo_line_to(cr, -16, 49);
  cairo_curve_to(cr, -10, 44.5, 12, 42, 30, 41);
  cairo_curve_to(cr, 38, 40.5, 42, 38, 44, 36);
  cairo_line_to(cr, 56, 36);
  cairo_curve_to(cr, 58, 38, 62, 40.5, 70, 41);
  cairo_curve_to(cr, 88, 42, 110, 44.5, 116, 49);
  cairo_line_to(cr, 116, bottom);
  cairo_close_path(cr);
  Outline(cr, look.robe);
  // The band down the middle.
  cairo_new_path(cr);
  cairo_move_to(cr, 43, 37);
  cairo_line_to(cr, 57, 37);
  cairo_line_to(cr, 63, bottom);
  cairo_line_to(cr, 37, bottom);
  cairo_close_path(cr);
  Outline(cr, look.band, 1.2);
  if (court == 0) {
    // The jack's band is striped.
    for (double y = 44; y < bottom; y += 6) {
      cairo_new_path(cr);
      cairo_rectangle(cr, 44 - (y - 37) * 0.2, y, 12 + (y - 37) * 0.4, 2.2);
      SetHex(cr, look.trim);
      cairo_fill(cr);
    }
  } else if (court == 1) {
    // The queen's robe is dotted.
    const double dots[][2] = {{10, 49}, {26, 45}, {90, 49}, {74, 45}, {16, 56}, {84, 56}, {30, 53}, {70, 53}};
    for (const auto& d : dots) {
      cairo_new_path(cr);
      cairo_arc(cr, d[0], d[1], 1.6, 0, 2 * M_PI);
      SetHex(cr, look.trim);
      cairo_fill(cr);
    }
  }
  // Collars: the jack's pointed, the queen's a necklace, the king's ermine across the shoulders.
  cairo_new_path(cr);
  if (court == 0) {
    cairo_move_to(cr, 38, 36);
    cairo_line_to(cr, 50, 38);
    cairo_line_to(cr, 62, 36);
    cairo_line_to(cr, 57, 44);
    cairo_line_to(cr, 50, 40.5);
    cairo_line_to(cr, 43, 44);
    cairo_close_path(cr);
    Outline(cr, kWhite, 1.1);
  } else if (court == 1) {
    cairo_move_to(cr, 40, 38);
    cairo_curve_to(cr, 43, 45, 57, 45, 60, 38);
    SetHex(cr, kInk);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    SetHex(cr, kGold);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Disc(cr, 50, 43.5, 2.4, look.trim == kGold ? kRed : look.trim, 0.9);
  } else {
    cairo_move_to(cr, 2, 46);
    cairo_curve_to(cr, 12, 41, 30, 40.5, 44, 36);
    cairo_line_to(cr, 56, 36);
    cairo_curve_to(cr, 70, 40.5, 88, 41, 98, 46);
    cairo_line_to(cr, 98, 51);
    cairo_curve_to(cr, 84, 46.5, 66, 45.5, 50, 44);
    cairo_curve_to(cr, 34, 45.5, 16, 46.5, 2, 51);
    cairo_close_path(cr);
    Outline(cr, kWhite, 1.1);
    for (double x : {12.0, 26.0, 40.0, 60.0, 74.0, 88.0}) {
      cairo_new_path(cr);
      cairo_rectangle(cr, x - 0.8, 44, 1.6, 3);
      SetHex(cr, kInk);
      cairo_fill(cr);
    }
  }
}

void Head(cairo_t* cr, int court, const Look& look) {
  // Hair behind the face: the queen's falls to her shoulders.
  cairo_new_path(cr);
  if (court == 1) {
    cairo_move_to(cr, 37, 15);
    cairo_curve_to(cr, 33, 26, 35, 35, 31, 41);
    cairo_line_to(cr, 69, 41);
    cairo_curve_to(cr, 65, 35, 67, 26, 63, 15);
    cairo_close_path(cr);
  } else {
    Oval(cr, 50, 21, 13.5, 13);
  }
  Outline(cr, look.hair, 1.2);
  cairo_new_path(cr);
  cairo_rectangle(cr, 45.5, 30, 9, 7);
  Outline(cr, kSkin, 1.1);
  cairo_new_path(cr);
  Oval(cr, 50, 23, 10, 11.5);
  Outline(cr, kSkin, 1.3);
  // Eyes, brows, nose and mouth, looking a little to the right.
  for (double ex : {45.8, 54.8}) {
    cairo_new_path(cr);
    cairo_arc(cr, ex + 0.6, 22.5, 1.3, 0, 2 * M_PI);
    SetHex(cr, kInk);
    cairo_fill(cr);
    cairo_move_to(cr, ex - 2.4, 19.2);
    cairo_line_to(cr, ex + 2.6, 18.8);
  }
  cairo_move_to(cr, 51, 23.5);
  cairo_line_to(cr, 52.4, 27.5);
  cairo_line_to(cr, 50.6, 27.8);
  SetHex(cr, kInk);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 47, 30.2);
  cairo_curve_to(cr, 48.8, 31.3, 51.7, 31.3, 53.5, 30.2);
  SetHex(cr, 0xB03A3A);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  if (court == 2) {
    // The king's beard and moustache.
    cairo_new_path(cr);
    cairo_move_to(cr, 40.5, 25);
    cairo_curve_to(cr, 40.5, 35, 45, 41, 50, 41.5);
    cairo_curve_to(cr, 55, 41, 59.5, 35, 59.5, 25);
    cairo_curve_to(cr, 57, 29.5, 53.5, 28.8, 50, 29);
    cairo_curve_to(cr, 46.5, 28.8, 43, 29.5, 40.5, 25);
    cairo_close_path(cr);
    Outline(cr, look.hair, 1.1);
  }
}

void Headwear(cairo_t* cr, int court, const Look& look) {
  cairo_new_path(cr);
  if (court == 0) {
    // A beret with a feather.
    cairo_move_to(cr, 42, 10);
    cairo_curve_to(cr, 37, 5, 33, 2, 29, 1.5);
    cairo_curve_to(cr, 31, 6, 35, 10, 40, 13);
    Outline(cr, kWhite, 1.1);
    cairo_new_path(cr);
    cairo_move_to(cr, 35, 14);
    cairo_curve_to(cr, 35, 4, 65, 3, 66, 12);
    cairo_curve_to(cr, 57, 14.5, 43, 14.5, 35, 14);
    cairo_close_path(cr);
    Outline(cr, look.band, 1.3);
    cairo_new_path(cr);
    RoundedRect(cr, 37, 11.5, 26, 4, 1.5);
    Outline(cr, look.trim, 1.1);
    return;
  }
  // Crowns: the king's tall with five points, the queen's a low one with three.
  const bool king = court == 2;
  const double left = king ? 36 : 39, right = king ? 64 : 61, base = king ? 13 : 13.5, top = king ? 0.5 : 5;
  const int points = king ? 5 : 3;
  cairo_move_to(cr, left, base);
  for (int i = 0; i < points; ++i) {
    const double step = (right - left) / points;
    cairo_line_to(cr, left + step * i + step / 2, top);
    cairo_line_to(cr, left + step * (i + 1), base - (king ? 6 : 4));
  }
  cairo_line_to(cr, right, base);
  cairo_close_path(cr);
  Outline(cr, kGold, 1.2);
  cairo_new_path(cr);
  RoundedRect(cr, left - 1, base - 1, right - left + 2, 4, 1.2);
  Outline(cr, kGold, 1.1);
  Disc(cr, 50, base + 1, 1.5, look.trim == kGold ? kRed : look.trim, 0.7);
}

}  // namespace

void LargeIndexCourt::DrawHalf(cairo_t* cr, int suit, int court, double depth) {
  const Look look = LookOf(suit, court);
  cairo_save(cr);
  if (look.mirrored) {
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
  }
  // The hand with the held thing on the left, the other one on the right of the chest.
  const double heldX = 20;
  Held_(cr, look.held, heldX, depth, look);
  Robe(cr, look, court, depth);
  Head(cr, court, look);
  Headwear(cr, court, look);
  Arm(cr, 17, 47, heldX + 1, depth - 8, look);
  Arm(cr, 83, 47, 63, depth - 3, look);
  cairo_restore(cr);
  // The suit sign in the free upper corner.
  const Rgb sign = Hex(SuitShape::IsRed(suit) ? kRed : kInk);
  SuitShape::Fill(cr, suit, look.mirrored ? 18 : 82, 11, 14, sign.r, sign.g, sign.b);
}

void LargeIndexCourt::Draw(cairo_t* cr, int suit, int court, double x, double y, double w, double h) {
  cairo_save(cr);
  // Curves flattened to a quarter pixel: no visible difference at card sizes, and fewer segments.
  cairo_set_tolerance(cr, 0.25);
  // Bevelled corners on the outlines: at their width no different from round ones, and cheaper.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  x = std::round(x);
  y = std::round(y);
  w = std::round(w);
  h = std::round(h);
  const double radius = w * 0.05;
  RoundedRect(cr, x, y, w, h, radius);
  SetHex(cr, kPaper);
  cairo_fill(cr);
  // The upper half is drawn once into a layer and laid down twice, as it is and turned half a turn
  // about the centre, each copy clipped to its side of one slanted line through the centre. The
  // design is kDepth tall and 100 wide, centred across the frame (its robe reaches the sides).
  const double halfH = h / 2, depth = kDepth, unit = halfH / depth, slant = kSlant * unit;
  const std::uint32_t suitInk = SuitShape::IsRed(suit) ? kRed : kInk;
  cairo_save(cr);
  RoundedRect(cr, x, y, w, h, radius);
  cairo_clip(cr);
  cairo_push_group(cr);
  cairo_translate(cr, x + (w - 100 * unit) / 2, y);
  cairo_scale(cr, unit, unit);
  DrawHalf(cr, suit, court, depth);
  cairo_pattern_t* upper = cairo_pop_group(cr);
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn == 1) {
      cairo_translate(cr, x + w / 2, y + h / 2);
      cairo_rotate(cr, M_PI);
      cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    }
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + halfH - slant);
    cairo_line_to(cr, x, y + halfH + slant);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_source(cr, upper);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(upper);
  cairo_restore(cr);
  // A thin rule in the suit's colour where the halves meet, and the frame.
  const double line = Hairline(w, 0.015);
  cairo_move_to(cr, x, y + halfH + slant);
  cairo_line_to(cr, x + w, y + halfH - slant);
  SetHex(cr, suitInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  RoundedRect(cr, x + line / 2, y + line / 2, w - line, h - line, radius);
  SetHex(cr, suitInk);
  cairo_set_line_width(cr, line * 1.4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace solitaire::art
