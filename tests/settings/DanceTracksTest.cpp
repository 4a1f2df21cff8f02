// The authored dance tracks: all of them, in record order, each a usable closed polygon inside the
// dance area, winding the same way, and shaped so that the cards on it can be told apart.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "settings/DanceTracks.h"

namespace solitaire {
namespace {

using platform::Vec2;

double Length(const std::vector<Vec2>& p) {
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) sum += platform::Distance(p[i], p[(i + 1) % p.size()]);
  return sum;
}

// True when two segments cross at a point inside both (touching at ends does not count).
bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  auto side = [](Vec2 p, Vec2 q, Vec2 r) {
    return static_cast<double>(q.x - p.x) * (r.y - p.y) - static_cast<double>(q.y - p.y) * (r.x - p.x);
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  constexpr double EPS = 1e-9;
  return ((d1 > EPS && d2 < -EPS) || (d1 < -EPS && d2 > EPS)) && ((d3 > EPS && d4 < -EPS) || (d3 < -EPS && d4 > EPS));
}

TEST(DanceTracks, AllTracksInRecordOrder) {
  // The record's field order, written out: the lists of numbered names expanded.
  const std::string expected =
      "TriangleUp TriangleDown LeftArrow RightArrow CenterCircl Perimetre Star Perimetre2 Perimetre3 Perimetre4 "
      "PerTraingles1 PerTraingles2 PerTraingles3 PerTraingles4 ScheduleTraingles1 ScheduleTraingles2 "
      "ScheduleTraingles3 ScheduleTraingles4 ScheduleUp ScheduleDown OECDCircl OECDArrow1 OECDArrow2 VerLine "
      "HorLine MountUp MountDown Fountain MalteseCross1 MalteseCross2 MalteseCross3 MalteseCross4 BigMalCross1 "
      "BigMalCross2 BigMalCross3 BigMalCross4 CirclVerHor1 CirclVer2 CirclHor3 LiliyaLeft1 LiliyaRight2 "
      "LiliyaCentr3 LiliyaHor4 CirclLines1 CirclLines2 CirclLines3 CirclLines4 CirclLines5 CirclLines6 "
      "CirclLines7 CirclLines8 CirclLines9 Atom1 Atom2 Atom3 Atom4 Triquctrum1 Triquctrum2 Triquctrum3 "
      "Triquctrum4 Circulation FourSquare1 FourSquare2 FourSquare3 FourSquare4 QuadroStar1 QuadroStar2 "
      "QuadroStar3 Labirint1 Labirint2 Magendovid1 Magendovid2 Hurt1 Hurt2 Peak1 Peak2 Cross1 Cross2 Cross3 "
      "Cross4 ThreeCross";
  const DanceTracks tracks;
  std::string names;
  std::set<std::string> unique;
  for (const DanceTrack& track : tracks.All()) {
    names += (names.empty() ? "" : " ") + track.name;
    unique.insert(track.name);
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(tracks.Count(), DanceTracks::TRACK_COUNT);
  EXPECT_EQ(unique.size(), tracks.All().size());
}

TEST(DanceTracks, LookupByNameAndIndex) {
  const DanceTracks tracks;
  struct Case {
    const char* name;
    int index;
  };
  for (const Case c : {Case{"TriangleUp", 0}, Case{"Star", 6}, Case{"Fountain", 27}, Case{"Hurt2", 73},
                       Case{"ThreeCross", 80}, Case{"Triangle", -1}, Case{"star", -1}, Case{"", -1}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DanceTracks::IndexOf(c.name), c.index);
    const DanceTrack* found = tracks.Find(c.name);
    if (c.index < 0) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found, &tracks.At(c.index));
      EXPECT_EQ(found->name, c.name);
    }
  }
  EXPECT_THROW(tracks.At(-1), std::out_of_range);
  EXPECT_THROW(tracks.At(tracks.Count()), std::out_of_range);
}

TEST(DanceTracks, EveryTrackIsAClosedPolygonInsideTheArea) {
  const DanceTracks tracks;
  for (const DanceTrack& track : tracks.All()) {
    SCOPED_TRACE(track.name);
    const auto& p = track.points;
    ASSERT_GE(p.size(), 3u);
    for (Vec2 v : p) {
      EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) << v.x << ", " << v.y;
    }
    // Closed by joining the last point to the first, so no point repeats its neighbour (a zero-length
    // segment, which includes a closing point written out twice).
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_GT(platform::Distance(p[i], p[(i + 1) % p.size()]), 1e-4) << i;
    // Long enough for the cards to spread out, and winding counter-clockwise like every other track.
    EXPECT_GT(Length(p), 0.3);
    EXPECT_GT(DanceTracks::SignedArea2(p), 0.0);
  }
}

TEST(DanceTracks, SegmentsNeverCrossOneAnother) {
  // Cards following a track that crosses itself would run into each other at the crossing.
  const DanceTracks tracks;
  for (const DanceTrack& track : tracks.All()) {
    SCOPED_TRACE(track.name);
    const auto& p = track.points;
    const std::size_t n = p.size();
    int crossings = 0;
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 2; j < n; ++j) {
        if (i == 0 && j == n - 1) continue;  // neighbours through the closing segment
        if (Cross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) ++crossings;
      }
    }
    EXPECT_EQ(crossings, 0);
  }
}

TEST(DanceTracks, ShapesLookLikeTheirNames) {
  const DanceTracks tracks;
  auto bounds = [&](const char* name) {
    float x0 = 1, y0 = 1, x1 = 0, y1 = 0;
    for (Vec2 v : tracks.Find(name)->points) {
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    return std::array<float, 4>{x0, y0, x1, y1};
  };
  // Stars have their tips at one radius: five tips for the star, six for the six-pointed stars.
  struct Tips {
    const char* name;
    std::size_t corners;
  };
  for (const Tips t : {Tips{"Star", 10}, Tips{"Magendovid1", 12}, Tips{"Magendovid2", 12}, Tips{"QuadroStar1", 8},
                       Tips{"TriangleUp", 3}, Tips{"Perimetre", 4}}) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(tracks.Find(t.name)->points.size(), t.corners);
  }
  // The frames nest inwards, each strictly inside the one before.
  const char* frames[] = {"Perimetre", "Perimetre2", "Perimetre3", "Perimetre4"};
  for (int i = 1; i < 4; ++i) {
    SCOPED_TRACE(frames[i]);
    const auto outer = bounds(frames[i - 1]), inner = bounds(frames[i]);
    EXPECT_GT(inner[0], outer[0]);
    EXPECT_GT(inner[1], outer[1]);
    EXPECT_LT(inner[2], outer[2]);
    EXPECT_LT(inner[3], outer[3]);
  }
  // The triangles point the way their names say: the apex is the highest or lowest point.
  EXPECT_EQ(bounds("TriangleUp")[3], tracks.Find("TriangleUp")->points[0].y);
  EXPECT_EQ(bounds("TriangleDown")[1], tracks.Find("TriangleDown")->points[0].y);
  // The arrows point away from each other, the small heart sits inside the big one.
  EXPECT_LT(bounds("LeftArrow")[0], 0.1f);
  EXPECT_GT(bounds("RightArrow")[2], 0.9f);
  const auto big = bounds("Hurt1"), small = bounds("Hurt2");
  EXPECT_TRUE(small[0] > big[0] && small[1] > big[1] && small[2] < big[2] && small[3] < big[3]);
  // Circles are smooth: many points, all at one distance from the centre.
  for (const char* circle : {"CenterCircl", "OECDCircl", "CirclVerHor1", "CirclLines1", "Triquctrum1"}) {
    SCOPED_TRACE(circle);
    const auto& p = tracks.Find(circle)->points;
    EXPECT_GE(p.size(), 48u);
    const auto b = bounds(circle);
    const Vec2 centre{(b[0] + b[2]) / 2, (b[1] + b[3]) / 2};
    const float r = platform::Distance(p[0], centre);
    for (Vec2 v : p) EXPECT_NEAR(platform::Distance(v, centre), r, 1e-4);
  }
}

}  // namespace
}  // namespace solitaire
