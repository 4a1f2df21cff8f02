#include "services/Dispatcher.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/core/Log.h"

namespace solitaire {
namespace {

struct Queued {
  std::function<void()> action;
  std::shared_ptr<std::atomic<bool>> done;  // set once the action has run (or was dropped); Invoke waits on it
};

// The process-wide part: the main thread, the lock and the queue.
struct Shared {
  std::recursive_mutex lock;  // recursive: a drained action may itself ask isMainThread or queue more
  std::deque<Queued> queue;
  std::optional<std::thread::id> mainThread;
  Dispatcher* instance = nullptr;
};

Shared& State() {
  static Shared shared;
  return shared;
}

// The thread that started the process (static initialisation runs on it): the main thread while
// no dispatcher has recorded one.
const std::thread::id kStartThread = std::this_thread::get_id();

void Run(Queued& item) {
  try {
    if (item.action) item.action();
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Dispatcher: a queued action failed: ") + e.what());
  } catch (...) {
    platform::Log::Error("Dispatcher: a queued action failed");
  }
  if (item.done) item.done->store(true);
}

void Enqueue(Queued item) {
  Shared& s = State();
  bool onMain = false;
  {
    std::lock_guard guard(s.lock);
    onMain = s.mainThread && *s.mainThread == std::this_thread::get_id();
    if (!onMain) s.queue.push_back(std::move(item));
  }
  if (onMain) Run(item);
}

}  // namespace

Dispatcher* Dispatcher::Instance() {
  Shared& s = State();
  std::lock_guard guard(s.lock);
  return s.instance;
}

bool Dispatcher::isMainThread() {
  Shared& s = State();
  std::lock_guard guard(s.lock);
  return s.mainThread && *s.mainThread == std::this_thread::get_id();
}

void Dispatcher::InvokeAsync(std::function<void()> action) { Enqueue({std::move(action), nullptr}); }

void Dispatcher::Invoke(std::function<void()> action) {
  Shared& s = State();
  bool running = false;
  {
    std::lock_guard guard(s.lock);
    running = s.instance != nullptr;
  }
  if (!running) {
    // Nothing would ever drain the queue: the main thread runs the action itself, a worker is told.
    if (std::this_thread::get_id() == kStartThread) {
      Queued item{std::move(action), nullptr};
      Run(item);
      return;
    }
    throw std::logic_error("Dispatcher.Invoke: no dispatcher runs, so the action cannot reach the main thread");
  }
  auto done = std::make_shared<std::atomic<bool>>(false);
  Enqueue({std::move(action), done});
  while (!done->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::size_t Dispatcher::PendingCount() {
  Shared& s = State();
  std::lock_guard guard(s.lock);
  return s.queue.size();
}

void Dispatcher::Awake() {
  Shared& s = State();
  {
    std::lock_guard guard(s.lock);
    if (!s.instance) {
      s.instance = this;
      s.mainThread = std::this_thread::get_id();
      isInstance_ = true;
    }
  }
  if (!isInstance_) Destroy();
}

void Dispatcher::Update() { Drain(); }

void Dispatcher::Drain() {
  if (!isInstance_) return;
  Shared& s = State();
  std::lock_guard guard(s.lock);
  while (!s.queue.empty()) {
    Queued item = std::move(s.queue.front());
    s.queue.pop_front();
    Run(item);
  }
}

void Dispatcher::OnDestroy() {
  if (!isInstance_) return;
  Shared& s = State();
  std::size_t dropped = 0;
  {
    std::lock_guard guard(s.lock);
    dropped = s.queue.size();
    for (Queued& item : s.queue)
      if (item.done) item.done->store(true);
    s.queue.clear();
    s.instance = nullptr;
    s.mainThread.reset();
  }
  isInstance_ = false;
  if (dropped > 0)
    platform::Log::Warning("Dispatcher: ended with " + std::to_string(dropped) + " queued action(s), which do not run");
}

}  // namespace solitaire
