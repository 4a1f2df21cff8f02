#include "game/StoreFlush.h"

#include <cstdint>

#include "platform/app/App.h"
#include "platform/storage/KeyValueStore.h"

namespace solitaire {
namespace {

// The shortest real time between two flushes of the app's store. Every write already survives a kill
// of the process (it is committed to the store's log at once); a flush adds only survival of a power
// cut and costs a disk sync, and the first write after it pays again. So a burst of moves makes one
// flush a second instead of one a frame; the store is flushed when it closes with the app.
constexpr std::int64_t MIN_FLUSH_GAP_US = 1'000'000;

// Per app run: a flush has been asked for and not yet made, and when the last one was made.
struct PendingFlush {
  bool requested = false;
  bool flushedOnce = false;
  std::int64_t lastFlushUs = 0;  // unscaled app time of the last flush
};

platform::Routine FlushLater(platform::App& app, platform::KeyValueStore& store, PendingFlush& pending,
                             double waitSeconds) {
  if (waitSeconds > 0) co_await platform::WaitRealSeconds{waitSeconds};
  co_await platform::EndOfFrame{};
  pending.requested = false;
  pending.flushedOnce = true;
  pending.lastFlushUs = app.GetTime().UnscaledTimeUs();
  store.Save();
}

}  // namespace

void StoreFlush::AfterWrite(platform::KeyValueStore& store) {
  platform::App* app = platform::App::Current();
  // Only the app's own store is sure to outlive the frame (it lives as long as the app).
  if (!app || !app->InFrame() || app->Instances().Find<platform::KeyValueStore>() != &store) {
    store.Save();
    return;
  }
  PendingFlush& pending = app->GetWorld().Extension<PendingFlush>();
  if (pending.requested) return;
  pending.requested = true;
  const std::int64_t sinceUs = app->GetTime().UnscaledTimeUs() - pending.lastFlushUs;
  const double waitSeconds =
      pending.flushedOnce && sinceUs < MIN_FLUSH_GAP_US ? double(MIN_FLUSH_GAP_US - sinceUs) / 1e6 : 0.0;
  if (app->Routines().Start(FlushLater(*app, store, pending, waitSeconds)) == 0) {
    pending.requested = false;
    store.Save();
  }
}

}  // namespace solitaire
