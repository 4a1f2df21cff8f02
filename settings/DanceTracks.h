/*
 * Holds a table of closed polygons that can be reached by position or by name. The constructor
 * fills one vector of tracks, and the public members read it afterwards without changing it.
 * Count, At and All work on that vector by position, while Find goes from a name to a track. NAMES
 * and IndexOf are static, so code can turn a name into a record index without building any points.
 * The index is the link between the two halves: position i in NAMES and position i in the built
 * vector have to mean the same track.
 */
#pragma once
// The dance tracks of the win celebration: every named track of the animation settings, in their
// order, each a closed polygon in normalised coordinates of the dance area. A point (x, y) stands for
// x × width, y × height from the area's bottom-left corner (y grows upwards); the last point joins
// back to the first. Every track winds counter-clockwise, so cards on every track turn the same way.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"

namespace solitaire {

// A plain value that owns its name and points, so a copy duplicates the whole polygon. The closing
// edge is implied: a triangle needs three points, not a fourth that repeats the first. Code that
// walks the edges has to wrap from the last point to index 0.
struct DanceTrack {
  // Lookups depend on the exact spelling, odd forms such as "CenterCircl" or "PerTraingles1"
  // included. Correcting a spelling in one place only would separate the name from the code that
  // asks for it.
  std::string name;                    // ""     the track's field name ("Star", "Hurt1" …)
  // The order of the points is part of the data, because it sets the direction of travel. For
  // example, (0,0), (1,0), (1,1), (0,1) has a doubled signed area of 2 and runs counter-clockwise;
  // the same points reversed give -2. Scaling by a positive width and height keeps that sign, even
  // when the two differ: in a 400 by 200 area, (0.5, 0.25) becomes (200, 50). Flipping y for a
  // coordinate system that grows downwards reverses the sign.
  std::vector<platform::Vec2> points;  // empty  the closed polygon, normalised to the dance area
};

// Each instance carries its own full set of polygons, and copying one copies every point, so share
// it by const reference. Assigning to an instance replaces its tracks, so references taken from it
// earlier must not be used afterwards.
class DanceTracks {
 public:
  // Sets the size of NAMES. The compiler rejects more names than this, but accepts fewer and fills
  // the remaining slots with empty views, so change the number together with the list. Record
  // indices run from 0 for "TriangleUp" through 6 for "Star" to 80 for "ThreeCross".
  static constexpr int TRACK_COUNT = 81;
  // The field names in record order.
  static constexpr std::array<std::string_view, TRACK_COUNT> NAMES = {"TriangleUp",
                                                                      "TriangleDown",
                                                                      "LeftArrow",
                                                                      "RightArrow",
                                                                      "CenterCircl",
                                                                      "Perimetre",
                                                                      "Star",
                                                                      "Perimetre2",
                                                                      "Perimetre3",
                                                                      "Perimetre4",
                                                                      "PerTraingles1",
                                                                      "PerTraingles2",
                                                                      "PerTraingles3",
                                                                      "PerTraingles4",
                                                                      "ScheduleTraingles1",
                                                                      "ScheduleTraingles2",
                                                                      "ScheduleTraingles3",
                                                                      "ScheduleTraingles4",
                                                                      "ScheduleUp",
                                                                      "ScheduleDown",
                                                                      "OECDCircl",
                                                                      "OECDArrow1",
                                                                      "OECDArrow2",
                                                                      "VerLine",
                                                                      "HorLine",
                                                                      "MountUp",
                                                                      "MountDown",
                                                                      "Fountain",
                                                                      "MalteseCross1",
                                                                      "MalteseCross2",
                                                                      "MalteseCross3",
                                                                      "MalteseCross4",
                                                                      "BigMalCross1",
                                                                      "BigMalCross2",
                                                                      "BigMalCross3",
                                                                      "BigMalCross4",
                                                                      "CirclVerHor1",
                                                                      "CirclVer2",
                                                                      "CirclHor3",
                                                                      "LiliyaLeft1",
                                                                      "LiliyaRight2",
                                                                      "LiliyaCentr3",
                                                                      "LiliyaHor4",
                                                                      "CirclLines1",
                                                                      "CirclLines2",
                                                                      "CirclLines3",
                                                                      "CirclLines4",
                                                                      "CirclLines5",
                                                                      "CirclLines6",
                                                                      "CirclLines7",
                                                                      "CirclLines8",
                                                                      "CirclLines9",
                                                                      "Atom1",
                                                                      "Atom2",
                                                                      "Atom3",
                                                                      "Atom4",
                                                                      "Triquctrum1",
                                                                      "Triquctrum2",
                                                                      "Triquctrum3",
                                                                      "Triquctrum4",
                                                                      "Circulation",
                                                                      "FourSquare1",
                                                                      "FourSquare2",
                                                                      "FourSquare3",
                                                                      "FourSquare4",
                                                                      "QuadroStar1",
                                                                      "QuadroStar2",
                                                                      "QuadroStar3",
                                                                      "Labirint1",
                                                                      "Labirint2",
                                                                      "Magendovid1",
                                                                      "Magendovid2",
                                                                      "Hurt1",
                                                                      "Hurt2",
                                                                      "Peak1",
                                                                      "Peak2",
                                                                      "Cross1",
                                                                      "Cross2",
                                                                      "Cross3",
                                                                      "Cross4",
                                                                      "ThreeCross"};

  // Builds every track (a few thousand points; cheap enough to build once per record load).
  DanceTracks();

  // Takes the number from the built vector rather than from TRACK_COUNT, so a loop bounded by it
  // stays within the tracks that exist. The cast gives an int to match the index type of At; with
  // 81 tracks the last valid index is 80.
  int Count() const { return static_cast<int>(tracks_.size()); }
  // The track at a record index; throws std::out_of_range outside 0 .. Count() − 1.
  const DanceTrack& At(int index) const;
  // The track of that name, or null when no track has it.
  const DanceTrack* Find(std::string_view name) const;
  // The record index of a name, or −1.
  static int IndexOf(std::string_view name);
  // Hands out the vector itself, not a copy, in record order. The reference is valid only while
  // this object lives, so keep the DanceTracks in a named variable rather than calling this on a
  // temporary and storing the result.
  const std::vector<DanceTrack>& All() const { return tracks_; }

  // Twice the signed area of a closed polygon: positive when it winds counter-clockwise (y up).
  static double SignedArea2(const std::vector<platform::Vec2>& points);

 private:
  // The position in this vector is the record index, so inserting, removing or sorting entries
  // would make the indices from IndexOf point at other tracks.
  std::vector<DanceTrack> tracks_;
};

}  // namespace solitaire
