/*
 * Drives coroutines owned by a component through a headless app, one frame at a time, and checks
 * when they resume and how they end. Each test builds its own app, starts routines on the owner,
 * steps frames and then compares frame numbers, step counts or captured log lines. A counter
 * raised by a destructor inside the coroutine shows whether its frame was really freed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessLoop.h"

namespace {

using platform::App;
using platform::EndOfFrame;
using platform::HeadlessLoop;
using platform::NextFrame;
using platform::Routine;
using platform::WaitRealSeconds;
using platform::WaitSeconds;
using platform::WaitUntil;

// Owns routines; records in which frame and phase they go on.
class Owner : public platform::Component {
 public:
  bool updated = false;  // set by the first Update
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    updated = true;
    if (onUpdate) onUpdate();
  }
};

// Notes when it is destroyed, to tell "ended silently" from "leaked".
struct Guard {
  // Points at a counter outside the coroutine, so the count can still be read after the
  // coroutine's frame is gone.
  int* destroyed;
  ~Guard() { ++*destroyed; }
};

// Member order matters: the loop and the owner are both built from the app, so the app must be
// declared first. The owner belongs to the app's world, and the fixture only keeps a plain pointer
// to it.
struct Fixture {
  App app;
  HeadlessLoop loop{app};
  Owner* owner = app.GetWorld().CreateNode("Owner")->AddComponent<Owner>();
  std::int64_t Frame() const { return app.GetTime().FrameCount(); }
};

struct TimingCase {
  const char* name;
  int frameRate;
  float timeScale;
  // Builds the routine for one case. The routine writes the current frame into endFrame after its
  // last wait, and until then the caller's -1 stays there.
  std::function<Routine(Fixture&, std::int64_t& endFrame)> routine;
  std::int64_t expectedEndFrame;  // -1: not within 200 frames
};

// The coroutine stores its reference parameters as references, so the fixture and the result
// variable must stay valid for as long as it can still resume.
Routine WaitThen(Fixture& f, std::int64_t& end, double seconds) {
  co_await WaitSeconds(seconds);
  end = f.Frame();
}

Routine RealWaitThen(Fixture& f, std::int64_t& end, double seconds) {
  co_await WaitRealSeconds(seconds);
  end = f.Frame();
}

Routine Inner(Fixture&, double seconds) { co_await WaitSeconds(seconds); }

// Waiting 0.1 s at 60 fps takes 6 frames, and the extra wait adds one more, so the table expects
// frame 7. A frame lost on entering or leaving the inner routine would show up here.
Routine Nested(Fixture& f, std::int64_t& end) {
  co_await Inner(f, 0.1);
  co_await NextFrame();
  end = f.Frame();
}

TEST(Routines, TimingTable) {
  // Expected frames follow from the game time in each frame. At 45 fps, one frame gives 0.022 s,
  // short of 0.03 s, and two give 0.044 s, so the wait ends on frame 2. At half speed, a 1/60 s
  // frame counts as 1/120 s, so 0.5 s takes 60 frames.
  const TimingCase cases[] = {
      {"30 frames of 1/60 s end a 0.5 s wait on frame 30", 60, 1,
       [](Fixture& f, std::int64_t& e) { return WaitThen(f, e, 0.5); }, 30},
      {"a 0 s wait costs one frame", 60, 1, [](Fixture& f, std::int64_t& e) { return WaitThen(f, e, 0); }, 1},
      {"0.03 s at 45 fps (0.022 s a frame)", 45, 1, [](Fixture& f, std::int64_t& e) { return WaitThen(f, e, 0.03); },
       2},
      {"half speed doubles a game-time wait", 60, 0.5f, [](Fixture& f, std::int64_t& e) { return WaitThen(f, e, 0.5); },
       60},
      {"time scale 0 stops a game-time wait", 60, 0, [](Fixture& f, std::int64_t& e) { return WaitThen(f, e, 0.1); },
       -1},
      {"time scale 0 does not stop a real-time wait", 60, 0,
       [](Fixture& f, std::int64_t& e) { return RealWaitThen(f, e, 1.0); }, 60},
      {"a nested routine runs in place", 60, 1, [](Fixture& f, std::int64_t& e) { return Nested(f, e); }, 7},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.app.GetTime().SetTargetFrameRate(c.frameRate);
    f.app.GetTime().SetTimeScale(c.timeScale);
    std::int64_t end = -1;
    // Starting runs the routine up to its first wait, so the frame rate and time scale are set
    // before this. An id of 0 would mean that it was refused.
    ASSERT_NE(f.owner->StartRoutine(c.routine(f, end)), 0u);
    // Stops as soon as the routine reports its frame. The limit of 200 is well above the longest
    // expected wait of 60 and ends the case in which game time stands still.
    for (int i = 0; i < 200 && end < 0; ++i) f.loop.StepFrame();
    EXPECT_EQ(end, c.expectedEndFrame);
  }
}

// Records the frame at each resumption. The first end-of-frame wait is entered during frame 1 and
// ends in that same frame; the second is entered at the end of frame 1 and so lasts until the end
// of frame 2.
Routine Phases(Fixture& f, std::vector<std::string>& seen) {
  co_await NextFrame();
  seen.push_back("next frame " + std::to_string(f.Frame()) + (f.owner->updated ? " after update" : ""));
  co_await EndOfFrame();
  seen.push_back("end of frame " + std::to_string(f.Frame()));
  co_await EndOfFrame();
  seen.push_back("end of frame " + std::to_string(f.Frame()));
  co_await WaitUntil([&f] { return f.Frame() >= 5; });
  seen.push_back("until " + std::to_string(f.Frame()));
}

TEST(Routines, FramePhasesAndConditions) {
  Fixture f;
  std::vector<std::string> seen;
  f.owner->StartRoutine(Phases(f, seen));
  f.loop.RunFrames(6);
  EXPECT_EQ(seen,
            (std::vector<std::string>{"next frame 1 after update", "end of frame 1", "end of frame 2", "until 5"}));
}

// Never ends by itself, so the guard is destroyed only when something else destroys the coroutine.
// The step count equals the number of frames in which it was resumed.
Routine Forever(int& steps, int& destroyed) {
  Guard guard{&destroyed};
  for (;;) {
    co_await NextFrame();
    ++steps;
  }
}

TEST(Routines, StoppingOneOrAllEndsThemAtOnce) {
  Fixture f;
  int stepsA = 0, stepsB = 0, destroyed = 0;
  platform::RoutineId a = f.owner->StartRoutine(Forever(stepsA, destroyed));
  f.owner->StartRoutine(Forever(stepsB, destroyed));
  f.loop.RunFrames(2);
  f.owner->StopRoutine(a);
  // Checked with no frame in between: stopping must free the coroutine during the call, not at the
  // next step.
  EXPECT_EQ(destroyed, 1);
  f.loop.RunFrames(2);
  f.owner->StopAllRoutines();
  EXPECT_EQ(destroyed, 2);
  f.loop.RunFrames(2);
  // A was stopped after 2 frames, while B ran for 2 + 2. The last two frames add nothing to
  // either.
  EXPECT_EQ(stepsA, 2);
  EXPECT_EQ(stepsB, 4);
  EXPECT_EQ(f.app.Routines().Count(), 0u);
}

TEST(Routines, EndSilentlyWithADestroyedOrDeactivatedOwner) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    Fixture f;
    int steps = 0, destroyed = 0;
    f.owner->StartRoutine(Forever(steps, destroyed));
    f.loop.RunFrames(3);
    if (destroy) {
      f.owner->Destroy();
    } else {
      f.owner->GetNode().SetActive(false);
    }
    f.loop.RunFrames(3);
    // Switching the node on again must not revive the routine that ended when it was switched off.
    if (!destroy) f.owner->GetNode().SetActive(true);
    f.loop.RunFrames(3);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(steps, destroy ? 4 : 3) << "a destroyed owner lasts until the end of its frame";
  }
}

TEST(Routines, DisablingTheComponentAloneLetsThemRun) {
  Fixture f;
  int steps = 0, destroyed = 0;
  f.owner->StartRoutine(Forever(steps, destroyed));
  f.owner->SetEnabled(false);
  f.loop.RunFrames(3);
  // Unlike deactivating the node, disabling only the component leaves its routines running, one
  // step in each of the 3 frames.
  EXPECT_EQ(steps, 3);
}

Routine Counted(int& ran) {
  ++ran;
  co_await NextFrame();
  ++ran;
}

TEST(Routines, StartingOnAnInactiveComponentDoesNothing) {
  Fixture f;
  f.owner->GetNode().SetActive(false);
  int ran = 0;
  // A refused routine gives id 0 and its body never begins, so the counter stays at 0 even after
  // the node is active again.
  EXPECT_EQ(f.owner->StartRoutine(Counted(ran)), 0u);
  f.owner->GetNode().SetActive(true);
  f.loop.RunFrames(2);
  EXPECT_EQ(ran, 0);
  EXPECT_NE(f.owner->StartRoutine(Counted(ran)), 0u);
  EXPECT_EQ(ran, 1) << "runs at once up to its first wait";
  f.loop.StepFrame();
  EXPECT_EQ(ran, 2);
}

// Deactivates its own owner while running. The code up to the next wait still runs, and the second
// increment must never be reached.
Routine StopsItself(Fixture& f, int& after) {
  co_await NextFrame();
  f.owner->GetNode().SetActive(false);
  ++after;  // goes on to its next wait
  co_await NextFrame();
  ++after;
}

TEST(Routines, ARoutineThatDeactivatesItsOwnerEndsAtItsNextWait) {
  Fixture f;
  int after = 0;
  f.owner->StartRoutine(StopsItself(f, after));
  f.loop.RunFrames(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(f.app.Routines().Count(), 0u);
}

Routine Throws(int& before) {
  ++before;
  co_await NextFrame();
  throw std::runtime_error("routine broke");
}

TEST(Routines, AnExceptionIsLoggedWithTheNodeAndOthersGoOn) {
  Fixture f;
  platform::LogCapture log;
  int before = 0, steps = 0, destroyed = 0;
  f.owner->StartRoutine(Throws(before));
  f.owner->StartRoutine(Forever(steps, destroyed));
  // The outer lambda captures nothing, so the coroutine does not depend on the closure, which is
  // gone at the end of this statement. Here the exception comes from the wait's condition, not
  // from the routine's body.
  f.owner->StartRoutine(
      []() -> Routine { co_await WaitUntil([]() -> bool { throw std::runtime_error("condition broke"); }); }());
  f.loop.RunFrames(3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "node 'Owner'"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "routine broke"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "condition broke"));
  // Both failed routines are gone, and the one still counted is the endless one.
  EXPECT_EQ(f.app.Routines().Count(), 1u);
}

TEST(Routines, RoutineFromKeepsALambdasCapturesAlive) {
  Fixture f;
  std::string seen;
  {
    std::string word = "captured";
    // A coroutine lambda reads its captures through the closure object, not from its own frame.
    // Calling a temporary lambda directly would leave `word` dangling after the first wait, so
    // RoutineFrom has to keep the closure alive.
    f.owner->StartRoutine(platform::RoutineFrom([word, &seen]() -> Routine {
      co_await NextFrame();
      seen = word;  // the lambda that held `word` is long gone from this scope
    }));
  }
  f.loop.StepFrame();
  EXPECT_EQ(seen, "captured");
}

TEST(Routines, TheAppsTeardownEndsWaitingRoutines) {
  // Declared outside the block because the app's teardown runs the guard's destructor, which
  // writes to the counter that is read afterwards.
  int steps = 0, destroyed = 0;
  {
    Fixture f;
    f.owner->StartRoutine(Forever(steps, destroyed));
    f.loop.StepFrame();
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
