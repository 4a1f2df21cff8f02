// The window loop's schedule: steady at the target rate, no burst after a stall, bounded frame times,
// and asleep until the app's next change once nothing moves.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/app/App.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Node.h"
#include "platform/sdl/FramePacer.h"
#include "platform/tween/TweenManager.h"

namespace {

using platform::FramePacer;

TEST(FramePacer, FramesFallOnAFixedScheduleEvenWhenWakingLate) {
  FramePacer pacer(0);
  EXPECT_EQ(pacer.WaitUs(0), 0) << "the first frame is due at once";
  std::int64_t now = 0;
  std::int64_t total = 0;
  // Each wake-up comes up to a millisecond late (waits are whole milliseconds): the rate holds.
  for (int frame = 0; frame < 60; ++frame) {
    now = pacer.DueUs() + (frame % 3) * 400;
    total += pacer.BeginFrame(now, 60);
  }
  EXPECT_EQ(pacer.DueUs(), 60 * 16'666) << "60 periods, whatever the lateness of each wake-up";
  EXPECT_EQ(total, 59 * 16'666 + 800) << "the frame times add up to the time that passed";
  EXPECT_EQ(pacer.WaitUs(pacer.DueUs() - 5000), 5000);
  EXPECT_EQ(pacer.WaitUs(pacer.DueUs() + 5000), 0);
}

TEST(FramePacer, AStallRestartsTheScheduleInsteadOfCatchingUp) {
  FramePacer pacer(0);
  pacer.BeginFrame(0, 45);
  const std::int64_t delta = pacer.BeginFrame(3'000'000, 45);  // three seconds without a frame
  EXPECT_EQ(delta, FramePacer::kMaxDeltaUs) << "the app sees a bounded frame time";
  EXPECT_EQ(pacer.DueUs(), 3'000'000 + 1'000'000 / 45) << "the next frame is one period away, not due at once";
  EXPECT_EQ(pacer.BeginFrame(pacer.DueUs(), 45), 1'000'000 / 45);
}

TEST(FramePacer, ARateChangeTakesEffectOnTheNextFrame) {
  FramePacer pacer(0);
  pacer.BeginFrame(0, 60);
  EXPECT_EQ(pacer.DueUs(), 16'666);
  pacer.BeginFrame(16'666, 30);
  EXPECT_EQ(pacer.DueUs(), 16'666 + 33'333);
  pacer.BeginFrame(pacer.DueUs(), 0);  // a rate below 1 counts as 1
  EXPECT_EQ(pacer.DueUs(), 16'666 + 33'333 + 1'000'000);
}

TEST(FramePacer, AQuietAppSleepsUntilItsNextChangeAndInputOrAChangeWakesIt) {
  FramePacer pacer(0);
  std::int64_t now = 0;
  auto frame = [&](bool changed, std::int64_t nextChangeUs) {
    now = pacer.DueUs();
    const std::int64_t delta = pacer.BeginFrame(now, 60);
    pacer.EndFrame(changed, nextChangeUs);
    return delta;
  };
  frame(true, 700'000);
  EXPECT_EQ(pacer.DueUs() - now, 16'666) << "a frame that changed the screen is followed at the target rate";
  for (int i = 0; i < 20; ++i) frame(false, 700'000);  // no input since the start: quiet after 0.25 s
  ASSERT_TRUE(pacer.Quiet());
  EXPECT_EQ(pacer.DueUs() - now, 700'000) << "asleep until the next scheduled change";

  struct Case {
    const char* what;
    std::int64_t nextChangeUs;
    std::int64_t sleepUs;
  };
  const Case cases[] = {
      {"a clock's next second", 420'000, 420'000},
      {"a routine due now (a tween, a frame wait)", 0, 16'666},
      {"nothing scheduled: the longest sleep", INT64_MAX, FramePacer::kMaxSleepUs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frame(false, c.nextChangeUs);
    EXPECT_EQ(pacer.DueUs() - now, c.sleepUs);
  }
  frame(false, 900'000);
  const std::int64_t slept = frame(false, 900'000);
  EXPECT_EQ(slept, 900'000) << "the app sees the whole planned sleep pass, not the stall cap";

  // Input 30 ms into a sleep: the next frame comes at once, and the target rate holds a while.
  pacer.Activity(now + 30'000);
  EXPECT_EQ(pacer.DueUs(), now + 30'000);
  frame(false, 900'000);
  EXPECT_FALSE(pacer.Quiet());
  EXPECT_EQ(pacer.DueUs() - now, 16'666) << "input brings the target rate back";
}

// What the loop sleeps on: the app's next change by itself.
TEST(AppNextChange, FollowsTheEarliestTimedRoutineWakeRequestOrRunningTween) {
  platform::App app;
  app.RunFrame(16'666);
  EXPECT_EQ(app.NextChangeUs(), platform::Time::kNoWake) << "nothing scheduled";
  auto wait = [](double seconds) -> platform::Routine { co_await platform::WaitSeconds(seconds); };
  app.Routines().Start(wait(2.5));
  EXPECT_EQ(app.NextChangeUs(), 2'500'000);
  app.RunFrame(500'000);
  EXPECT_EQ(app.NextChangeUs(), 2'000'000) << "counted from the frame just run";
  app.GetTime().WakeWithinUs(300'000);
  EXPECT_EQ(app.NextChangeUs(), 300'000) << "a component's request comes first";
  app.RunFrame(16'666);
  EXPECT_EQ(app.NextChangeUs(), 2'000'000 - 16'666) << "a request holds for one frame";
  app.GetTime().SetTimeScale(0.5f);
  app.RunFrame(0);
  EXPECT_EQ(app.NextChangeUs(), 2 * (2'000'000 - 16'666)) << "game time at half speed";
  app.GetTime().SetTimeScale(1);
  app.RunFrame(0);
  platform::Node* node = app.GetWorld().CreateNode("Moving");
  app.Tweens().MoveLocal(*node, {100, 0}, 1);
  EXPECT_EQ(app.NextChangeUs(), 0) << "a tween moves every frame";
  auto poll = []() -> platform::Routine { co_await platform::NextFrame(); };
  app.Tweens().KillTweensOf(node);
  app.Routines().Start(poll());
  EXPECT_EQ(app.NextChangeUs(), 0) << "a routine waiting for the next frame";
}

}  // namespace
