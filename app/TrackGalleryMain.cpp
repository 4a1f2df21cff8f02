// track-gallery OUTDIR: draws every dance track as a labelled panel (dance-tracks.png) and every dance
// figure with its 52 cards at one moment of the circling (dance-figures.png), for looking at them.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/DanceTracks.h"

namespace {

using platform::Vec2;
using solitaire::DanceTrack;
using solitaire::DanceTracks;

// The figures of the celebration: per track its name, cards and seconds per turn.
struct FigureTrack {
  // The key for DanceTracks::Find; a name it does not know is left out of the picture and of the
  // card count.
  const char* name;
  // Cards on this track, spread evenly over its length.
  int cards;
  // Time for one full turn, used as a divisor, so it must not be 0.
  double seconds;
};
// The row index is the figure number printed under its panel. The card counts in each row add up
// to 52, the whole deck, as in 19 + 14 + 11 + 8; keep that when changing a row, since the printed
// total is only the sum of these.
const std::vector<std::vector<FigureTrack>> FIGURES = {
    {{"Star", 52, 5}},
    {{"LeftArrow", 13, 2}, {"RightArrow", 13, 2}, {"CenterCircl", 26, 4}},
    {{"Perimetre", 52, 12}},
    {{"TriangleUp", 26, 7}, {"TriangleDown", 26, 12}},
    {{"Star", 30, 5}, {"Perimetre", 22, 12}},
    {{"Perimetre", 19, 6}, {"Perimetre2", 14, 10}, {"Perimetre3", 11, 8}, {"Perimetre4", 8, 12}},
    {{"PerTraingles1", 26, 6}, {"PerTraingles2", 26, 6}},
    {{"PerTraingles1", 13, 6}, {"PerTraingles2", 13, 6}, {"PerTraingles3", 13, 6}, {"PerTraingles4", 13, 6}},
    {{"ScheduleTraingles1", 26, 12}, {"ScheduleTraingles2", 26, 12}},
    {{"ScheduleTraingles1", 13, 12},
     {"ScheduleTraingles2", 13, 12},
     {"ScheduleTraingles3", 13, 12},
     {"ScheduleTraingles4", 13, 12}},
    {{"ScheduleUp", 26, 9}, {"ScheduleDown", 26, 9}},
    {{"OECDCircl", 26, 12}, {"OECDArrow1", 13, 8}, {"OECDArrow2", 13, 8}},
    {{"VerLine", 26, 8}, {"HorLine", 26, 8}},
    {{"MountUp", 26, 10}, {"MountDown", 26, 10}},
    {{"Fountain", 52, 8}},
    {{"MalteseCross1", 13, 6}, {"MalteseCross2", 13, 6}, {"MalteseCross3", 13, 6}, {"MalteseCross4", 13, 6}},
    {{"BigMalCross1", 13, 4}, {"BigMalCross2", 13, 4}, {"BigMalCross3", 13, 4}, {"BigMalCross4", 13, 4}},
    {{"CirclVerHor1", 26, 6}, {"CirclVer2", 13, 12}, {"CirclHor3", 13, 12}},
    {{"LiliyaLeft1", 13, 6}, {"LiliyaRight2", 13, 6}, {"LiliyaCentr3", 16, 6}, {"LiliyaHor4", 10, 4}},
    {{"CirclLines1", 12, 8},
     {"CirclLines2", 5, 4},
     {"CirclLines3", 5, 4},
     {"CirclLines4", 5, 4},
     {"CirclLines5", 5, 4},
     {"CirclLines6", 5, 4},
     {"CirclLines7", 5, 4},
     {"CirclLines8", 5, 4},
     {"CirclLines9", 5, 4}},
    {{"Atom1", 13, 8}, {"Atom2", 13, 8}, {"Atom3", 13, 8}, {"Atom4", 13, 8}},
    {{"Triquctrum1", 25, 9}, {"Triquctrum2", 9, 10}, {"Triquctrum3", 9, 10}, {"Triquctrum4", 9, 10}},
    {{"Circulation", 52, 26}},
    {{"FourSquare1", 13, 8}, {"FourSquare2", 13, 8}, {"FourSquare3", 13, 8}, {"FourSquare4", 13, 8}},
    {{"QuadroStar1", 26, 10}, {"QuadroStar2", 13, 10}, {"QuadroStar3", 13, 10}},
    {{"Labirint1", 26, 13}, {"Labirint2", 26, 13}},
    {{"Magendovid1", 26, 9}, {"Magendovid2", 26, 9}},
    {{"Hurt1", 26, 13}, {"Hurt2", 26, 13}},
    {{"Peak1", 39, 6}, {"Peak2", 13, 10}},
    {{"Cross1", 13, 8}, {"Cross2", 13, 6}, {"Cross3", 13, 6}, {"Cross4", 13, 6}},
    {{"ThreeCross", 52, 12}},
};

// One colour per track within a figure, taken by position. The longest figure has nine tracks, as
// many as there are colours, so none repeats inside a panel. The tracks picture uses the second
// entry throughout.
const double COLOURS[][3] = {{0.85, 0.2, 0.2},   {0.15, 0.45, 0.85}, {0.1, 0.6, 0.3},
                             {0.75, 0.45, 0.05}, {0.55, 0.25, 0.7},  {0.1, 0.6, 0.65},
                             {0.7, 0.2, 0.5},    {0.4, 0.4, 0.4},    {0.5, 0.5, 0.1}};

// The point at fraction f of a track's length, walking its segments from the first point.
Vec2 PointAt(const std::vector<Vec2>& p, double f) {
  // The index wraps, so the segment from the last point back to the first counts as part of the
  // length. Example: a unit square has length 4, and f = 0.3 gives d = 1.2. The first side covers
  // 0 to 1, so the point lies 0.2 along the second.
  double total = 0;
  for (std::size_t i = 0; i < p.size(); ++i) total += platform::Distance(p[i], p[(i + 1) % p.size()]);
  const double d = f * total;
  double before = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    const double len = platform::Distance(a, b);
    // Segments of no length are passed over, which keeps the division below from being by zero.
    if (before + len >= d && len > 0) {
      const double t = std::clamp((d - before) / len, 0.0, 1.0);
      return a + (b - a) * static_cast<float>(t);
    }
    before += len;
  }
  // Reached when the track has no points or no length, or when f is above 1.
  return {};
}

// The y given is the text's baseline, not its top, so callers add room for the letters' height.
void Label(cairo_t* cr, double x, double y, const std::string& text, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

// Maps a normalised point into a panel (y flipped: the area's y grows upwards).
struct Panel {
  double x, y, w, h;
  double X(double nx) const { return x + nx * w; }
  // Image rows count downwards, so the height is turned round: with y = 12 and h = 384, ny = 0.25
  // lands on 12 + 0.75 * 384 = 300.
  double Y(double ny) const { return y + (1.0 - ny) * h; }
};

void Frame(cairo_t* cr, const Panel& panel) {
  cairo_set_source_rgb(cr, 0.93, 0.96, 0.93);
  cairo_rectangle(cr, panel.x, panel.y, panel.w, panel.h);
  // Filling with preserve keeps the rectangle as the current path, so the stroke below can draw
  // its border.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.6, 0.7, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Outline(cairo_t* cr, const Panel& panel, const std::vector<Vec2>& p, const double* rgb, double width) {
  if (p.empty()) return;
  cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, panel.X(p[0].x), panel.Y(p[0].y));
  for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, panel.X(p[i].x), panel.Y(p[i].y));
  // Closing the path draws the last segment back to the first point, the same loop that PointAt
  // measures.
  cairo_close_path(cr);
  cairo_stroke(cr);
}

bool DrawTracks(const DanceTracks& tracks, const std::filesystem::path& file) {
  constexpr int COLUMNS = 9, SIDE = 230, LABEL = 30, GAP = 10;
  // Rounds up, so a last row that is not full still gets its space: 10 tracks give (10 + 8) / 9 =
  // 2 rows.
  const int rows = (tracks.Count() + COLUMNS - 1) / COLUMNS;
  const int width = GAP + COLUMNS * (SIDE + GAP), height = GAP + rows * (SIDE + LABEL + GAP);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int i = 0; i < tracks.Count(); ++i) {
    const DanceTrack& track = tracks.At(i);
    // Track 10 is in column 1 of row 1, so its panel starts at x = 10 + 240 = 250 and y = 10 + 270
    // = 280. Adding 0.0 makes the sums doubles, as braces do not allow narrowing a run-time int.
    const Panel panel{GAP + (i % COLUMNS) * (SIDE + GAP) + 0.0, GAP + (i / COLUMNS) * (SIDE + LABEL + GAP) + 0.0, SIDE,
                      SIDE};
    Frame(cr, panel);
    Outline(cr, panel, track.points, COLOURS[1], 2);
    if (!track.points.empty()) {
      // The first point (where the cards gather) and a mark a little way along, showing the direction.
      const Vec2 start = track.points[0], ahead = PointAt(track.points, 0.03);
      cairo_set_source_rgb(cr, 0.1, 0.65, 0.2);
      cairo_arc(cr, panel.X(start.x), panel.Y(start.y), 5, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0.9, 0.5, 0.0);
      cairo_arc(cr, panel.X(ahead.x), panel.Y(ahead.y), 3.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    Label(cr, panel.x + 2, panel.y + SIDE + 19,
          std::to_string(i) + " " + track.name + " (" + std::to_string(track.points.size()) + ")", 13);
  }
  cairo_destroy(cr);
  // Cairo keeps the first error on the surface, so a failure in creating it also comes out here as
  // a failed write.
  const bool ok = cairo_surface_write_to_png(surface, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

bool DrawFigures(const DanceTracks& tracks, const std::filesystem::path& file) {
  // Portrait panels of a phone's proportions; the cards at a phone's dance-card size.
  constexpr int COLUMNS = 8, W = 216, H = 384, LABEL = 44, GAP = 12;
  // Both are fractions of the panel. The factor W / H makes up for its being taller than wide, so
  // the card is 1.4 times as tall as wide in pixels: 21.6 by 30.24.
  constexpr double CARD_W = 0.1, CARD_H = CARD_W * 1.4 * W / H;
  const int count = static_cast<int>(FIGURES.size());
  const int rows = (count + COLUMNS - 1) / COLUMNS;
  const int width = GAP + COLUMNS * (W + GAP), height = GAP + rows * (H + LABEL + GAP);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (int f = 0; f < count; ++f) {
    const Panel panel{GAP + (f % COLUMNS) * (W + GAP) + 0.0, GAP + (f / COLUMNS) * (H + LABEL + GAP) + 0.0, W, H};
    Frame(cr, panel);
    std::string names;
    int cards = 0;
    for (std::size_t t = 0; t < FIGURES[f].size(); ++t) {
      const FigureTrack& ft = FIGURES[f][t];
      const DanceTrack* track = tracks.Find(ft.name);
      if (track == nullptr) continue;
      const double* rgb = COLOURS[t % std::size(COLOURS)];
      Outline(cr, panel, track->points, rgb, 1);
      // 7 s into the circling: every card is on its track, 1/n of the length apart.
      const double u = std::fmod(7.0 / ft.seconds, 1.0);
      for (int j = 0; j < ft.cards; ++j) {
        // The cast keeps the division from being done in whole numbers, which would put every card
        // at u. With u = 0.4 and 52 cards, card 40 is at 0.4 + 0.769 = 1.169, which wraps to
        // 0.169.
        const Vec2 c = PointAt(track->points, std::fmod(u + static_cast<double>(j) / ft.cards, 1.0));
        // The track point is the card's centre, while cairo takes the top left corner, hence half
        // a card is taken off each way. Later cards cover earlier ones.
        cairo_rectangle(cr, panel.X(c.x) - CARD_W * W / 2, panel.Y(c.y) - CARD_H * H / 2, CARD_W * W, CARD_H * H);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      cards += ft.cards;
      names += (t > 0 ? " " : "") + std::string(ft.name);
    }
    Label(cr, panel.x + 2, panel.y + H + 16, "Figure " + std::to_string(f) + " (" + std::to_string(cards) + " cards)",
          13);
    // The names are cut to 34 characters to limit the line's width; nine long names would run on
    // into the next panels. The CirclLines figure keeps two full names and the start of the third.
    Label(cr, panel.x + 2, panel.y + H + 33, names.substr(0, 34), 10);
  }
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(surface, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

// Exits with 0 when both pictures are written, 1 when one cannot be written and 2 for a wrong
// number of arguments.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: track-gallery OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  // The error is not looked at here: if the folder cannot be made, writing the first picture fails
  // and is reported below.
  std::filesystem::create_directories(dir, error);
  const solitaire::DanceTracks tracks;
  // The second picture is not attempted when the first fails.
  const bool ok = DrawTracks(tracks, dir / "dance-tracks.png") && DrawFigures(tracks, dir / "dance-figures.png");
  cairo_debug_reset_static_data();  // leave nothing behind for leak checkers
  // Comes after cairo's own reset, because cairo's font caches can still hold fontconfig objects
  // until then. Both need all drawing to be finished, and the two functions above have destroyed
  // their surfaces by now.
  FcFini();
  if (!ok) {
    std::fprintf(stderr, "track-gallery: cannot write into %s\n", dir.string().c_str());
    return 1;
  }
  std::printf("%s\n%s\n", (dir / "dance-tracks.png").string().c_str(), (dir / "dance-figures.png").string().c_str());
  return 0;
}
