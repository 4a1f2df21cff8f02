#pragma once
// Flushing the game store after a write. A flush makes the written values survive a power cut (the
// write itself already survives a crash of the process); on a phone's or a desktop's disk it costs
// far more than the write (a sync, about half a millisecond here). So writes made during a frame of
// the running app ask for one flush at the end of that frame, shared by every write of the frame (a
// card placement writes three saved-game keys), and the app's flushes come at most once a second (the
// store is flushed again when it closes); a write made outside a frame, or to a store that is not the
// app's own game store, is flushed at once.

namespace platform {
class KeyValueStore;
}

namespace solitaire {

class StoreFlush {
 public:
  // Flushes `store` at the end of the current frame, or at once (see the file comment).
  static void AfterWrite(platform::KeyValueStore& store);
};

}  // namespace solitaire
