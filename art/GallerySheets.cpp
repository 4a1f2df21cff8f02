/*
 * Lays out pictures from an art catalogue on coloured pages and saves them as PNG files. A page
 * writer first works out its cell and page sizes, because a Sheet's canvas keeps the size it was
 * built with, then draws through the Sheet and returns the result of Save. The drawing methods
 * share one cairo context and add to the page in call order, so later pictures cover earlier ones.
 * A picture missing inside a page leaves a gap or a red note there and does not stop the page, so
 * a true result means the file was written, not that it is complete.
 */
#include "art/GallerySheets.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "art/ArtGenerator.h"
#include "art/ArtNames.h"
#include "art/FaceComposer.h"
#include "platform/art/ArtFonts.h"
#include "platform/art/ArtPaint.h"
#include "platform/art/CairoCanvas.h"

namespace solitaire::art {

using namespace platform;
using namespace platform::art;

namespace {

// A page to lay pictures on.
class Sheet {
 public:
  Sheet(int w, int h, std::uint32_t ground) : canvas_(w, h) {
    SetHex(canvas_.Cr(), ground);
    cairo_paint(canvas_.Cr());
  }
  // Const although the context can be drawn on, which lets the const drawing methods work and lets
  // a page writer put its own clip around a Sheet call.
  cairo_t* Cr() const { return canvas_.Cr(); }

  // Draws a bitmap with its top-left corner at x, y, scaled (smoothly) by `scale`.
  void Draw(const Bitmap& bitmap, double x, double y, double scale = 1.0) const {
    if (bitmap.Empty()) return;
    cairo_t* cr = Cr();
    cairo_surface_t* surface = SurfaceFromBitmap(bitmap);
    cairo_save(cr);
    // The move comes before the scaling, so x and y stay in page pixels and only the picture
    // shrinks: at scale 0.3 a picture 1000 wide covers 300 pixels from x.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, 0, 0);
    // The filter belongs to the source pattern, and setting a surface as source makes a new
    // pattern, so this has to follow the line above.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    // The restore has already dropped the context's use of the surface as its source; this gives
    // up the reference held here.
    cairo_surface_destroy(surface);
  }
  // Draws a named picture; returns its size (0 × 0 when missing).
  std::pair<int, int> Draw(const ArtCatalogue& c, std::string_view name, double x, double y, double scale = 1.0) const {
    SpriteRef s = c.Find(name);
    const std::shared_ptr<const Bitmap> pixels = s ? Pixels(*s) : nullptr;
    if (!pixels) {
      // A label's y is the text's baseline, so 14 is added to bring the 12-unit text below the top
      // edge of the empty place.
      Label("missing " + std::string(name), x, y + 14, 12, 0xFF4040);
      return {0, 0};
    }
    Draw(*pixels, x, y, scale);
    // The size is that of the bitmap, not multiplied by scale. Callers that place things by it
    // draw at scale 1, where the two agree.
    return {pixels->width, pixels->height};
  }
  // Draws a nine-slice picture stretched to w × h, corners unscaled.
  void DrawSliced(const ArtCatalogue& c, std::string_view name, double x, double y, double w, double h) const {
    SpriteRef s = c.Find(name);
    const std::shared_ptr<const Bitmap> pixels = s ? Pixels(*s) : nullptr;
    if (!pixels) {
      Label("missing " + std::string(name), x, y + 14, 12, 0xFF4040);
      return;
    }
    const Bitmap& b = *pixels;
    cairo_surface_t* surface = SurfaceFromBitmap(b);
    // Four cut lines on each axis make three strips, in the picture (sx, sy) and on the page (dx,
    // dy). A picture 60 wide with slices of 20, drawn 200 wide at x = 0, is cut at 0, 20, 40, 60
    // and lands at 0, 20, 180, 200: the ends keep a factor of 1 and the middle is stretched by 160
    // / 20 = 8.
    const double sx[4] = {0, double(s->sliceLeft), double(b.width - s->sliceRight), double(b.width)};
    const double sy[4] = {0, double(s->sliceTop), double(b.height - s->sliceBottom), double(b.height)};
    const double dx[4] = {x, x + s->sliceLeft, x + w - s->sliceRight, x + w};
    const double dy[4] = {y, y + s->sliceTop, y + h - s->sliceBottom, y + h};
    cairo_t* cr = Cr();
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        const double sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
        const double dw = dx[i + 1] - dx[i], dh = dy[j + 1] - dy[j];
        // A slice of zero leaves an empty strip, and a target smaller than its two borders gives a
        // negative middle. Skipping both also keeps the scale below from dividing by zero.
        if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
        cairo_save(cr);
        cairo_rectangle(cr, dx[i], dy[j], dw, dh);
        // The source is the whole picture, so without the clip each of the cells would paint over
        // its neighbours.
        cairo_clip(cr);
        cairo_translate(cr, dx[i], dy[j]);
        cairo_scale(cr, dw / sw, dh / sh);
        // The offset is in picture pixels, as the scale is already set; it brings the cell's own
        // corner of the picture to the cell's corner on the page.
        cairo_set_source_surface(cr, surface, -sx[i], -sy[j]);
        // Past the picture's border the edge pixels are repeated, so a stretched outer edge does
        // not blend into transparency.
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_restore(cr);
      }
    }
    cairo_surface_destroy(surface);
  }
  // x is the left end of the text and y its baseline. Font and colour are set on each call, so
  // nothing depends on what was drawn before.
  void Label(const std::string& text, double x, double y, double size, std::uint32_t color = 0xFFFFFF) const {
    ArtFonts::Use(Cr(), ArtFont::SansBold, size);
    SetHex(Cr(), color);
    cairo_move_to(Cr(), x, y);
    cairo_show_text(Cr(), text.c_str());
  }
  bool Save(const std::filesystem::path& file) const {
    // Pending drawing must reach the surface before its pixels are read for the file.
    cairo_surface_flush(canvas_.Surface());
    return cairo_surface_write_to_png(canvas_.Surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
  }

 private:
  CairoCanvas canvas_;
};

// The pixels of a picture (painted again if a window gave them back).
std::shared_ptr<const Bitmap> Find(const ArtCatalogue& c, std::string_view name) {
  SpriteRef s = c.Find(name);
  // Null both for an unknown name and for a picture without pixels, so callers test the result
  // before using its size.
  return s ? Pixels(*s) : nullptr;
}

}  // namespace

bool GallerySheets::WriteFaces(const ArtCatalogue& catalogue, int set, const std::filesystem::path& file) {
  // The sign is tested first, since a negative number cast to size_t would become a huge one. A
  // bad set writes no file.
  if (set < 0 || std::size_t(set) >= catalogue.FaceSets().size()) return false;
  const CardFaceSet& g = catalogue.FaceSets()[std::size_t(set)];
  // The gap follows the card but never drops below 8: a card 145 wide gets 18, one 40 wide gets 8
  // rather than 5.
  const int cw = g.cardWidth, ch = g.cardHeight, gap = std::max(8, cw / 8);
  const std::shared_ptr<const Bitmap> preview = Find(catalogue, g.preview);
  const int previewW = preview ? preview->width : 0;
  // The 60 is the title strip above the first row. Without a preview its width counts as 0 and the
  // page ends after the thirteenth column.
  const int w = gap + 13 * (cw + gap) + previewW + gap, h = 60 + 4 * (ch + gap) + gap;
  Sheet sheet(w, h, 0x1F5C36);
  sheet.Label("face set " + std::to_string(set) + ": " + g.nameGroup + "  (cards " + std::to_string(cw) + "x" +
                  std::to_string(ch) + ")",
              gap, 38, 26);
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 0; rank < 13; ++rank) {
      const Bitmap face = FaceComposer::Compose(catalogue, set, suit, rank);
      const double x = gap + rank * (cw + gap), y = 60 + suit * (ch + gap);
      // A face that could not be composed is marked in its cell, and the remaining cards are still
      // drawn.
      if (face.Empty()) {
        sheet.Label("?", x + cw / 2.0, y + ch / 2.0, 30, 0xFF4040);
        continue;
      }
      sheet.Draw(face, x, y);
    }
  }
  if (preview) sheet.Draw(*preview, gap + 13 * (cw + gap), 60);
  return sheet.Save(file);
}

bool GallerySheets::WriteBacks(const ArtCatalogue& catalogue, const std::filesystem::path& file) {
  const int cw = catalogue.Size().cardWidth, ch = catalogue.Size().cardHeight, gap = std::max(10, cw / 5);
  // The second row holds seven pictures, so the page is at least seven columns wide even with
  // fewer backs.
  const int columns = std::max(catalogue.BackCount(), 7);
  // A row is a card, a gap and 30 for its label. With cards 150 x 200 the gap is 30, so the three
  // rows start at 60, 320 and 580.
  const int w = gap + columns * (cw + gap), h = 60 + 3 * (ch + gap + 30) + gap;
  Sheet sheet(w, h, 0x1F5C36);
  sheet.Label("card backs", gap, 38, 26);
  for (int i = 0; i < catalogue.BackCount(); ++i) {
    sheet.Draw(catalogue, ArtNames::Back(i), gap + i * (cw + gap), 60);
    sheet.Label(std::to_string(i), gap + i * (cw + gap), 60 + ch + 22, 16);
  }
  double y = 60 + ch + gap + 30;
  const std::string holders[] = {std::string(ArtNames::kHolderEmpty), ArtNames::FoundationHolder(-1),
                                 ArtNames::FoundationHolder(0),       ArtNames::FoundationHolder(1),
                                 ArtNames::FoundationHolder(2),       ArtNames::FoundationHolder(3),
                                 std::string(ArtNames::kStockRefresh)};
  // The 7 has to match the length of holders and the smallest column count above.
  for (int i = 0; i < 7; ++i) {
    sheet.Draw(catalogue, holders[i], gap + i * (cw + gap), y);
    sheet.Label(holders[i], gap + i * (cw + gap), y + ch + 22, 12);
  }
  y += ch + gap + 30;
  sheet.Draw(catalogue, ArtNames::kStockLock, gap, y);
  sheet.Label("stock/lock", gap, y + ch + 22, 12);
  // Shadow and highlight around a face, as the table would draw them.
  const Bitmap face = FaceComposer::Compose(catalogue, ArtGenerator::kDefaultFaceSet, 1, 0);
  for (int i = 0; i < 2; ++i) {
    const std::string_view name = i == 0 ? ArtNames::kCardShadow : ArtNames::kCardHighlight;
    SpriteRef s = catalogue.Find(name);
    // Half a card further right than the column grid, which leaves room for the margins of the
    // shadow and highlight beside the lock picture.
    const double x = gap + (i + 1) * (cw + gap) + cw / 2.0, yy = y;
    if (s && s->bitmap) {
      // A slice covers the part outside the card plus the card's rounded corner, so taking the
      // radius off leaves the overhang. With a slice of 20 and a radius of 8 the overhang is 12,
      // and a card 150 wide gets a picture 174 wide starting 12 to its left.
      const int mx = s->sliceLeft - int(CardRadius(cw)), my = s->sliceTop - int(CardRadius(cw));
      // Drawn before the face, which then covers the middle. The shadow alone is moved down by 4%
      // of the card height, 8 pixels for a card 200 high.
      sheet.DrawSliced(catalogue, name, x - mx, yy - my + (i == 0 ? ch * 0.04 : 0), cw + 2 * mx, ch + 2 * my);
    }
    sheet.Draw(face, x, yy);
    sheet.Label(std::string(name), x, yy + ch + 22, 12);
  }
  return sheet.Save(file);
}

bool GallerySheets::WriteBackgrounds(const ArtCatalogue& catalogue, bool portrait, const std::filesystem::path& file) {
  const int n = catalogue.BackgroundCount();
  const std::shared_ptr<const Bitmap> first = Find(catalogue, ArtNames::Background(portrait, 0));
  // The first background sets the cell size for all of them, so nothing can be laid out without
  // it. A count of zero must also stop here, because portrait pages divide by it below.
  if (!first || n == 0) return false;
  const double scale = portrait ? 0.3 : 0.25;
  const int cellW = int(first->width * scale), cellH = int(first->height * scale), gap = 24;
  const int perRow = portrait ? n : 3;
  // Rounds up: 7 landscape pictures at 3 per row give (7 + 2) / 3 = 3 rows, while portrait pages
  // come out as one row.
  const int rows = (n + perRow - 1) / perRow;
  const std::shared_ptr<const Bitmap> preview = Find(catalogue, ArtNames::BackgroundPreview(0));
  const int previewH = preview ? preview->height : 0;
  const int w = gap + perRow * (cellW + gap), h = 60 + rows * (cellH + gap + 24) + previewH + gap * 2;
  Sheet sheet(w, h, 0x2A2A2E);
  sheet.Label(std::string("backgrounds, ") + (portrait ? "portrait" : "landscape") + " (" +
                  std::to_string(first->width) + "x" + std::to_string(first->height) + ", shown at " +
                  std::to_string(int(scale * 100)) + "%)",
              gap, 38, 24);
  for (int i = 0; i < n; ++i) {
    // The remainder is the column and the whole-number quotient the row, so with 3 per row picture
    // 4 lands in column 1 of row 1.
    const double x = gap + (i % perRow) * (cellW + gap), y = 60 + (i / perRow) * (cellH + gap + 24);
    sheet.Draw(catalogue, ArtNames::Background(portrait, i), x, y, scale);
    sheet.Label(std::to_string(i), x, y + cellH + 20, 16);
  }
  const double py = 60 + rows * (cellH + gap + 24);
  // The first preview's width sets the spacing, so without it the whole row is left out.
  for (int i = 0; i < n && preview; ++i)
    sheet.Draw(catalogue, ArtNames::BackgroundPreview(i), gap + i * (preview->width + gap), py);
  return sheet.Save(file);
}

bool GallerySheets::WriteInterface(const ArtCatalogue& catalogue, const std::filesystem::path& file) {
  const double u = catalogue.Size().uiScale;
  const int w = int(1500 * u), h = int(2050 * u);
  Sheet sheet(w, h, 0x1F5C36);
  // Positions, sizes and fonts below are in design units on a 1500 x 2050 page; at a uiScale of
  // 0.5 the page is 750 x 1025 pixels.
  auto U = [u](double v) { return v * u; };
  sheet.Label("interface", U(30), U(50), U(32));
  // Buttons, normal and pressed, stretched to a wide and a narrow size.
  for (int c = 0; c < 3; ++c) {
    for (int pressed = 0; pressed < 2; ++pressed) {
      const double x = U(30 + pressed * 420), y = U(90 + c * 130);
      sheet.DrawSliced(catalogue, ArtNames::Button(c, pressed), x, y, U(380), U(100));
      sheet.Label(ArtNames::Button(c, pressed), x + U(20), y + U(60), U(26));
    }
    sheet.DrawSliced(catalogue, ArtNames::Button(c), U(880), U(90 + c * 130), U(200), U(100));
  }
  // Window with header, rows and a cup; the menu and a toast beside it.
  sheet.DrawSliced(catalogue, ArtNames::kPanelWindow, U(30), U(500), U(640), U(520));
  sheet.DrawSliced(catalogue, ArtNames::kPanelHeader, U(30), U(500), U(640), U(110));
  sheet.Label("RESULT", U(260), U(570), U(36));
  for (int i = 0; i < 3; ++i) {
    sheet.DrawSliced(catalogue, ArtNames::kPanelRow, U(70), U(640 + i * 100), U(560), U(84));
    sheet.Draw(catalogue, ArtNames::kMarkCup, U(90), U(650 + i * 100));
    sheet.Label(i == 0   ? "Score: 1250"
                : i == 1 ? "Time: 03:15"
                         : "Moves: 112",
                U(170), U(695 + i * 100), U(30), 0x333333);
  }
  sheet.DrawSliced(catalogue, ArtNames::Button(1), U(200), U(935), U(300), U(70));
  sheet.DrawSliced(catalogue, ArtNames::kPanelMenu, U(720), U(500), U(420), U(360));
  const char* entries[] = {"Daily Challenge", "Random Shuffle", "Winning Deal", "Restart This Game", "Stats"};
  for (int i = 0; i < 5; ++i) sheet.Label(entries[i], U(760), U(560 + i * 64), U(28));
  sheet.DrawSliced(catalogue, ArtNames::kPanelToast, U(720), U(890), U(420), U(90));
  sheet.Label("No hints available", U(770), U(945), U(28));
  sheet.DrawSliced(catalogue, ArtNames::kPanelBar, U(30), U(1050), U(1440), U(150));
  const std::string_view icons[] = {ArtNames::kIconNewGame,      ArtNames::kIconHint,     ArtNames::kIconUndo,
                                    ArtNames::kIconSolution,     ArtNames::kIconOptions,  ArtNames::kIconBack,
                                    ArtNames::kIconAutoComplete, ArtNames::kIconPause,    ArtNames::kIconPlay,
                                    ArtNames::kIconSpeed2,       ArtNames::kIconSpeed3,   ArtNames::kIconClose,
                                    ArtNames::kIconStats,        ArtNames::kIconCalendar, ArtNames::kIconHelp,
                                    ArtNames::kIconPrev,         ArtNames::kIconNext};
  // Nine icons go in the first row and eight in the second; number 9 starts again at the left. The
  // 17 has to match the array.
  for (int i = 0; i < 17; ++i) sheet.Draw(catalogue, icons[i], U(45 + (i % 9) * 150), U(i < 9 ? 1075 : 1225));
  // Switches, radio marks, check and selection marks, thumbnail frame, bars.
  double y = U(1360);
  for (int on = 0; on < 2; ++on) {
    const double x = U(30 + on * 200);
    // The track's returned size places the knob: with a track 100 wide and a knob 40 wide, the
    // "on" knob starts 60 in and the "off" one at the left end.
    const auto [bw, bh] = sheet.Draw(catalogue, on ? ArtNames::kSwitchOn : ArtNames::kSwitchOff, x, y);
    const std::shared_ptr<const Bitmap> knob = Find(catalogue, ArtNames::kSwitchKnob);
    if (knob) {
      const double kx = on ? x + bw - knob->width : x;
      sheet.Draw(*knob, kx, y + (bh - knob->height) / 2.0);
    }
  }
  sheet.Draw(catalogue, ArtNames::kRadioOn, U(430), y);
  sheet.Draw(catalogue, ArtNames::kRadioOff, U(510), y);
  sheet.Draw(catalogue, ArtNames::kMarkCheck, U(590), y);
  sheet.DrawSliced(catalogue, ArtNames::kPanelThumbnail, U(700), y, U(150), U(200));
  sheet.DrawSliced(catalogue, ArtNames::kPanelThumbnail, U(880), y, U(150), U(200));
  // Laid over the second thumbnail frame at the same size, so the plain and the selected frame can
  // be compared.
  sheet.DrawSliced(catalogue, ArtNames::kMarkSelected, U(880), y, U(150), U(200));
  sheet.DrawSliced(catalogue, ArtNames::kBarBack, U(30), y + U(120), U(600), U(40));
  SpriteRef fill = catalogue.Find(ArtNames::kBarFill);
  if (fill && fill->bitmap) {
    cairo_save(sheet.Cr());
    // The bar is drawn at full length and cut off at 60%, 360 of its 600 units, so its left end
    // keeps its shape instead of being squeezed. DrawSliced's own clips only narrow this one
    // further.
    cairo_rectangle(sheet.Cr(), U(30), y + U(120), U(600) * 0.6, U(40));
    cairo_clip(sheet.Cr());
    sheet.DrawSliced(catalogue, ArtNames::kBarFill, U(30), y + U(120), U(600), U(40));
    // Ends the clip; otherwise the rest of the page would show only inside the bar.
    cairo_restore(sheet.Cr());
  }
  sheet.Draw(catalogue, ArtNames::kPixelWhite, U(660), y + U(130));
  // Medals, calendar cells with the halo, particles and salute signs.
  y = U(1600);
  for (int m = 0; m < 4; ++m) sheet.Draw(catalogue, ArtNames::Medal(m), U(30 + m * 190), y);
  double x = U(800);
  for (int i = 0; i < 3; ++i) {
    const std::string_view cell = i == 1 ? ArtNames::kCalendarCellComplete : ArtNames::kCalendarCell;
    const auto [cw, chh] = sheet.Draw(catalogue, cell, x + U(i * 140), y + U(20));
    // The width is 0 when the cell picture is missing, and then no day number is written.
    if (cw > 0) {
      cairo_save(sheet.Cr());
      ArtFonts::Use(sheet.Cr(), ArtFont::SansBold, U(40));
      if (i != 1) {
        SetHex(sheet.Cr(), i == 0 ? 0xFFFFFF : 0x000000);
        cairo_move_to(sheet.Cr(), x + U(i * 140) + cw * 0.3, y + U(20) + chh * 0.66);
        cairo_show_text(sheet.Cr(), i == 0 ? "14" : "15");
      }
      cairo_restore(sheet.Cr());
    }
    if (i == 0) {
      const std::shared_ptr<const Bitmap> halo = Find(catalogue, ArtNames::kCalendarHalo);
      if (halo) {
        // Centred on the first cell and drawn after its number. A halo larger than the cell gives
        // a negative offset: 140 over 100 starts 20 to the left.
        sheet.Draw(*halo, x + (cw - halo->width) / 2.0, y + U(20) + (chh - halo->height) / 2.0);
      }
    }
  }
  y = U(1860);
  for (int s = 0; s < 4; ++s) sheet.Draw(catalogue, ArtNames::Salute(s), U(30 + s * 90), y);
  sheet.Draw(catalogue, ArtNames::kParticleStar, U(400), y);
  sheet.Draw(catalogue, ArtNames::kParticleSpark, U(480), y);
  for (int s = 0; s < ArtGenerator::kFaceSetCount; ++s)
    sheet.Draw(catalogue, ArtNames::FacePreview(s), U(600 + s * 420), U(1740), 0.8);
  return sheet.Save(file);
}

}  // namespace solitaire::art
