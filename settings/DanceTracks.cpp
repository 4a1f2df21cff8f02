#include "settings/DanceTracks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

namespace solitaire {

namespace {

using platform::Vec2;
using Poly = std::vector<Vec2>;

constexpr double PI = std::numbers::pi;
constexpr double DEG = PI / 180.0;
constexpr int CIRCLE_POINTS = 64;  // smooth enough for the largest circles at full screen

Vec2 P(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// Reverses a polygon that winds clockwise, keeping its first point first.
Poly Ccw(Poly p) {
  if (DanceTracks::SignedArea2(p) < 0) std::reverse(p.begin() + 1, p.end());
  return p;
}

Poly Transform(const Poly& p, const std::function<Vec2(Vec2)>& f) {
  Poly out;
  out.reserve(p.size());
  for (Vec2 v : p) out.push_back(f(v));
  return out;
}

Poly Rotate(const Poly& p, Vec2 centre, double degrees) {
  const double c = std::cos(degrees * DEG), s = std::sin(degrees * DEG);
  return Transform(p, [&](Vec2 v) {
    const double x = v.x - centre.x, y = v.y - centre.y;
    return P(centre.x + x * c - y * s, centre.y + x * s + y * c);
  });
}

Poly MirrorX(const Poly& p) {
  return Ccw(Transform(p, [](Vec2 v) { return P(1.0 - v.x, v.y); }));
}

// Moves every point a fraction of the way towards the polygon's centre of points.
Poly Shrink(const Poly& p, double fraction) {
  Vec2 c;
  for (Vec2 v : p) c += v;
  c = c / static_cast<float>(p.size());
  return Transform(p, [&](Vec2 v) { return P(v.x + (c.x - v.x) * fraction, v.y + (c.y - v.y) * fraction); });
}

// An ellipse starting at the given angle (degrees, 90 = top), counter-clockwise.
Poly Ellipse(double cx, double cy, double rx, double ry, double tilt = 0, double startDegrees = 90,
             int n = CIRCLE_POINTS) {
  Poly p;
  for (int i = 0; i < n; ++i) {
    const double a = (startDegrees + 360.0 * i / n) * DEG;
    p.push_back(P(cx + rx * std::cos(a), cy + ry * std::sin(a)));
  }
  return tilt != 0 ? Rotate(p, P(cx, cy), tilt) : p;
}

Poly Circle(double cx, double cy, double r, int n = CIRCLE_POINTS) { return Ellipse(cx, cy, r, r, 0, 90, n); }

// A star with `points` tips of radius `outer` and notches of radius `inner`; the first tip at
// `startDegrees` (90 = pointing up).
Poly Star(double cx, double cy, double outer, double inner, int points, double startDegrees = 90) {
  Poly p;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = (startDegrees + 180.0 * i / points) * DEG;
    const double r = i % 2 == 0 ? outer : inner;
    p.push_back(P(cx + r * std::cos(a), cy + r * std::sin(a)));
  }
  return p;
}

Poly Rectangle(double x0, double y0, double x1, double y1) { return {P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)}; }

// An arrow with its tip at (tipX, tipY) pointing in `degrees` (0 = right): a head and a shaft.
Poly Arrow(double tipX, double tipY, double degrees, double length, double shaftHalf, double headLength,
           double headHalf) {
  // Drawn pointing right with the tip at the origin, then turned into place. The first point is the tip.
  const Poly local = {P(0, 0),
                      P(-headLength, headHalf),
                      P(-headLength, shaftHalf),
                      P(-length, shaftHalf),
                      P(-length, -shaftHalf),
                      P(-headLength, -shaftHalf),
                      P(-headLength, -headHalf)};
  const Poly turned = Rotate(local, P(0, 0), degrees);
  return Ccw(Transform(turned, [&](Vec2 v) { return P(v.x + tipX, v.y + tipY); }));
}

// A rounded bar (two half circles joined by straight sides) from a to b, starting at a's end.
Poly Capsule(Vec2 a, Vec2 b, double radius, int capPoints = 12) {
  const double angle = std::atan2(b.y - a.y, b.x - a.x);
  Poly p;
  for (int i = 0; i <= capPoints; ++i) {  // round end at b: from the right side across to the left
    const double t = angle - PI / 2 + PI * i / capPoints;
    p.push_back(P(b.x + radius * std::cos(t), b.y + radius * std::sin(t)));
  }
  for (int i = 0; i <= capPoints; ++i) {  // round end at a
    const double t = angle + PI / 2 + PI * i / capPoints;
    p.push_back(P(a.x + radius * std::cos(t), a.y + radius * std::sin(t)));
  }
  // Start at the tip of a's end, so the cards gather there.
  std::rotate(p.begin(), p.begin() + capPoints + 1 + capPoints / 2, p.end());
  return Ccw(p);
}

// A pointed oval (two circular arcs) from a to b, bulging `halfWidth` at its middle.
Poly Lens(Vec2 a, Vec2 b, double halfWidth, int arcPoints = 24) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double half = std::sqrt(dx * dx + dy * dy) / 2;
  const double radius = (half * half + halfWidth * halfWidth) / (2 * halfWidth);
  const double nx = -dy / (2 * half), ny = dx / (2 * half);  // unit normal
  const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  Poly p;
  for (int side : {-1, 1}) {
    // The arc bulging to `side` has its centre on the other side of the chord.
    const double cx = mx - side * nx * (radius - halfWidth), cy = my - side * ny * (radius - halfWidth);
    const Vec2 from = side < 0 ? a : b, to = side < 0 ? b : a;
    const double a0 = std::atan2(from.y - cy, from.x - cx);
    double a1 = std::atan2(to.y - cy, to.x - cx);
    double sweep = a1 - a0;
    while (sweep > PI) sweep -= 2 * PI;
    while (sweep < -PI) sweep += 2 * PI;
    for (int i = 0; i < arcPoints; ++i) {
      const double t = a0 + sweep * i / arcPoints;
      p.push_back(P(cx + radius * std::cos(t), cy + radius * std::sin(t)));
    }
  }
  return Ccw(p);
}

// The outline of a vertical bar (centre x, half width, from y0 to y1) with horizontal crossbars
// {centre y, half height, half length}, given bottom to top and not overlapping.
struct Crossbar {
  double y, halfHeight, halfLength;
};
Poly BarredCross(double cx, double halfWidth, double y0, double y1, const std::vector<Crossbar>& bars) {
  Poly right = {P(cx - halfWidth, y0), P(cx + halfWidth, y0)};
  for (const Crossbar& b : bars) {
    right.push_back(P(cx + halfWidth, b.y - b.halfHeight));
    right.push_back(P(cx + b.halfLength, b.y - b.halfHeight));
    right.push_back(P(cx + b.halfLength, b.y + b.halfHeight));
    right.push_back(P(cx + halfWidth, b.y + b.halfHeight));
  }
  right.push_back(P(cx + halfWidth, y1));
  right.push_back(P(cx - halfWidth, y1));
  for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
    right.push_back(P(cx - halfWidth, it->y + it->halfHeight));
    right.push_back(P(cx - it->halfLength, it->y + it->halfHeight));
    right.push_back(P(cx - it->halfLength, it->y - it->halfHeight));
    right.push_back(P(cx - halfWidth, it->y - it->halfHeight));
  }
  return Ccw(right);
}

// A plus sign of arm half-length `arm` and half-thickness `half`.
Poly Plus(double cx, double cy, double arm, double half) {
  return BarredCross(cx, half, cy - arm, cy + arm, {{cy, half, arm}});
}

// One arm of a Maltese cross pointing in `degrees`: narrow at the centre, widening outwards, with a
// V notch in its outer edge.
Poly MalteseArm(Vec2 centre, double degrees, double inner, double innerHalf, double outer, double outerHalf,
                double notch) {
  const Poly local = {P(inner, -innerHalf), P(outer, -outerHalf), P(outer - notch, 0), P(outer, outerHalf),
                      P(inner, innerHalf)};
  const Poly turned = Rotate(local, P(0, 0), degrees);
  return Ccw(Transform(turned, [&](Vec2 v) { return P(v.x + centre.x, v.y + centre.y); }));
}

// A heart of the given width centred on (cx, cy), starting at the dip between its lobes.
Poly Heart(double cx, double cy, double width, int n = 96) {
  const double s = width / 32.0;  // the classic curve spans x −16..16 and y −17..12
  Poly p;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * PI * i / n;
    const double x = 16 * std::pow(std::sin(t), 3);
    const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    p.push_back(P(cx + s * x, cy + s * (y + 2.5)));
  }
  return Ccw(p);
}

constexpr double SPIRAL_INNER = 0.14;  // radius where the two arms of a spiral meet, of the outer radius

// Two interleaved spiral arms, each the other turned half a turn, joined across the centre and closed
// by an outer half turn: a path that winds in along one arm and back out along the other.
Poly RoundDoubleSpiral(double cx, double cy, double rx, double ry, double turns) {
  constexpr int PER_TURN = 48;
  const int n = static_cast<int>(std::lround(turns * PER_TURN));
  const double drop = (1.0 - SPIRAL_INNER) / turns;  // radius lost per turn
  auto at = [&](double angle, double r) { return P(cx + rx * r * std::cos(angle), cy + ry * r * std::sin(angle)); };
  Poly p;
  for (int i = 0; i <= n; ++i) {  // in along the first arm, from the top
    const double theta = 2 * PI * turns * i / n;
    p.push_back(at(PI / 2 + theta, 1.0 - theta / (2 * PI) * drop));
  }
  for (int i = n; i >= 0; --i) {  // out along the second
    const double theta = 2 * PI * turns * i / n;
    p.push_back(at(PI / 2 + theta + PI, 1.0 - theta / (2 * PI) * drop));
  }
  for (int k = 1; k < PER_TURN / 2; ++k) p.push_back(at(PI / 2 + PI + PI * k / (PER_TURN / 2), 1.0));
  return Ccw(p);
}

// The same path with straight runs and right-angled turns, as in a maze. `quarters` is the number of
// quarter turns of each arm; the outer closing run lies just outside both arms.
Poly SquareDoubleSpiral(double cx, double cy, double rx, double ry, int quarters) {
  const double step = (1.0 - SPIRAL_INNER) / quarters;  // radius lost per quarter turn
  const double outer = 1.0 + step / 2;
  const double sx = rx / outer, sy = ry / outer;  // the closing run just fits the half extents
  static constexpr int SIGN_X[] = {1, -1, -1, 1}, SIGN_Y[] = {1, 1, -1, -1};  // corners TR, TL, BL, BR
  Poly arm;
  double x = 1, y = 1;
  arm.push_back(P(x, y));
  for (int k = 0; k < quarters; ++k) {
    // Runs alternate: along the top or bottom (x changes), then down or up a side (y changes).
    (k % 2 == 0 ? x : y) = 1.0 - (k + 1) * step;
    arm.push_back(P(SIGN_X[(k + 1) % 4] * x, SIGN_Y[(k + 1) % 4] * y));
  }
  // The arms meet in an S through the middle, keeping every turn a right angle.
  const Vec2 end = arm.back();
  const bool lastRunAcross = (quarters - 1) % 2 == 0;
  const Vec2 bend = lastRunAcross ? P(end.x, 0) : P(0, end.y);
  arm.push_back(bend);
  Poly p;
  for (Vec2 v : arm) p.push_back(P(cx + sx * v.x, cy + sy * v.y));  // in along the first arm
  for (auto it = arm.rbegin(); it != arm.rend(); ++it) p.push_back(P(cx - sx * it->x, cy - sy * it->y));  // out
  p.push_back(P(cx - sx, cy - sy * outer));  // round the outside of the second arm's first run
  p.push_back(P(cx + sx * outer, cy - sy * outer));
  p.push_back(P(cx + sx * outer, cy + sy));
  return Ccw(p);
}

}  // namespace

namespace {

// Water jets rising from one point and arcing over to fall on both sides, above a shallow basin: a
// fan of petals, the side ones bending outwards and down as they go, then the bowl under them.
Poly Fountain() {
  struct Jet {
    double degrees, length, halfWidth, droop;  // direction from straight up (+ to the right)
  };
  const Jet jets[] = {{46, 0.36, 8, 62}, {20, 0.5, 6, 48}, {0, 0.62, 4.5, 0}, {-20, 0.5, 6, -48}, {-46, 0.36, 8, -62}};
  const Vec2 base = P(0.5, 0.3);
  constexpr int PETAL_POINTS = 32;
  Poly p;
  for (const Jet& jet : jets) {  // right to left, each petal from its right edge to its left
    for (int i = 0; i < PETAL_POINTS; ++i) {
      const double u = -1.0 + 2.0 * i / PETAL_POINTS;  // −1 .. 1 across the petal
      const double r = jet.length * std::cos(PI / 2 * u);
      const double along = r / jet.length;
      const double a = (jet.degrees - u * jet.halfWidth + jet.droop * along * along) * DEG;
      p.push_back(P(base.x + r * std::sin(a), base.y + r * std::cos(a)));
    }
  }
  // The basin: along its rim to the left, round its bowl and back along the rim to the jets' foot.
  constexpr int BOWL_POINTS = 24;
  p.push_back(base);
  p.push_back(P(base.x - 0.22, base.y));
  for (int i = 1; i < BOWL_POINTS; ++i) {
    const double a = PI + PI * i / BOWL_POINTS;
    p.push_back(P(base.x + 0.22 * std::cos(a), base.y + 0.17 * std::sin(a)));
  }
  p.push_back(P(base.x + 0.22, base.y));
  return Ccw(p);
}

// A mountain ridge over a flat foot (y = foot), given left to right.
Poly Ridge(double foot, const Poly& ridge) {
  Poly p = {P(ridge.front().x, foot), P(ridge.back().x, foot)};
  for (auto it = ridge.rbegin(); it != ridge.rend(); ++it) {
    if (std::find(p.begin(), p.begin() + 2, *it) == p.begin() + 2) p.push_back(*it);  // the feet once only
  }
  return Ccw(p);
}

// A rising chart: a zigzag line from bottom left to top right over its own axis.
Poly RisingChart() {
  return Ccw({P(0.1, 0.14), P(0.9, 0.14), P(0.9, 0.86), P(0.74, 0.6), P(0.62, 0.68), P(0.46, 0.4), P(0.34, 0.5),
              P(0.1, 0.24)});
}

// A curled side petal of the lily, from its root by the centre out to its drooping tip.
Poly LilyPetal(Vec2 root, Vec2 outerControl, Vec2 innerControl, Vec2 tip) {
  constexpr int N = 28;
  auto bezier = [](Vec2 a, Vec2 c, Vec2 b, double t) {
    const double u = 1 - t;
    return P(u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y);
  };
  Poly p;
  for (int i = 0; i < N; ++i) p.push_back(bezier(root, outerControl, tip, static_cast<double>(i) / N));
  for (int i = 0; i < N; ++i) p.push_back(bezier(tip, innerControl, root, static_cast<double>(i) / N));
  return Ccw(p);
}

// The lily's tall middle petal: a pointed drop from its foot up to its tip.
Poly LilyCentre() {
  constexpr int N = 30;
  const double foot = 0.36, top = 0.92;
  Poly right, left;
  for (int i = 0; i <= N; ++i) {
    const double t = static_cast<double>(i) / N;
    const double w = 0.13 * std::pow(std::sin(PI * std::pow(t, 0.75)), 0.9) * (1 - 0.15 * t);
    const double y = foot + (top - foot) * t;
    right.push_back(P(0.5 + w, y));
    left.push_back(P(0.5 - w, y));
  }
  Poly p = right;  // up the right side, down the left
  for (int i = N - 1; i >= 1; --i) p.push_back(left[static_cast<std::size_t>(i)]);
  return Ccw(p);
}

std::map<std::string_view, Poly> BuildShapes() {
  std::map<std::string_view, Poly> s;
  const Vec2 mid = P(0.5, 0.5);

  // Two triangles on one centre: together a six-pointed star.
  s["TriangleUp"] = Ccw({P(0.5, 0.94), P(0.12, 0.28), P(0.88, 0.28)});
  s["TriangleDown"] = Ccw({P(0.5, 0.06), P(0.88, 0.72), P(0.12, 0.72)});

  // A circle between two arrows pointing away from it.
  s["LeftArrow"] = Arrow(0.04, 0.5, 180, 0.3, 0.05, 0.15, 0.16);
  s["RightArrow"] = Arrow(0.96, 0.5, 0, 0.3, 0.05, 0.15, 0.16);
  s["CenterCircl"] = Circle(0.5, 0.5, 0.15);

  // The edge of the area and three frames nested inwards.
  s["Perimetre"] = Rectangle(0.08, 0.08, 0.92, 0.92);
  s["Perimetre2"] = Rectangle(0.17, 0.17, 0.83, 0.83);
  s["Perimetre3"] = Rectangle(0.26, 0.26, 0.74, 0.74);
  s["Perimetre4"] = Rectangle(0.35, 0.35, 0.65, 0.65);
  s["Star"] = Star(0.5, 0.52, 0.38, 0.38 * 0.382, 5);

  // The frame cut along its diagonals into halves, each drawn a little inside its own corner.
  const Vec2 bl = P(0.08, 0.08), br = P(0.92, 0.08), tr = P(0.92, 0.92), tl = P(0.08, 0.92);
  s["PerTraingles1"] = Ccw(Shrink({bl, br, tl}, 0.08));
  s["PerTraingles2"] = Ccw(Shrink({tr, tl, br}, 0.08));
  s["PerTraingles3"] = Ccw(Shrink({br, tr, bl}, 0.08));
  s["PerTraingles4"] = Ccw(Shrink({tl, bl, tr}, 0.08));

  // Triangles of a zigzag chart: up, down, and the same two mirrored.
  s["ScheduleTraingles1"] = Ccw({P(0.35, 0.8), P(0.08, 0.2), P(0.62, 0.2)});
  s["ScheduleTraingles2"] = Ccw({P(0.65, 0.2), P(0.92, 0.8), P(0.38, 0.8)});
  s["ScheduleTraingles3"] = Ccw({P(0.35, 0.2), P(0.62, 0.8), P(0.08, 0.8)});
  s["ScheduleTraingles4"] = Ccw({P(0.65, 0.8), P(0.38, 0.2), P(0.92, 0.2)});

  // A chart going up, and its mirror image going down.
  s["ScheduleUp"] = RisingChart();
  s["ScheduleDown"] = MirrorX(RisingChart());

  // A ring with an arrow leaving it up and to the right, another down and to the left.
  s["OECDCircl"] = Circle(0.5, 0.5, 0.2);
  s["OECDArrow1"] = Arrow(0.92, 0.92, 45, 0.36, 0.035, 0.11, 0.09);
  s["OECDArrow2"] = Arrow(0.08, 0.08, 225, 0.36, 0.035, 0.11, 0.09);

  // Thin loops along the two middle lines.
  s["VerLine"] = Capsule(P(0.5, 0.9), P(0.5, 0.1), 0.025);
  s["HorLine"] = Capsule(P(0.1, 0.5), P(0.9, 0.5), 0.025);

  // A mountain range standing on the bottom, and the same range hanging from the top, turned over.
  const Poly range = Ridge(0.08, {P(0.06, 0.08), P(0.2, 0.32), P(0.28, 0.24), P(0.44, 0.47), P(0.54, 0.34),
                                  P(0.68, 0.43), P(0.8, 0.27), P(0.94, 0.08)});
  s["MountUp"] = range;
  s["MountDown"] = Rotate(range, mid, 180);

  s["Fountain"] = Fountain();

  // The four arms of a Maltese cross, up, right, down, left; the big one turned to the diagonals.
  for (int i = 0; i < 4; ++i) {
    static constexpr std::string_view small[] = {"MalteseCross1", "MalteseCross2", "MalteseCross3", "MalteseCross4"};
    static constexpr std::string_view big[] = {"BigMalCross1", "BigMalCross2", "BigMalCross3", "BigMalCross4"};
    s[small[i]] = MalteseArm(mid, 90 - 90 * i, 0.045, 0.02, 0.36, 0.17, 0.08);
    s[big[i]] = MalteseArm(mid, 45 - 90 * i, 0.05, 0.022, 0.43, 0.18, 0.1);
  }

  // A globe: its outline, a meridian and the equator.
  s["CirclVerHor1"] = Circle(0.5, 0.5, 0.4);
  s["CirclVer2"] = Ellipse(0.5, 0.5, 0.14, 0.4);
  s["CirclHor3"] = Ellipse(0.5, 0.5, 0.4, 0.14, 0, 0);

  // A lily: two petals curling outwards and down, a tall middle petal, and the band tying them.
  const Poly leftPetal = LilyPetal(P(0.45, 0.44), P(0.06, 0.9), P(0.3, 0.56), P(0.09, 0.3));
  s["LiliyaLeft1"] = leftPetal;
  s["LiliyaRight2"] = MirrorX(leftPetal);
  s["LiliyaCentr3"] = LilyCentre();
  s["LiliyaHor4"] = Capsule(P(0.29, 0.38), P(0.71, 0.38), 0.045);

  // A sun: a disc and eight rays, the first pointing up, then clockwise.
  s["CirclLines1"] = Circle(0.5, 0.5, 0.16);
  for (int i = 0; i < 8; ++i) {
    static constexpr std::string_view rays[] = {"CirclLines2", "CirclLines3", "CirclLines4", "CirclLines5",
                                                "CirclLines6", "CirclLines7", "CirclLines8", "CirclLines9"};
    const double a = (90 - 45 * i) * DEG;
    s[rays[i]] = Capsule(P(0.5 + 0.23 * std::cos(a), 0.5 + 0.23 * std::sin(a)),
                         P(0.5 + 0.42 * std::cos(a), 0.5 + 0.42 * std::sin(a)), 0.022);
  }

  // An atom: three orbits a third of a turn apart round a small nucleus.
  s["Atom1"] = Ellipse(0.5, 0.5, 0.42, 0.13, 90, 0);
  s["Atom2"] = Ellipse(0.5, 0.5, 0.42, 0.13, 210, 0);
  s["Atom3"] = Ellipse(0.5, 0.5, 0.42, 0.13, 330, 0);
  s["Atom4"] = Circle(0.5, 0.5, 0.08, 32);

  // A triquetra: a ring woven through three pointed leaves.
  s["Triquctrum1"] = Circle(0.5, 0.47, 0.22);
  for (int i = 0; i < 3; ++i) {
    static constexpr std::string_view leaves[] = {"Triquctrum2", "Triquctrum3", "Triquctrum4"};
    const double a = (90 + 120 * i) * DEG;
    const Vec2 inner = P(0.5 - 0.08 * std::cos(a), 0.47 - 0.08 * std::sin(a));
    const Vec2 outer = P(0.5 + 0.42 * std::cos(a), 0.47 + 0.42 * std::sin(a));
    s[leaves[i]] = Lens(outer, inner, 0.12);
  }

  // A double spiral: in along one arm, out along the other.
  s["Circulation"] = RoundDoubleSpiral(0.5, 0.5, 0.42, 0.42, 1.5);

  // Four squares, one to a quarter: top left, top right, bottom left, bottom right.
  s["FourSquare1"] = Rectangle(0.1, 0.54, 0.46, 0.9);
  s["FourSquare2"] = Rectangle(0.54, 0.54, 0.9, 0.9);
  s["FourSquare3"] = Rectangle(0.1, 0.1, 0.46, 0.46);
  s["FourSquare4"] = Rectangle(0.54, 0.1, 0.9, 0.46);

  // Four-pointed stars nested like a compass rose: big upright, middle on the diagonals, small upright.
  s["QuadroStar1"] = Star(0.5, 0.5, 0.42, 0.12, 4);
  s["QuadroStar2"] = Star(0.5, 0.5, 0.3, 0.09, 4, 45);
  s["QuadroStar3"] = Star(0.5, 0.5, 0.16, 0.05, 4);

  // Two square double spirals side by side: a maze.
  const Poly maze = SquareDoubleSpiral(0.28, 0.5, 0.2, 0.42, 7);
  s["Labirint1"] = maze;
  s["Labirint2"] = MirrorX(maze);

  // Six-pointed stars: a big one and a small one turned a twelfth of a turn.
  s["Magendovid1"] = Star(0.5, 0.5, 0.42, 0.42 / std::sqrt(3.0), 6);
  s["Magendovid2"] = Star(0.5, 0.5, 0.2, 0.2 / std::sqrt(3.0), 6, 0);

  // A big heart with a small one inside.
  s["Hurt1"] = Heart(0.5, 0.5, 0.84);
  s["Hurt2"] = Heart(0.5, 0.52, 0.4);

  // A mountain and the snow on its summit.
  s["Peak1"] =
      Ridge(0.1, {P(0.06, 0.1), P(0.28, 0.44), P(0.37, 0.38), P(0.5, 0.88), P(0.62, 0.56), P(0.7, 0.62), P(0.94, 0.1)});
  s["Peak2"] =
      Ccw({P(0.5, 0.84), P(0.45, 0.66), P(0.47, 0.7), P(0.49, 0.63), P(0.52, 0.69), P(0.545, 0.62), P(0.575, 0.64)});

  // A cross in the middle and three small ones round it: top, bottom left, bottom right.
  s["Cross1"] = Plus(0.5, 0.5, 0.18, 0.06);
  s["Cross2"] = Plus(0.5, 0.82, 0.12, 0.045);
  s["Cross3"] = Plus(0.23, 0.23, 0.16, 0.05);
  s["Cross4"] = Plus(0.77, 0.23, 0.16, 0.05);

  // A cross of three bars: short at the top, long in the middle, medium low down.
  s["ThreeCross"] = BarredCross(0.5, 0.04, 0.08, 0.92, {{0.3, 0.035, 0.2}, {0.6, 0.045, 0.32}, {0.78, 0.035, 0.14}});
  return s;
}

}  // namespace

DanceTracks::DanceTracks() {
  std::map<std::string_view, Poly> shapes = BuildShapes();
  tracks_.reserve(NAMES.size());
  for (std::string_view name : NAMES) {
    auto it = shapes.find(name);
    tracks_.push_back({std::string(name), it != shapes.end() ? std::move(it->second) : Poly{}});
  }
}

const DanceTrack& DanceTracks::At(int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("dance track index " + std::to_string(index));
  return tracks_[static_cast<std::size_t>(index)];
}

const DanceTrack* DanceTracks::Find(std::string_view name) const {
  const int index = IndexOf(name);
  return index >= 0 ? &tracks_[static_cast<std::size_t>(index)] : nullptr;
}

int DanceTracks::IndexOf(std::string_view name) {
  const auto it = std::find(NAMES.begin(), NAMES.end(), name);
  return it != NAMES.end() ? static_cast<int>(it - NAMES.begin()) : -1;
}

double DanceTracks::SignedArea2(const std::vector<platform::Vec2>& points) {
  double sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

}  // namespace solitaire
