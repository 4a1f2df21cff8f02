/*
 * Drives started routines: a slot table owns one record per routine, and the waiting lists refer
 * to it by slot and generation. Start runs the coroutine to its first wait, where the awaiter
 * finds the scheduler through the promise's state, notes the innermost handle and files a
 * reference. ResumeFrame and ResumeEndOfFrame take due references out and continue that handle;
 * AfterRun then destroys the record if the routine failed, finished or was asked to stop.
 * References left behind by Destroy fail in Lookup and are dropped when reached.
 */
#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/routines/RoutineState.h"

namespace platform {

// ---- Routine and its promise -------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
  // A nested routine shares the outer one's state, so its exception lands there, and the first one
  // is kept until AfterRun.
  if (state && !state->error) state->error = std::current_exception();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  // A nested routine hands control back to the one awaiting it, unless it failed: then the
  // scheduler ends the whole routine.
  if (promise.continuation && !(promise.state && promise.state->error)) return promise.continuation;
  return std::noop_coroutine();
}

// Sharing the state lets waits inside the child reach the scheduler and make the child's handle
// the current one. Returning the child starts it in place of the parent, without a nested resume
// call.
std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  child.promise().state = parent.promise().state;
  child.promise().continuation = parent;
  return child;
}

// ---- waits -------------------------------------------------------------------------------------

void WaitSeconds::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  s->scheduler->WaitTime(s, h, seconds, false);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  s->scheduler->WaitTime(s, h, seconds, true);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  s->scheduler->WaitFrames(s, h);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  RoutineState* s = h.promise().state;
  s->scheduler->WaitEnd(s, h);
}

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  s->scheduler->WaitCondition(s, h, std::move(condition));
}

// ---- scheduler ---------------------------------------------------------------------------------

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

std::int64_t RoutineScheduler::NextDueUs() const {
  if (!nextFrame_.empty() || !endOfFrame_.empty() || !until_.empty()) return 0;
  std::int64_t due = Time::kNoWake;
  if (!gameTimed_.empty()) due = time_.GameToRealUs(gameTimed_.top().deadline - time_.TimeUs());
  if (!realTimed_.empty())
    due = std::min(due, std::max<std::int64_t>(0, realTimed_.top().deadline - time_.UnscaledTimeUs()));
  return due;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineId RoutineScheduler::Start(Routine routine, const void* owner) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = std::uint32_t(slots_.size());
    slots_.emplace_back();
    generations_.push_back(1);
  }
  auto state = std::make_unique<RoutineState>();
  state->scheduler = this;
  state->root = handle;
  state->current = handle;
  state->owner = owner;
  state->slot = slot;
  handle.promise().state = state.get();
  RoutineState* raw = state.get();
  slots_[slot] = std::move(state);
  ++live_;
  Link(raw);
  // Generation in the high half, slot + 1 in the low: slot 0 in generation 1 gives 0x100000001.
  // IsRunning and Stop take the 1 off again.
  RoutineId id = (RoutineId(generations_[slot]) << 32) | (slot + 1);
  Resume(raw);
  // The run may already have destroyed the record, so the answer comes from the id, not from raw.
  return IsRunning(id) ? id : 0;
}

RoutineState* RoutineScheduler::Lookup(Ref ref) const {
  if (ref.slot >= slots_.size() || generations_[ref.slot] != ref.generation) return nullptr;
  return slots_[ref.slot].get();
}

RoutineScheduler::Ref RoutineScheduler::RefOf(const RoutineState& state) const {
  return Ref{state.slot, generations_[state.slot]};
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  if (id == 0) return false;
  Ref ref{std::uint32_t(id & 0xffffffffu) - 1, std::uint32_t(id >> 32)};
  RoutineState* state = Lookup(ref);
  return state && !state->stopRequested;
}

void RoutineScheduler::Stop(RoutineId id) {
  if (id == 0) return;
  RoutineState* state = Lookup(Ref{std::uint32_t(id & 0xffffffffu) - 1, std::uint32_t(id >> 32)});
  if (!state) return;
  if (state->running) {
    state->stopRequested = true;  // ends when it next suspends
  } else {
    Destroy(state);
  }
}

void RoutineScheduler::StopAll(const void* owner) {
  auto it = owners_.find(owner);
  if (it == owners_.end()) return;
  // Ids are gathered before stopping, because Stop unlinks records and local destructors may end
  // others in the list; an id already ended by then fails Lookup.
  std::vector<RoutineId> ids;
  for (RoutineState* s = it->second; s; s = s->ownerNext)
    ids.push_back((RoutineId(generations_[s->slot]) << 32) | (s->slot + 1));
  for (RoutineId id : ids) Stop(id);
}

void RoutineScheduler::StopEverything() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i]) Stop((RoutineId(generations_[i]) << 32) | (i + 1));
  }
}

void RoutineScheduler::Link(RoutineState* state) {
  RoutineState*& head = owners_[state->owner];
  state->ownerNext = head;
  if (head) head->ownerPrev = state;
  head = state;
}

// No ownerPrev means the record is the head, so the map has to point to the next one, or lose the
// owner's entry when there is none.
void RoutineScheduler::Unlink(RoutineState* state) {
  if (state->ownerPrev) {
    state->ownerPrev->ownerNext = state->ownerNext;
  } else {
    auto it = owners_.find(state->owner);
    if (state->ownerNext) {
      it->second = state->ownerNext;
    } else {
      owners_.erase(it);
    }
  }
  if (state->ownerNext) state->ownerNext->ownerPrev = state->ownerPrev;
  state->ownerPrev = state->ownerNext = nullptr;
}

void RoutineScheduler::Destroy(RoutineState* state) {
  // Unhook first: destroying the frame runs the routine's local destructors, which may call back.
  Unlink(state);
  std::uint32_t slot = state->slot;
  // Keeps the record alive until the frame is gone; the slot's new generation makes old ids and
  // queued references stale before the frame's destructors run.
  std::unique_ptr<RoutineState> owned = std::move(slots_[slot]);
  ++generations_[slot];
  freeSlots_.push_back(slot);
  --live_;
  state->root.destroy();
}

void RoutineScheduler::Resume(RoutineState* state) {
  // While this is set, Stop merely leaves a request, so the record is still there when resume()
  // returns.
  state->running = true;
  state->current.resume();
  state->running = false;
  AfterRun(state);
}

void RoutineScheduler::AfterRun(RoutineState* state) {
  // The error is tested first: a failed nested routine leaves the root suspended, not done.
  if (state->error) {
    std::string what = "unknown exception";
    try {
      std::rethrow_exception(state->error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    std::string who = describer_ ? describer_(state->owner) : std::string("a routine");
    Log::Error("routine of " + who + " failed: " + what);
    Destroy(state);
  } else if (state->root.done() || state->stopRequested) {
    Destroy(state);
  }
}

void RoutineScheduler::WaitFrames(RoutineState* state, std::coroutine_handle<> h) {
  state->current = h;
  // A wait asked for in frame 10 is due in 11, even when ResumeFrame has yet to run in frame 10.
  state->dueFrame = time_.FrameCount() + 1;
  nextFrame_.push_back(RefOf(*state));
}

void RoutineScheduler::WaitEnd(RoutineState* state, std::coroutine_handle<> h) {
  state->current = h;
  // In frame 10 this gives 10 before the end-of-frame pass and 11 during it, so a routine looping
  // on EndOfFrame runs once a frame.
  state->dueFrame = time_.FrameCount() + (inEndOfFrame_ ? 1 : 0);
  endOfFrame_.push_back(RefOf(*state));
}

void RoutineScheduler::WaitTime(RoutineState* state, std::coroutine_handle<> h, double seconds, bool real) {
  if (!(seconds > 0)) {  // also catches NaN
    WaitFrames(state, h);
    return;
  }
  state->current = h;
  state->dueFrame = time_.FrameCount() + 1;
  // The cap keeps huge or infinite waits below the 64-bit limit of about 9.22e18, with room left
  // to add the current time.
  double micros = std::min(seconds * double(Time::kMicrosPerSecond), 9.0e18);
  std::int64_t now = real ? time_.UnscaledTimeUs() : time_.TimeUs();
  Timed entry{now + std::llround(micros), sequence_++, RefOf(*state)};
  (real ? realTimed_ : gameTimed_).push(entry);
}

void RoutineScheduler::WaitCondition(RoutineState* state, std::coroutine_handle<> h, std::function<bool()> condition) {
  state->current = h;
  state->dueFrame = time_.FrameCount() + 1;
  state->condition = std::move(condition);
  until_.push_back(RefOf(*state));
}

void RoutineScheduler::ResumeDue(TimedQueue& queue, std::int64_t now) {
  std::int64_t frame = time_.FrameCount();
  // Entries past their deadline but asked for in this frame are set aside; pushed back inside the
  // loop, they would return to the top and keep it from ending.
  std::vector<Timed> early;
  while (!queue.empty() && queue.top().deadline <= now) {
    Timed entry = queue.top();
    queue.pop();
    RoutineState* state = Lookup(entry.ref);
    if (!state) continue;
    if (state->dueFrame > frame) {
      early.push_back(entry);
      continue;
    }
    Resume(state);
  }
  for (const Timed& entry : early) queue.push(entry);
}

void RoutineScheduler::ResumeFrame() {
  std::int64_t frame = time_.FrameCount();
  std::vector<Ref> waiting;
  // Resumed routines append to nextFrame_, so the old list is taken out first and walked
  // separately.
  waiting.swap(nextFrame_);
  for (Ref ref : waiting) {
    RoutineState* state = Lookup(ref);
    if (!state) continue;
    if (state->dueFrame > frame) {
      nextFrame_.push_back(ref);
      continue;
    }
    Resume(state);
  }
  ResumeDue(gameTimed_, time_.TimeUs());
  ResumeDue(realTimed_, time_.UnscaledTimeUs());

  // Conditions come last, so they see what the routines resumed above have changed.
  waiting.clear();
  waiting.swap(until_);
  for (Ref ref : waiting) {
    RoutineState* state = Lookup(ref);
    if (!state) continue;
    if (state->dueFrame > frame || state->stopRequested) {
      until_.push_back(ref);
      continue;
    }
    bool done = false;
    try {
      done = state->condition();
    } catch (...) {
      state->error = std::current_exception();
      AfterRun(state);
      continue;
    }
    if (done) {
      // Cleared before resuming: the routine may set a new condition in the same run, and clearing
      // afterwards would drop it.
      state->condition = nullptr;
      Resume(state);
    } else {
      until_.push_back(ref);
    }
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  std::int64_t frame = time_.FrameCount();
  std::vector<Ref> waiting;
  waiting.swap(endOfFrame_);
  // Tells WaitEnd that waits asked for from here on belong to the next frame.
  inEndOfFrame_ = true;
  for (Ref ref : waiting) {
    RoutineState* state = Lookup(ref);
    if (!state) continue;
    if (state->dueFrame > frame) {
      endOfFrame_.push_back(ref);
      continue;
    }
    Resume(state);
  }
  inEndOfFrame_ = false;
}

}  // namespace platform
