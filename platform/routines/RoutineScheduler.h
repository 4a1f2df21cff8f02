#pragma once
// Runs started routines and resumes them when what they wait for has come. The app calls
// ResumeFrame once per frame after the components' updates and ResumeEndOfFrame after drawing.
// Each routine belongs to an owner (a component, or nullptr); StopAll(owner) ends all of them, which
// is how a routine ends silently with a destroyed or deactivated component. A routine that throws is
// logged as an error naming its owner and ends; the frame goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/time/Time.h"

namespace platform {

// Identifies one started routine; 0 stands for none. Ids are not reused while the app runs.
using RoutineId = std::uint64_t;

class RoutineScheduler {
 public:
  using OwnerDescriber = std::function<std::string(const void* owner)>;

  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. Returns its id, or 0 when it already ended
  // (finished, threw, or was empty).
  RoutineId Start(Routine routine, const void* owner = nullptr);
  bool IsRunning(RoutineId id) const;
  // Ends a routine. A routine that stops itself (or its owner) goes on to its next wait and ends
  // there; the others end at once, their local objects destroyed.
  void Stop(RoutineId id);
  void StopAll(const void* owner);
  void StopEverything();
  std::size_t Count() const { return live_; }

  // Resumes the routines whose next frame, game-time or real-time wait, or condition has come.
  void ResumeFrame();
  // Resumes the routines waiting for the end of this frame.
  void ResumeEndOfFrame();
  // Real time from now until a routine is due: 0 when one waits for a frame or a condition (polled
  // every frame), Time::kNoWake when none waits at all.
  std::int64_t NextDueUs() const;

  // Names an owner in error lines ("node 'Deck' (CardMove)").
  void SetOwnerDescriber(OwnerDescriber describer) { describer_ = std::move(describer); }

 private:
  friend struct WaitSeconds;
  friend struct WaitRealSeconds;
  friend struct NextFrame;
  friend struct EndOfFrame;
  friend struct WaitUntil;

  struct Ref {
    std::uint32_t slot;
    std::uint32_t generation;
  };
  struct Timed {
    std::int64_t deadline;
    std::uint64_t sequence;  // keeps equal deadlines in the order they were asked for
    Ref ref;
    bool operator>(const Timed& o) const {
      return deadline != o.deadline ? deadline > o.deadline : sequence > o.sequence;
    }
  };
  using TimedQueue = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;

  RoutineState* Lookup(Ref ref) const;
  Ref RefOf(const RoutineState& state) const;
  void Resume(RoutineState* state);
  void AfterRun(RoutineState* state);
  void Destroy(RoutineState* state);
  void Link(RoutineState* state);
  void Unlink(RoutineState* state);
  void ResumeDue(TimedQueue& queue, std::int64_t now);
  // Called by the waits.
  void WaitFrames(RoutineState* state, std::coroutine_handle<> h);
  void WaitEnd(RoutineState* state, std::coroutine_handle<> h);
  void WaitTime(RoutineState* state, std::coroutine_handle<> h, double seconds, bool real);
  void WaitCondition(RoutineState* state, std::coroutine_handle<> h, std::function<bool()> condition);

  const Time& time_;
  std::vector<std::unique_ptr<RoutineState>> slots_;
  std::vector<std::uint32_t> generations_;
  std::vector<std::uint32_t> freeSlots_;
  std::unordered_map<const void*, RoutineState*> owners_;  // head of each owner's list
  std::vector<Ref> nextFrame_;
  std::vector<Ref> endOfFrame_;
  std::vector<Ref> until_;
  TimedQueue gameTimed_;
  TimedQueue realTimed_;
  std::uint64_t sequence_ = 0;
  std::size_t live_ = 0;
  bool inEndOfFrame_ = false;
  OwnerDescriber describer_;
};

}  // namespace platform
