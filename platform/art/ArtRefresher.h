#pragma once
// Keeps the app's art at the screen's size class. When the screen changes size and then stays the
// same for kSettleSeconds of real time (a window dragged to a new size sends many resizes), the
// catalogue registered as "ArtCatalogue" is drawn again for the new class, only the parts whose
// pictures differ, and refreshed in place (ArtCatalogue::Refresh): every image holding one of its
// sprites, and every derived picture such as a composed card face, shows the new drawing from that
// frame on, and the renderers' caches drop the old textures as their bitmaps go. A change that keeps
// the size class draws nothing. The pictures come from the ArtSource it is installed with: the app's
// start-up installs it with the game's art, in a window and headless alike.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/art/ArtCatalogue.h"
#include "platform/art/ArtSource.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {

class App;

class ArtRefresher {
 public:
  // Real time the screen must keep its size before the art is drawn again.
  static constexpr double kSettleSeconds = 0.3;
  static constexpr std::string_view kResourceName = "ArtCatalogue";

  // The app's refresher: made on the first call, drawing with `source`, and kept among the app's
  // instances across scenes; a later call gives the one made first. Throws std::invalid_argument
  // without a source: art that cannot be drawn again cannot follow the screen.
  static ArtRefresher& Install(App& app, std::shared_ptr<const ArtSource> source);

  // Listens to the app's screen; `app` must outlive it (the app's instances do). Throws
  // std::invalid_argument without a source.
  ArtRefresher(App& app, std::shared_ptr<const ArtSource> source);
  ~ArtRefresher();
  ArtRefresher(const ArtRefresher&) = delete;
  ArtRefresher& operator=(const ArtRefresher&) = delete;

  // Draws the art again at once when the screen's size class differs from the registered
  // catalogue's; true when any picture was drawn again. A catalogue never loaded is loaded first.
  bool RefreshNow();
  // A resize is waiting to settle.
  bool Pending() const;
  // How many times pictures were drawn again (a refresh that only relabels the size counts not).
  int Refreshes() const { return refreshes_; }

 private:
  void ScreenChanged();
  Routine Settle();
  std::shared_ptr<const ArtCatalogue> Catalogue() const;
  ArtSizeClass ScreenClass() const;

  App& app_;
  std::shared_ptr<const ArtSource> source_;
  int listener_ = 0;
  RoutineId settling_ = 0;
  bool changed_ = false;   // the screen changed since the settling routine last looked
  ArtSizeClass lastSeen_;  // the screen's class at the last change heard of
  int refreshes_ = 0;
};

}  // namespace platform
