#include "game/StoreFlush.h"

#include "platform/app/App.h"
#include "platform/storage/KeyValueStore.h"

namespace solitaire {
namespace {

// Per app run: a flush has been asked for and not yet made.
struct PendingFlush {
  bool requested = false;
};

platform::Routine FlushAtEndOfFrame(platform::KeyValueStore& store, PendingFlush& pending) {
  co_await platform::EndOfFrame{};
  pending.requested = false;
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
  if (app->Routines().Start(FlushAtEndOfFrame(store, pending)) == 0) {
    pending.requested = false;
    store.Save();
  }
}

}  // namespace solitaire
