#pragma once
// Runs actions on the main thread. The one Dispatcher component (on the managers group, kept across
// scenes) records the thread it was made on as the main thread and, every frame, runs the actions
// other threads queued, in the order they were queued, holding the queue's lock while it does. A
// second Dispatcher destroys itself at once. The queue and the main thread are shared by the whole
// process, so platform callbacks on any thread can reach it without holding a reference.

#include <functional>

#include "platform/scene/Component.h"

namespace solitaire {

class Dispatcher : public platform::Component {
 public:
  // The running dispatcher, or null.
  static Dispatcher* Instance();
  // Whether the calling thread is the one recorded as main (false while no dispatcher exists).
  static bool isMainThread();
  // On the main thread runs the action at once; on any other thread queues it for the next frame.
  static void InvokeAsync(std::function<void()> action);
  // As InvokeAsync, then waits (sleeping 5 ms at a time) until the action has run; from the main
  // thread it therefore runs at once. A worker waiting when the dispatcher ends is let go (its
  // action dropped, with a warning), never left waiting for ever. While no dispatcher exists the
  // process's main thread runs the action at once and a worker gets std::logic_error.
  static void Invoke(std::function<void()> action);
  // Actions waiting for the next frame.
  static std::size_t PendingCount();

  // Runs the queued actions now (Update calls it every frame).
  void Drain();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool isInstance_ = false;
};

}  // namespace solitaire
