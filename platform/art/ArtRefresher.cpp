/*
 * Turns a burst of screen changes into one redraw of the registered catalogue. The screen's
 * listener calls ScreenChanged, which raises changed_ and keeps at most one Settle routine going;
 * Settle waits frame by frame until the screen has been quiet long enough, then calls RefreshNow.
 * That compares the catalogue's class with the screen's, asks the source which parts differ and
 * lets the catalogue take the new pictures in place.
 */
#include "platform/art/ArtRefresher.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/app/App.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

std::shared_ptr<const ArtSource> Required(std::shared_ptr<const ArtSource> source) {
  if (!source) throw std::invalid_argument("ArtRefresher: no art source to draw the art again with");
  return source;
}

}  // namespace

ArtRefresher& ArtRefresher::Install(App& app, std::shared_ptr<const ArtSource> source) {
  // Checked before the lookup, so a null source throws even when a refresher is already installed.
  Required(source);
  if (ArtRefresher* existing = app.Instances().Find<ArtRefresher>()) return *existing;
  return app.Instances().Adopt(std::make_shared<ArtRefresher>(app, std::move(source)), /*keepAcrossScenes=*/true);
}

ArtRefresher::ArtRefresher(App& app, std::shared_ptr<const ArtSource> source)
    : app_(app), source_(Required(std::move(source))), lastSeen_(ScreenClass()) {
  listener_ = app_.GetScreen().AddChangeListener([this] { ScreenChanged(); });
}

ArtRefresher::~ArtRefresher() {
  // The listener and the routine both use this object, so neither may outlive it.
  app_.GetScreen().RemoveChangeListener(listener_);
  if (settling_) app_.Routines().Stop(settling_);
}

ArtSizeClass ArtRefresher::ScreenClass() const {
  const Screen& s = app_.GetScreen();
  // Drawable makes this the class the source would really draw. A raw size it raises would never
  // equal the catalogue's Size(), and RefreshNow would find a difference on every call.
  return source_->Drawable(ArtSizeClass::ForScreen(s.Width(), s.Height(), s.Dpi()));
}

std::shared_ptr<const ArtCatalogue> ArtRefresher::Catalogue() const {
  const Resources& resources = app_.GetResources();
  if (!resources.Has<ArtCatalogue>(kResourceName)) return nullptr;
  return resources.Load<ArtCatalogue>(kResourceName);
}

bool ArtRefresher::Pending() const { return settling_ && app_.Routines().IsRunning(settling_); }

void ArtRefresher::ScreenChanged() {
  // The screen also tells of safe-area, cut-out and lock changes: only a new size class counts.
  const ArtSizeClass seen = ScreenClass();
  // While a resize is settling, every notice counts, even one with the same class, and starts the
  // quiet time over. A window dragged back to its first size still settles, and RefreshNow then
  // finds nothing to do.
  if (seen == lastSeen_ && !Pending()) return;
  lastSeen_ = seen;
  changed_ = true;
  if (!Pending()) settling_ = app_.Routines().Start(Settle());
}

Routine ArtRefresher::Settle() {
  // Quiet time is counted from the first frame after each change, in the app's real time, so a
  // window and a headless run (fixed steps) settle the same way.
  const Time& time = app_.GetTime();
  std::int64_t quietSince = time.UnscaledTimeUs();
  const auto settleUs = std::int64_t(kSettleSeconds * 1e6);
  for (;;) {
    co_await NextFrame();
    const std::int64_t now = time.UnscaledTimeUs();
    if (changed_) {
      changed_ = false;
      quietSince = now;
    }
    if (now - quietSince >= settleUs) break;
  }
  // Cleared before the refresh so that Pending() is false from here on: a later change must start
  // a new routine, as this one no longer looks at changed_.
  settling_ = 0;
  RefreshNow();
}

bool ArtRefresher::RefreshNow() {
  const std::shared_ptr<const ArtCatalogue> art = Catalogue();
  if (!art) return false;
  const ArtSizeClass wanted = ScreenClass();
  const ArtSizeClass had = art->Size();
  if (wanted == had) return false;
  const unsigned parts = source_->PartsChanged(had, wanted);
  const auto start = std::chrono::steady_clock::now();
  // With no parts to draw, an empty catalogue of the wanted class still goes through Refresh, so
  // that Size() is updated and the next comparison finds the classes equal.
  art->Refresh(parts ? source_->Draw(wanted, parts) : ArtCatalogue(wanted));
  if (!parts) return false;  // e.g. a rotation: both orientations' pictures are drawn already
  ++refreshes_;
  app_.GetWorld().MarkVisualChange();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  char line[160];
  std::snprintf(line, sizeof line, "Art: drawn again for %dx%d (cards %dx%d) in %.0f ms", wanted.screenWidth,
                wanted.screenHeight, wanted.cardWidth, wanted.cardHeight, ms);
  Log::Info(line);
  return true;
}

}  // namespace platform
