/*
 * Turns elapsed time into points along closed tracks. Add stores the tracks, and Init must follow
 * it to measure their segments before positions are asked for. AddTimeToCircle then moves a
 * track's clock, NormalizeCircleTime makes a fraction of it, and GetTrackPivots spreads the
 * track's cards evenly from that fraction.
 */
#include "hud/DancerData.h"

#include <algorithm>
#include <cmath>

namespace solitaire {

// The vectors run in parallel, one entry per track, so each of them has to grow here.
void DancerData::Add(Track track, int cardCount, float circleTime) {
  track_.push_back(std::move(track));
  cardCount_.push_back(cardCount);
  circleTime_.push_back(circleTime);
  trackDeltaNode_.emplace_back();
  trackLength_.push_back(0);
  currentTime_.push_back(0);
  isLoop_.push_back(false);
}

bool DancerData::Init() {
  bool valid = true;
  for (int i = 0; i < Count(); ++i) {
    currentTime_[i] = 0;
    isLoop_[i] = false;
    std::vector<float>& deltas = trackDeltaNode_[i];
    deltas.clear();
    float length = 0;
    const Track& t = track_[i];
    if (cardCount_[i] > 0)
      for (std::size_t k = 0; k < t.size(); ++k) {
        const platform::Vec2 a = t[k];
        // The index wraps, so the last point joins the first: four points make four segments.
        const platform::Vec2 b = t[(k + 1) % t.size()];
        const float d = std::hypot(b.x - a.x, b.y - a.y);
        deltas.push_back(d);
        length += d;
      }
    trackLength_[i] = length;
    if (length <= 0 || cardCount_[i] <= 0 || circleTime_[i] <= 0) valid = false;
  }
  return valid;
}

int DancerData::FirstCard(int i) const {
  int first = 0;
  for (int k = 0; k < i && k < Count(); ++k) first += cardCount_[k];
  return first;
}

int DancerData::TotalCards() const { return FirstCard(Count()); }

platform::Vec2 DancerData::CalculatePosition(int i, float u) const {
  const std::vector<float>& deltas = trackDeltaNode_[i];
  const Track& t = track_[i];
  const float d = u * trackLength_[i];
  float before = 0;
  for (std::size_t k = 0; k < deltas.size(); ++k) {
    if (before + deltas[k] >= d) {
      // The share of this segment already walked. On four segments of length 1, u = 0.375 gives d
      // = 1.5, halfway along the second; a segment of length 0 answers its first point.
      const float share = deltas[k] > 0 ? std::clamp((d - before) / deltas[k], 0.0f, 1.0f) : 0.0f;
      const platform::Vec2 a = t[k];
      const platform::Vec2 b = t[(k + 1) % t.size()];
      return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share};
    }
    before += deltas[k];
  }
  return {0, 0};
}

std::vector<platform::Vec2> DancerData::GetTrackPivots(int i, float u) const {
  const int n = cardCount_[i];
  std::vector<platform::Vec2> points;
  points.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int j = 0; j < n; ++j) {
    float f = u + static_cast<float>(j) / static_cast<float>(n);
    if (f > 1) f -= 1;
    points.push_back(CalculatePosition(i, f));
  }
  return points;
}

std::vector<platform::Vec2> DancerData::RevertPivots(std::vector<platform::Vec2> points) {
  std::reverse(points.begin(), points.end());
  return points;
}

void DancerData::AddTimeToCircle(int i, float seconds) {
  currentTime_[i] += seconds;
  // A time equal to the whole turn does not wrap yet and reads as 1. With a 5 s turn, 5.5 s
  // becomes 0.5 s and the track stays looped until Init.
  if (currentTime_[i] > circleTime_[i] && circleTime_[i] > 0) {
    currentTime_[i] = std::fmod(currentTime_[i], circleTime_[i]);
    isLoop_[i] = true;
  }
}

float DancerData::NormalizeCircleTime(int i) const {
  return circleTime_[i] > 0 ? std::clamp(currentTime_[i] / circleTime_[i], 0.0f, 1.0f) : 0.0f;
}

}  // namespace solitaire
