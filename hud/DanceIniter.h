#pragma once
// Picks the next of the 31 dance figures (GameSettings.danceCurrentCounter, stored with the
// settings) and starts the dance over the four foundation rectangles. The end callback runs once
// per dance: when the dance ends by itself, or not at all after Hide (the tap that hid it ends the
// celebration itself).

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "hud/DancerData.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {
class App;
class Node;
}  // namespace platform

namespace solitaire {

class DanceManager;
struct AnimationSettings;

class DanceIniter : public platform::Component {
 public:
  static constexpr int FIGURE_COUNT = 31;
  struct TrackUse {
    std::string_view name;  // the track's field name in AnimationSettings
    int cards;              // cards running on it
    float seconds;          // seconds per turn
  };
  // The tracks of figure `figure` (0..30), in order; empty for any other number.
  static std::vector<TrackUse> FigureTracks(int figure);
  // The figure built from the record's tracks (a missing track or record gives an empty track,
  // which makes the figure invalid).
  static DancerData BuildFigure(int figure, const AnimationSettings* tracks);

  // The scene's dance (the first one built in it), or null.
  static DanceIniter* instance(platform::App& app);

  void SetManager(DanceManager* manager) { manager_ = manager; }
  DanceManager* Manager() const { return manager_; }

  // Starts the next figure over the foundations (diamonds, hearts, clubs, spades); false when the
  // figure is invalid and nothing started.
  bool Show(platform::Rect diamondRT, platform::Rect heartRT, platform::Rect clubRT, platform::Rect spadeRT,
            std::function<void()> callback);
  // Flies the cards out and ends the dance; the Show callback then does not run.
  void Hide();
  // Ends the dance at once, nothing left on the screen; the Show callback does not run.
  void Stop();
  // A dance is running (waking, circling or flying out).
  bool Playing() const;
  // Builds the figure of danceCurrentCounter and advances the counter (0 after danceTotalCounter - 1).
  DancerData GetNextDanceTrack();
  const DancerData& LastFigure() const { return dancerData_; }
  int LastFigureNumber() const { return lastFigure_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  DanceManager* manager_ = nullptr;
  DancerData dancerData_;
  int lastFigure_ = -1;
  std::shared_ptr<bool> hidden_;
};

// Adds the dance area (stretched over `parent`, hidden until a dance runs) with its 52 dance
// cards, the DanceManager and the DanceIniter, and returns the initer. `setFace` puts a card's face
// on a dance card (empty: a plain white card with its rank and suit written on it).
DanceIniter& BuildDance(platform::Node& parent, std::function<void(platform::Node&, int suit, int rank)> setFace = {});

}  // namespace solitaire
