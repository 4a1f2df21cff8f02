#include "art/CourtFigure.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "art/CourtProps.h"
#include "art/SuitShape.h"
#include "platform/art/ArtPaint.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

// The half is drawn below the middle of its box too (down to kBottom): the two halves meet on a
// diagonal, so each one shows a little beyond the middle on one side.
constexpr double kBottom = 124;
// How far the meeting line rises from the middle, left to right, in the half's design units.
constexpr double kSlant = 8;

using P = CourtProps;
constexpr std::uint32_t kInk = P::kInk, kGold = P::kGold, kRed = P::kRed, kBlack = P::kBlack, kSkin = P::kSkin,
                        kWhite = P::kWhite;

void FillInk(cairo_t* cr, std::uint32_t color, double line = 0.9) { P::FillInk(cr, color, line); }
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) { P::Ellipse(cr, cx, cy, rx, ry); }

void Robe(cairo_t* cr, const CourtPalette& p, int court) {
  // Shoulders and body.
  cairo_new_path(cr);
  cairo_move_to(cr, 7, kBottom);
  cairo_line_to(cr, 7, 90);
  cairo_curve_to(cr, 7, 81, 14, 76, 28, 74);
  cairo_curve_to(cr, 35, 72.5, 40, 71, 44, 68);
  cairo_line_to(cr, 56, 68);
  cairo_curve_to(cr, 60, 71, 65, 72.5, 72, 74);
  cairo_curve_to(cr, 86, 76, 93, 81, 93, 90);
  cairo_line_to(cr, 93, kBottom);
  cairo_close_path(cr);
  FillInk(cr, p.robe);
  // Patterned band down the middle with trim on both edges.
  cairo_new_path(cr);
  cairo_move_to(cr, 41, 70);
  cairo_line_to(cr, 59, 70);
  cairo_line_to(cr, 65.5, kBottom);
  cairo_line_to(cr, 34.5, kBottom);
  cairo_close_path(cr);
  FillInk(cr, p.band);
  for (double y = 80; y < kBottom - 4; y += 9) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, y - 3.5);
    cairo_line_to(cr, 53.5, y);
    cairo_line_to(cr, 50, y + 3.5);
    cairo_line_to(cr, 46.5, y);
    cairo_close_path(cr);
    FillInk(cr, p.trim, 0.6);
  }
  // Trim along the shoulders.
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 90);
  cairo_curve_to(cr, 11, 82, 18, 79, 30, 77);
  cairo_move_to(cr, 90, 90);
  cairo_curve_to(cr, 89, 82, 82, 79, 70, 77);
  SetHex(cr, p.trim);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  // Small motifs on the robe.
  const double motifs[][2] = {{19, 92}, {81, 92}, {27, 104}, {73, 104}, {14, 104}, {86, 104}, {20, 115}, {80, 115}};
  for (const auto& m : motifs) {
    cairo_new_path(cr);
    cairo_arc(cr, m[0], m[1], 2.2, 0, 2 * M_PI);
    SetHex(cr, p.trim);
    cairo_fill(cr);
    cairo_arc(cr, m[0], m[1], 0.9, 0, 2 * M_PI);
    SetHex(cr, kInk);
    cairo_fill(cr);
  }
  // Collar: a white ruff for the king and queen, a pointed collar for the jack.
  cairo_new_path(cr);
  if (court == 0) {
    cairo_move_to(cr, 37, 69);
    cairo_line_to(cr, 50, 71);
    cairo_line_to(cr, 63, 69);
    cairo_line_to(cr, 58, 78);
    cairo_line_to(cr, 50, 73);
    cairo_line_to(cr, 42, 78);
    cairo_close_path(cr);
    FillInk(cr, kWhite, 0.7);
  } else {
    for (int i = 0; i < 6; ++i) {
      const double cx = 36.5 + i * 5.4;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, 71.5, 3.2, 0, 2 * M_PI);
    }
    FillInk(cr, kWhite, 0.6);
  }
}

// What sets one suit's jack, queen or king apart from the others': the thing held, the hair, the
// beard, and the way the figure faces (those of diamonds and spades face the other way, so the two
// suits of one colour never share a pose).
enum class Held { Sword, Axe, Sceptre, Orb, Tulip, Rose, Fan, Halberd, Arrow, Torch, Leaf };

struct Look {
  Held held;
  std::uint32_t hair, hairShade;
  int beard;  // kings: 0 none, 1 full, 2 forked
  bool mirrored;
};

Look LookOf(int suit, int court) {
  static constexpr Held kHeld[3][4] = {
      {Held::Arrow, Held::Halberd, Held::Torch, Held::Leaf},  // jacks: diamonds, hearts, clubs, spades
      {Held::Fan, Held::Tulip, Held::Rose, Held::Sceptre},    // queens
      {Held::Axe, Held::Sword, Held::Orb, Held::Sceptre},     // kings
  };
  static constexpr std::uint32_t kHair[3][4] = {
      {0xC98A3A, 0x8B5A2B, 0xA0462A, 0x3A2A20},
      {0xE7B04A, 0xC9742E, 0x6B3F22, 0x2E2420},
      {0x9C6B3E, 0xE4E7EA, 0xF2F2EE, 0x6F7378},
  };
  static constexpr int kBeard[4] = {1, 1, 2, 2};
  const std::uint32_t hair = kHair[court][suit];
  const Rgb c = Hex(hair);
  const auto shade = [](double v) { return std::uint32_t(std::lround(v * 0.72 * 255)); };
  const std::uint32_t hairShade = (shade(c.r) << 16) | (shade(c.g) << 8) | shade(c.b);
  return {kHeld[court][suit], hair, hairShade, court == 2 ? kBeard[suit] : 0, suit == 0 || suit == 3};
}

void Face(cairo_t* cr, int court, const Look& look) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 44.5, 56, 11, 14);
  FillInk(cr, kSkin, 0.7);
  cairo_new_path(cr);
  Ellipse(cr, 50, 45, 12.5, 14.5);
  FillInk(cr, kSkin);
  // Cheeks, eyes, brows, nose and mouth.
  for (double cx : {42.5, 57.5}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, 50, 2.6, 0, 2 * M_PI);
    SetHex(cr, 0xF08A8A, 0.45);
    cairo_fill(cr);
  }
  for (double cx : {45.0, 55.0}) {
    cairo_new_path(cr);
    Ellipse(cr, cx, 44, 1.7, 1.2);
    SetHex(cr, kInk);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 3, 40.6);
    cairo_curve_to(cr, cx - 1.5, 39.2, cx + 1.5, 39.2, cx + 3, 40.6);
    SetHex(cr, court == 1 ? 0x8B5A2B : kInk);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 50.5, 44.5);
  cairo_line_to(cr, 49, 50);
  cairo_line_to(cr, 51.5, 50.5);
  SetHex(cr, 0x9C6B4E);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  if (court == 2 && look.beard > 0) {
    // Beard (full, or forked into two points) and moustache.
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 48);
    if (look.beard == 2) {
      cairo_curve_to(cr, 38, 62, 42, 70, 45, 75);
      cairo_line_to(cr, 50, 68);
      cairo_line_to(cr, 55, 75);
      cairo_curve_to(cr, 58, 70, 62, 62, 62, 48);
    } else {
      cairo_curve_to(cr, 38, 63, 44, 71, 50, 73);
      cairo_curve_to(cr, 56, 71, 62, 63, 62, 48);
    }
    cairo_curve_to(cr, 58, 55, 55, 57, 50, 57);
    cairo_curve_to(cr, 45, 57, 42, 55, 38, 48);
    cairo_close_path(cr);
    FillInk(cr, look.hair);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 52.5);
    cairo_curve_to(cr, 47, 51, 44, 52, 42.5, 55);
    cairo_move_to(cr, 50, 52.5);
    cairo_curve_to(cr, 53, 51, 56, 52, 57.5, 55);
    SetHex(cr, look.hairShade);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  const double mouth = court == 2 && look.beard > 0 ? 55.5 : 54;
  cairo_move_to(cr, 47.5, mouth);
  cairo_curve_to(cr, 49, 55.5, 51, 55.5, 52.5, mouth);
  SetHex(cr, 0xC0392B);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

void Hair(cairo_t* cr, int court, const Look& look) {
  cairo_new_path(cr);
  if (court == 2) {  // to the neck
    cairo_move_to(cr, 35, 36);
    cairo_curve_to(cr, 32, 50, 34, 62, 40, 66);
    cairo_line_to(cr, 60, 66);
    cairo_curve_to(cr, 66, 62, 68, 50, 65, 36);
  } else if (court == 1) {  // long, over the shoulders
    cairo_move_to(cr, 35, 36);
    cairo_curve_to(cr, 27, 52, 28, 70, 33, 79);
    cairo_line_to(cr, 42, 76);
    cairo_line_to(cr, 58, 76);
    cairo_line_to(cr, 67, 79);
    cairo_curve_to(cr, 72, 70, 73, 52, 65, 36);
  } else {  // short curls
    cairo_move_to(cr, 36, 37);
    cairo_curve_to(cr, 32, 46, 33, 56, 38, 60);
    cairo_line_to(cr, 62, 60);
    cairo_curve_to(cr, 67, 56, 68, 46, 64, 37);
  }
  cairo_close_path(cr);
  FillInk(cr, look.hair);
}

// An upright staff from the hand up to `top`, in the colour given.
void Staff(cairo_t* cr, double x, double top, double bottom, double width, std::uint32_t color) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - width / 2, top, width, bottom - top);
  FillInk(cr, color, 0.8);
}

// What the figure holds behind its arm: the long things, drawn before the body so the shoulder
// covers their shafts.
void HeldBehind(cairo_t* cr, const CourtPalette& p, Held held, double hx) {
  constexpr std::uint32_t kSteel = 0xDCE3E8, kWood = 0x8A5A2B;
  switch (held) {
    case Held::Sword: P::Sword(cr); break;
    case Held::Halberd: P::Halberd(cr); break;
    case Held::Axe:
      Staff(cr, hx, 14, 112, 3.4, kWood);
      cairo_new_path(cr);
      cairo_move_to(cr, hx + 1.7, 16);
      cairo_curve_to(cr, hx + 14, 8, hx + 18, 26, hx + 15, 42);
      cairo_curve_to(cr, hx + 10, 36, hx + 5, 36, hx + 1.7, 38);
      cairo_close_path(cr);
      FillInk(cr, kSteel);
      P::Dot(cr, hx, 12, 2.4, kGold);
      break;
    case Held::Sceptre:
      Staff(cr, hx, 28, 112, 3.2, kGold);
      P::Dot(cr, hx, 26, 5, p.trim == kGold ? kRed : p.trim);
      // A lily of three leaves on top.
      cairo_new_path(cr);
      cairo_move_to(cr, hx, 3);
      cairo_curve_to(cr, hx + 5, 9, hx + 5, 15, hx, 21);
      cairo_curve_to(cr, hx - 5, 15, hx - 5, 9, hx, 3);
      cairo_close_path(cr);
      cairo_move_to(cr, hx - 1, 20);
      cairo_curve_to(cr, hx - 6, 10, hx - 13, 11, hx - 12, 17);
      cairo_curve_to(cr, hx - 11, 21, hx - 6, 22, hx - 1, 21);
      cairo_close_path(cr);
      cairo_move_to(cr, hx + 1, 20);
      cairo_curve_to(cr, hx + 6, 10, hx + 13, 11, hx + 12, 17);
      cairo_curve_to(cr, hx + 11, 21, hx + 6, 22, hx + 1, 21);
      cairo_close_path(cr);
      FillInk(cr, kGold, 0.7);
      break;
    case Held::Arrow:
      Staff(cr, hx, 10, 112, 2.4, kWood);
      cairo_new_path(cr);
      cairo_move_to(cr, hx, 1.5);
      cairo_line_to(cr, hx + 4, 11);
      cairo_line_to(cr, hx - 4, 11);
      cairo_close_path(cr);
      FillInk(cr, kSteel, 0.7);
      break;
    case Held::Torch:
      Staff(cr, hx, 30, 112, 3.6, kWood);
      cairo_new_path(cr);
      cairo_move_to(cr, hx - 7, 24);
      cairo_line_to(cr, hx + 7, 24);
      cairo_line_to(cr, hx + 4, 33);
      cairo_line_to(cr, hx - 4, 33);
      cairo_close_path(cr);
      FillInk(cr, kGold, 0.7);
      cairo_new_path(cr);
      cairo_move_to(cr, hx + 1, 0);
      cairo_curve_to(cr, hx + 13, 8, hx + 11, 18, hx + 7, 24);
      cairo_line_to(cr, hx - 7, 24);
      cairo_curve_to(cr, hx - 12, 16, hx - 8, 6, hx + 1, 0);
      cairo_close_path(cr);
      FillInk(cr, 0xF59E2B, 0.7);
      cairo_new_path(cr);
      Ellipse(cr, hx, 16, 3.5, 6);
      SetHex(cr, 0xFFE08A);
      cairo_fill(cr);
      break;
    case Held::Leaf:
      cairo_new_path(cr);
      cairo_move_to(cr, hx, 100);
      cairo_curve_to(cr, hx - 2, 70, hx + 3, 40, hx + 1, 14);
      SetHex(cr, 0x2E7D32);
      cairo_set_line_width(cr, 2.2);
      cairo_stroke(cr);
      for (int i = 0; i < 4; ++i) {
        const double y = 22 + i * 14, side = i % 2 ? -1 : 1;
        cairo_new_path(cr);
        cairo_move_to(cr, hx + 0.5, y + 6);
        cairo_curve_to(cr, hx + side * 4, y + 4, hx + side * 10, y, hx + side * 11, y - 4);
        cairo_curve_to(cr, hx + side * 6, y - 3, hx + side * 2, y + 1, hx + 0.5, y + 6);
        cairo_close_path(cr);
        FillInk(cr, 0x43A047, 0.6);
      }
      break;
    default: break;
  }
}

// What the figure holds up in its hand, in front of the robe.
void HeldInFront(cairo_t* cr, const CourtPalette& p, Held held, double hx, double hy) {
  switch (held) {
    case Held::Tulip: P::Tulip(cr, p); break;
    case Held::Rose:
      cairo_new_path(cr);
      cairo_move_to(cr, hx, hy - 2);
      cairo_curve_to(cr, hx - 2, hy - 14, hx - 4, hy - 24, hx - 5, hy - 34);
      SetHex(cr, 0x2E7D32);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      P::Dot(cr, hx - 5, hy - 38, 6, kRed);
      cairo_new_path(cr);
      cairo_arc(cr, hx - 5, hy - 38, 3, 0.3, 2 * M_PI - 0.6);
      SetHex(cr, 0x8E1420);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    case Held::Fan:
      cairo_new_path(cr);
      cairo_move_to(cr, hx, hy - 3);
      cairo_arc(cr, hx, hy - 3, 21, -M_PI * 0.8, -M_PI * 0.25);
      cairo_close_path(cr);
      FillInk(cr, kWhite, 0.8);
      for (int i = 0; i <= 5; ++i) {
        const double a = -M_PI * 0.8 + i * M_PI * 0.11;
        cairo_move_to(cr, hx, hy - 3);
        cairo_line_to(cr, hx + 20 * std::cos(a), hy - 3 + 20 * std::sin(a));
      }
      SetHex(cr, kGold);
      cairo_set_line_width(cr, 0.9);
      cairo_stroke(cr);
      break;
    case Held::Orb:
      P::Dot(cr, hx, hy - 9, 7.5, kGold);
      cairo_new_path(cr);
      cairo_move_to(cr, hx - 7.5, hy - 9);
      cairo_line_to(cr, hx + 7.5, hy - 9);
      cairo_move_to(cr, hx, hy - 16.5);
      cairo_line_to(cr, hx, hy - 22);
      cairo_move_to(cr, hx - 2.5, hy - 19.5);
      cairo_line_to(cr, hx + 2.5, hy - 19.5);
      SetHex(cr, kInk);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
      break;
    default: break;
  }
}

// A sleeve from the shoulder at sx down to a hand with a cuff at hx, hy.
void Arm(cairo_t* cr, const CourtPalette& p, double sx, double hx, double hy) {
  const double side = hx < sx ? -1 : 1;
  cairo_new_path(cr);
  cairo_move_to(cr, sx - 7, 77);
  cairo_curve_to(cr, sx + side * 2, 84, hx - side * 2, 90, hx - 6, hy - 3);
  cairo_line_to(cr, hx + 6, hy - 3);
  cairo_curve_to(cr, hx + side * 4, 88, sx + side * 10, 80, sx + 7, 76);
  cairo_close_path(cr);
  FillInk(cr, p.band, 0.8);
  cairo_new_path(cr);
  RoundedRect(cr, hx - 6.5, hy - 5, 13, 3.5, 1.5);
  FillInk(cr, p.trim, 0.6);
  cairo_new_path(cr);
  Ellipse(cr, hx, hy + 1.5, 4.2, 3.6);
  FillInk(cr, kSkin, 0.7);
}

}  // namespace

void CourtFigure::DrawHalf(cairo_t* cr, int suit, int court) {
  const CourtPalette p = CourtPalette::For(suit, court);
  const Look look = LookOf(suit, court);
  // The hand that holds the attribute: the king's on the right, the queen's and the jack's on the
  // left (the other way round for a mirrored figure); the other hand rests on the belt.
  const double hand[3][2] = {{16, 99}, {24, 99}, {84, 96}};
  const double hx = hand[court][0], hy = hand[court][1];
  const double sx = hx < 50 ? 30 : 70;
  cairo_save(cr);
  if (look.mirrored) {
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, -1, 1);
  }
  HeldBehind(cr, p, look.held, hx);
  Hair(cr, court, look);
  Robe(cr, p, court);
  Face(cr, court, look);
  if (court == 0) {
    P::Cap(cr, p);
  } else {
    P::Crown(cr, p, court == 2);
    if (court == 1) {
      // A fringe under the queen's crown.
      cairo_new_path(cr);
      cairo_move_to(cr, 38, 34);
      cairo_curve_to(cr, 43, 37, 47, 34, 50, 33);
      cairo_curve_to(cr, 53, 34, 57, 37, 62, 34);
      cairo_line_to(cr, 62, 31);
      cairo_line_to(cr, 38, 31);
      cairo_close_path(cr);
      FillInk(cr, look.hair, 0.7);
    }
  }
  Arm(cr, p, 100 - sx, hx < 50 ? 60 : 40, 104);
  Arm(cr, p, sx, hx, hy);
  HeldInFront(cr, p, look.held, hx, hy);
  cairo_restore(cr);
  // The suit sign in the free upper corner of the frame.
  const bool right = (court == 0) != look.mirrored;
  const Rgb suitColor = Hex(SuitShape::IsRed(suit) ? kRed : kBlack);
  SuitShape::Fill(cr, suit, right ? 88 : 12, 14, 15, suitColor.r, suitColor.g, suitColor.b);
}

void CourtFigure::Draw(cairo_t* cr, int suit, int court, double x, double y, double w, double h) {
  cairo_save(cr);
  x = std::round(x);
  y = std::round(y);
  w = std::round(w);
  h = std::round(h);
  RoundedRect(cr, x, y, w, h, w * 0.04);
  SetHex(cr, 0xFFFCF2);
  cairo_fill(cr);
  // The upper half is drawn once into a layer, then laid down twice: as it is, and turned half a
  // turn about the frame's centre. Each copy is clipped to its side of one slanted line through the
  // centre, so the two meet edge to edge on a diagonal across the robes.
  const double halfH = h / 2, unit = halfH / 110.0, slant = kSlant * unit;
  cairo_push_group(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 100.0, unit);
  DrawHalf(cr, suit, court);
  cairo_pattern_t* upper = cairo_pop_group(cr);
  const auto side = [&] {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w, y + halfH - slant);
    cairo_line_to(cr, x, y + halfH + slant);
    cairo_close_path(cr);
  };
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn == 1) {
      cairo_translate(cr, x + w / 2, y + h / 2);
      cairo_rotate(cr, M_PI);
      cairo_translate(cr, -(x + w / 2), -(y + h / 2));
    }
    side();
    cairo_clip(cr);
    cairo_set_source(cr, upper);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(upper);
  // A thin gold rule where the halves meet, and the double frame line.
  const double line = Hairline(w, 0.012);
  cairo_move_to(cr, x, y + halfH + slant);
  cairo_line_to(cr, x + w, y + halfH - slant);
  SetHex(cr, kGold);
  cairo_set_line_width(cr, line * 0.9);
  cairo_stroke(cr);
  RoundedRect(cr, x + line / 2, y + line / 2, w - line, h - line, w * 0.04);
  SetHex(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  const double gap = line * 2.2;
  RoundedRect(cr, x + gap, y + gap, w - 2 * gap, h - 2 * gap, w * 0.03);
  SetHex(cr, kGold);
  cairo_set_line_width(cr, line * 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace solitaire::art
