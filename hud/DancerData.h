#pragma once
// One dance figure: its closed tracks (points normalised to the dance area), how many cards run on
// each and how long one turn takes; finds the point at any fraction of a track's length and keeps
// each track's time into its current turn.

#include <vector>

#include "platform/core/Geometry.h"

namespace solitaire {

class DancerData {
 public:
  using Track = std::vector<platform::Vec2>;

  // Tracks are used in the order they were added.
  void Add(Track track, int cardCount, float circleTime);
  // Measures every track and resets the turn times. False when some track has length 0, no cards
  // or no turn time; a figure without tracks is valid.
  bool Init();

  int Count() const { return static_cast<int>(track_.size()); }
  int CardCount(int i) const { return cardCount_[i]; }
  float CircleTime(int i) const { return circleTime_[i]; }
  float TrackLength(int i) const { return trackLength_[i]; }
  const std::vector<float>& TrackDeltaNode(int i) const { return trackDeltaNode_[i]; }
  const Track& TrackPoints(int i) const { return track_[i]; }
  // The first card of track i (the cards of the tracks before it come first).
  int FirstCard(int i) const;
  int TotalCards() const;

  // The point at fraction u (0..1) of track i's length, walking from point 0; (0, 0) when no
  // segment reaches that far (u beyond the end by rounding).
  platform::Vec2 CalculatePosition(int i, float u) const;
  // The points of the track's n cards at fractions u + j/n (1 subtracted past the end), j = 0..n-1.
  std::vector<platform::Vec2> GetTrackPivots(int i, float u) const;
  static std::vector<platform::Vec2> RevertPivots(std::vector<platform::Vec2> points);
  // Advances track i's turn; past a whole turn it wraps and the track counts as looped.
  void AddTimeToCircle(int i, float seconds);
  // The share of the current turn passed, 0..1.
  float NormalizeCircleTime(int i) const;
  bool IsLoop(int i) const { return isLoop_[i]; }
  float CurrentTime(int i) const { return currentTime_[i]; }

 private:
  std::vector<Track> track_;
  std::vector<int> cardCount_;
  std::vector<float> circleTime_;
  std::vector<std::vector<float>> trackDeltaNode_;
  std::vector<float> trackLength_;
  std::vector<float> currentTime_;
  std::vector<bool> isLoop_;
};

}  // namespace solitaire
