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

using P = CourtProps;
constexpr std::uint32_t kInk = P::kInk, kGold = P::kGold, kRed = P::kRed, kBlack = P::kBlack, kSkin = P::kSkin,
                        kWhite = P::kWhite;

void FillInk(cairo_t* cr, std::uint32_t color, double line = 0.9) { P::FillInk(cr, color, line); }
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) { P::Ellipse(cr, cx, cy, rx, ry); }

void Robe(cairo_t* cr, const CourtPalette& p, int court) {
  // Shoulders and body.
  cairo_new_path(cr);
  cairo_move_to(cr, 7, 111);
  cairo_line_to(cr, 7, 90);
  cairo_curve_to(cr, 7, 81, 14, 76, 28, 74);
  cairo_curve_to(cr, 35, 72.5, 40, 71, 44, 68);
  cairo_line_to(cr, 56, 68);
  cairo_curve_to(cr, 60, 71, 65, 72.5, 72, 74);
  cairo_curve_to(cr, 86, 76, 93, 81, 93, 90);
  cairo_line_to(cr, 93, 111);
  cairo_close_path(cr);
  FillInk(cr, p.robe);
  // Patterned band down the middle with trim on both edges.
  cairo_new_path(cr);
  cairo_move_to(cr, 41, 70);
  cairo_line_to(cr, 59, 70);
  cairo_line_to(cr, 64, 111);
  cairo_line_to(cr, 36, 111);
  cairo_close_path(cr);
  FillInk(cr, p.band);
  for (double y = 80; y < 110; y += 9) {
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
  const double motifs[][2] = {{19, 92}, {81, 92}, {27, 104}, {73, 104}, {14, 104}, {86, 104}};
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

void Hair(cairo_t* cr, int court) {
  cairo_new_path(cr);
  if (court == 2) {  // grey, to the neck
    cairo_move_to(cr, 35, 36);
    cairo_curve_to(cr, 32, 50, 34, 62, 40, 66);
    cairo_line_to(cr, 60, 66);
    cairo_curve_to(cr, 66, 62, 68, 50, 65, 36);
    cairo_close_path(cr);
    FillInk(cr, 0xE4E7EA);
  } else if (court == 1) {  // long and golden, over the shoulders
    cairo_move_to(cr, 35, 36);
    cairo_curve_to(cr, 27, 52, 28, 70, 33, 79);
    cairo_line_to(cr, 42, 76);
    cairo_line_to(cr, 58, 76);
    cairo_line_to(cr, 67, 79);
    cairo_curve_to(cr, 72, 70, 73, 52, 65, 36);
    cairo_close_path(cr);
    FillInk(cr, 0xE7B04A);
  } else {  // short brown curls
    cairo_move_to(cr, 36, 37);
    cairo_curve_to(cr, 32, 46, 33, 56, 38, 60);
    cairo_line_to(cr, 62, 60);
    cairo_curve_to(cr, 67, 56, 68, 46, 64, 37);
    cairo_close_path(cr);
    FillInk(cr, 0x8B5A2B);
  }
}

void Face(cairo_t* cr, int court) {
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
  if (court == 2) {
    // Beard and moustache.
    cairo_new_path(cr);
    cairo_move_to(cr, 38, 48);
    cairo_curve_to(cr, 38, 63, 44, 71, 50, 73);
    cairo_curve_to(cr, 56, 71, 62, 63, 62, 48);
    cairo_curve_to(cr, 58, 55, 55, 57, 50, 57);
    cairo_curve_to(cr, 45, 57, 42, 55, 38, 48);
    cairo_close_path(cr);
    FillInk(cr, 0xE4E7EA);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 52.5);
    cairo_curve_to(cr, 47, 51, 44, 52, 42.5, 55);
    cairo_move_to(cr, 50, 52.5);
    cairo_curve_to(cr, 53, 51, 56, 52, 57.5, 55);
    SetHex(cr, 0x9AA3AB);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 47.5, court == 2 ? 55.5 : 54);
  cairo_curve_to(cr, 49, 55.5, 51, 55.5, 52.5, court == 2 ? 55.5 : 54);
  SetHex(cr, 0xC0392B);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

}  // namespace

void CourtFigure::DrawHalf(cairo_t* cr, int suit, int court) {
  const CourtPalette p = CourtPalette::For(suit, court);
  if (court == 2) P::Sword(cr);
  if (court == 0) P::Halberd(cr);
  Hair(cr, court);
  Robe(cr, p, court);
  Face(cr, court);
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
      FillInk(cr, 0xE7B04A, 0.7);
    }
  }
  // The arm that holds the attribute: a sleeve from the shoulder down to a hand with a cuff; the
  // king's on the sword grip, the queen's on the tulip, the jack's on the halberd.
  if (court == 1) P::Tulip(cr, p);
  const double hand[3][2] = {{16, 99}, {24, 99}, {84, 96}};
  const double hx = hand[court][0], hy = hand[court][1];
  const double sx = hx < 50 ? 30 : 70, side = hx < 50 ? -1 : 1;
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
  // The suit sign in the free upper corner of the frame.
  const bool right = court == 0;
  const Rgb suitColor = Hex(SuitShape::IsRed(suit) ? kRed : kBlack);
  SuitShape::Fill(cr, suit, right ? 88 : 12, 14, 15, suitColor.r, suitColor.g, suitColor.b);
}

void CourtFigure::Draw(cairo_t* cr, int suit, int court, double x, double y, double w, double h) {
  cairo_save(cr);
  // Frame: paper ground, then each half clipped to its pixel-aligned rectangle (a rectangular clip
  // on whole pixels costs Cairo nothing; a curved one would mask every fill).
  x = std::round(x);
  y = std::round(y);
  w = std::round(w);
  h = std::round(h);
  RoundedRect(cr, x, y, w, h, w * 0.04);
  SetHex(cr, 0xFFFCF2);
  cairo_fill(cr);
  // The upper half is drawn once into a layer, then laid down twice: as it is, and turned.
  const double halfH = std::floor(h / 2);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, halfH);
  cairo_clip(cr);
  cairo_push_group(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 100.0, halfH / 110.0);
  DrawHalf(cr, suit, court);
  cairo_pattern_t* upper = cairo_pop_group(cr);
  cairo_set_source(cr, upper);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_rotate(cr, M_PI);
  cairo_translate(cr, -(x + w / 2), -(y + h / 2));
  cairo_rectangle(cr, x, y, w, halfH);
  cairo_clip(cr);
  cairo_set_source(cr, upper);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(upper);
  // Divider and the double frame line.
  const double line = Hairline(w, 0.012);
  cairo_move_to(cr, x, y + h / 2);
  cairo_line_to(cr, x + w, y + h / 2);
  SetHex(cr, kInk);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  RoundedRect(cr, x + line / 2, y + line / 2, w - line, h - line, w * 0.04);
  cairo_stroke(cr);
  const double gap = line * 2.2;
  RoundedRect(cr, x + gap, y + gap, w - 2 * gap, h - 2 * gap, w * 0.03);
  SetHex(cr, kGold);
  cairo_set_line_width(cr, line * 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace solitaire::art