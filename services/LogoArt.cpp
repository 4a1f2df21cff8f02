#include "services/LogoArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/App.h"
#include "platform/art/ArtFonts.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire {
namespace {

constexpr double kPi = 3.14159265358979323846;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// A four-pointed star centred at (x, y) with outer radius r.
void Star(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
  cairo_close_path(cr);
}

// One card of the fan: white face, gold rim, a small mark in its corner.
void FanCard(cairo_t* cr, double cx, double baseY, double cardW, double cardH, double angle, double markR, bool red) {
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_rotate(cr, angle);
  const double x = -cardW / 2, y = -cardH;
  const double r = cardW * 0.12;
  // Soft shadow.
  RoundedRect(cr, x + cardW * 0.04, y + cardW * 0.05, cardW, cardH, r);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
  cairo_fill(cr);
  RoundedRect(cr, x, y, cardW, cardH, r);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + cardH);
  cairo_pattern_add_color_stop_rgb(face, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(face, 1, 0.90, 0.92, 0.96);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  cairo_set_line_width(cr, cardW * 0.035);
  cairo_set_source_rgb(cr, 0.93, 0.74, 0.30);
  cairo_stroke(cr);
  // The corner mark: a diamond (red) or a dot-and-star (dark).
  const double mx = x + cardW * 0.25, my = y + cardW * 0.28;
  if (red) {
    cairo_move_to(cr, mx, my - markR);
    cairo_line_to(cr, mx + markR * 0.7, my);
    cairo_line_to(cr, mx, my + markR);
    cairo_line_to(cr, mx - markR * 0.7, my);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.84, 0.16, 0.22);
  } else {
    Star(cr, mx, my, markR);
    cairo_set_source_rgb(cr, 0.10, 0.14, 0.28);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

platform::Bitmap LogoArt::Background(int w, int h) {
  // A radial glow from the centre a little above the middle: three colour stops over the distance,
  // computed per pixel straight into the opaque bitmap (a full-screen gradient through Cairo costs
  // several times as much, and this picture is on the path to the first frame).
  const int W = std::max(1, w), H = std::max(1, h);
  platform::Bitmap bitmap(W, H);
  struct Stop {
    double at, r, g, b;
  };
  const Stop stops[] = {{0, 0.13, 0.24, 0.46}, {0.55, 0.06, 0.11, 0.25}, {1, 0.02, 0.04, 0.10}};
  const double cx = W / 2.0, cy = H * 0.45, radius = std::hypot(double(W), double(H)) * 0.6;
  // The colour for each step of distance (a table: the square root is the only per-pixel cost).
  constexpr int kSteps = 1024;
  std::uint32_t table[kSteps + 1];
  for (int i = 0; i <= kSteps; ++i) {
    const double t = double(i) / kSteps;
    const Stop& a = t < stops[1].at ? stops[0] : stops[1];
    const Stop& b = t < stops[1].at ? stops[1] : stops[2];
    const double f = (t - a.at) / (b.at - a.at);
    auto channel = [f](double x, double y) { return static_cast<std::uint32_t>(std::lround((x + (y - x) * f) * 255)); };
    table[i] = 0xff000000u | channel(a.r, b.r) << 16 | channel(a.g, b.g) << 8 | channel(a.b, b.b);
  }
  for (int y = 0; y < H; ++y) {
    const double dy = (y + 0.5 - cy) / radius;
    std::uint32_t* row = &bitmap.pixels[std::size_t(y) * W];
    for (int x = 0; x < W; ++x) {
      const double dx = (x + 0.5 - cx) / radius;
      const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
      row[x] = table[static_cast<int>(d * kSteps)];
    }
  }
  return bitmap;
}

platform::Bitmap LogoArt::Logo(int width) {
  const int w = std::max(8, width);
  const int h = std::max(8, static_cast<int>(std::lround(w / LOGO_ASPECT)));
  platform::art::CairoCanvas canvas(w, h);
  cairo_t* cr = canvas.Cr();
  const double W = w, H = h;
  const double cx = W / 2;

  // The arc above the fan, gold fading at its ends, with a star at its top.
  cairo_pattern_t* arcPaint = cairo_pattern_create_linear(W * 0.15, 0, W * 0.85, 0);
  cairo_pattern_add_color_stop_rgba(arcPaint, 0, 0.96, 0.78, 0.35, 0);
  cairo_pattern_add_color_stop_rgba(arcPaint, 0.5, 0.98, 0.84, 0.45, 1);
  cairo_pattern_add_color_stop_rgba(arcPaint, 1, 0.96, 0.78, 0.35, 0);
  cairo_set_source(cr, arcPaint);
  cairo_set_line_width(cr, W * 0.014);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx, H * 0.62, W * 0.36, kPi * 1.12, kPi * 1.88);
  cairo_stroke(cr);
  cairo_pattern_destroy(arcPaint);
  Star(cr, cx, H * 0.62 - W * 0.36, W * 0.045);
  cairo_set_source_rgb(cr, 1.0, 0.90, 0.58);
  cairo_fill(cr);

  // The fan of three cards.
  const double cardW = W * 0.22, cardH = cardW * 1.4, baseY = H * 0.66;
  FanCard(cr, cx - W * 0.02, baseY, cardW, cardH, -0.38, cardW * 0.13, false);
  FanCard(cr, cx + W * 0.02, baseY, cardW, cardH, 0.38, cardW * 0.13, false);
  FanCard(cr, cx, baseY - H * 0.01, cardW, cardH, 0.0, cardW * 0.15, true);

  // The name, spaced capitals, and a thin rule under it.
  double size = H * 0.15;
  platform::art::ArtFonts::Use(cr, platform::art::ArtFont::SansBold, size);
  const std::string name = "K L O N D I K E";
  cairo_text_extents_t ext;
  cairo_text_extents(cr, name.c_str(), &ext);
  if (ext.width > W * 0.92) {  // the name fits the picture's width
    size *= W * 0.92 / ext.width;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, name.c_str(), &ext);
  }
  const double tx = cx - (ext.width / 2 + ext.x_bearing), ty = H * 0.86;
  cairo_move_to(cr, tx + size * 0.04, ty + size * 0.05);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_show_text(cr, name.c_str());
  cairo_move_to(cr, tx, ty);
  cairo_set_source_rgb(cr, 0.97, 0.97, 1.0);
  cairo_show_text(cr, name.c_str());
  cairo_set_font_size(cr, H * 0.055);
  const std::string line = "S O L I T A I R E";
  cairo_text_extents(cr, line.c_str(), &ext);
  cairo_move_to(cr, cx - (ext.width / 2 + ext.x_bearing), H * 0.96);
  cairo_set_source_rgb(cr, 0.96, 0.80, 0.42);
  cairo_show_text(cr, line.c_str());
  return canvas.ToBitmap();
}

void LogoArt::Register(platform::App& app) {
  platform::App* appPointer = &app;
  // Each picture can paint itself again, so a window holds it only as its texture.
  auto sprite = [](std::string_view name, std::function<platform::Bitmap()> paint) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = std::string(name);
    s->bitmap = std::make_shared<const platform::Bitmap>(paint());
    s->repaint = std::move(paint);
    return std::shared_ptr<const platform::Sprite>(std::move(s));
  };
  app.GetResources().RegisterLoader<platform::Sprite>(std::string(BACKGROUND_SPRITE), [appPointer, sprite] {
    const platform::Screen& screen = appPointer->GetScreen();
    const int w = screen.Width(), h = screen.Height();
    return sprite(BACKGROUND_SPRITE, [w, h] { return Background(w, h); });
  });
  app.GetResources().RegisterLoader<platform::Sprite>(std::string(LOGO_SPRITE), [appPointer, sprite] {
    const platform::Screen& screen = appPointer->GetScreen();
    const int side = static_cast<int>(std::min(screen.Width(), screen.Height()) * 0.6f);
    return sprite(LOGO_SPRITE, [side] { return Logo(side); });
  });
}

// The resources keep what a loader made for good; registering the loaders anew drops it.
void LogoArt::Release(platform::App& app) { Register(app); }

}  // namespace solitaire
