#pragma once
// Timed sequences written as C++20 coroutines. A function returning Routine may co_await:
//   WaitSeconds(s)      s seconds of game time (stands still while the time scale is 0)
//   WaitRealSeconds(s)  s seconds of real time
//   NextFrame()         the next frame
//   EndOfFrame()        the end of the current frame, after drawing
//   WaitUntil(pred)     the first later frame on which pred() is true
//   another Routine     runs it to its end, then goes on
// Every wait resumes at the earliest on the next frame (EndOfFrame: later in the same frame), so a
// wait of 0 s costs exactly one frame. Routines are started and owned by a RoutineScheduler (through
// Component::StartRoutine); a Routine that is never started does nothing and frees itself.
// Member functions make good routines. A capturing lambda must outlive the routine it returns:
// wrap it in RoutineFrom, which keeps it (and its captures) alive for as long as the routine runs.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

struct RoutineState;
class RoutineScheduler;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;         // the started routine this frame belongs to
    std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;
  };

  // Awaiting a routine inside another runs it in place; the outer one goes on when it ends.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return bool(handle_); }
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

// Waits `seconds` of game time (scaled by the time scale). 0 or less waits one frame.
struct WaitSeconds {
  double seconds;
  explicit WaitSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits `seconds` of real time, whatever the time scale. 0 or less waits one frame.
struct WaitRealSeconds {
  double seconds;
  explicit WaitRealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes in the next frame, after the components' updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes at the end of the current frame (after drawing, before destroyed nodes are removed);
// awaited during the end of a frame, it resumes at the end of the next one.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds; it is asked once per frame. A
// condition that throws ends the routine with a logged error.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Runs `body()` (a lambda returning a Routine), keeping the lambda inside the routine:
//   StartRoutine(RoutineFrom([this] () -> Routine { co_await WaitSeconds(0.5); Finish(); }));
template <class F>
Routine RoutineFrom(F body) {
  co_await body();
}

}  // namespace platform
