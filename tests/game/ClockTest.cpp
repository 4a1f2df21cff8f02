// The accumulating alarm, the per-frame clock with its penalty and idle-hint alarms, the first player
// action, and the class-wide delayed call on a scene object.

#include <gtest/gtest.h>

#include <vector>

#include "game/Timer.h"
#include "platform/headless/HeadlessLoop.h"
#include "tests/game/GameFixture.h"

namespace solitaire::test {
namespace {

TEST(Timer, FiresWhenTheSumGoesStrictlyPastTheAlarmAndDropsTheOvershoot) {
  // The ticks sum to 4, 8 and 12 seconds, so the third is the first to go past 10.
  Timer timer(10);
  EXPECT_FALSE(timer.Tick(4));
  EXPECT_FALSE(timer.Tick(4));
  EXPECT_TRUE(timer.Tick(4)) << "12 > 10";
  EXPECT_EQ(timer.CurrentTimeUs(), 0) << "starts again from 0, not from 2";
  EXPECT_FALSE(timer.Tick(10)) << "exactly the alarm time does not fire";
  // One microsecond on top of the 10 s already summed is enough to go past the alarm.
  EXPECT_TRUE(timer.Tick(0.000001f));
  // Without Clear the two sixes would sum to 12 and fire.
  timer.Tick(6);
  timer.Clear();
  EXPECT_FALSE(timer.Tick(6));
  EXPECT_TRUE(Timer().Tick(0.001f)) << "alarm 0: any positive time fires";
}

TEST(Timer, FramesOfAFortyFifthOfASecondFireOnTheFrameAfterTenSeconds) {
  // Summed as floats these frames drift; in microseconds 450 frames are exactly 10 s.
  Timer timer(10);
  // Stays -1 until the alarm fires, and the loop ends at the first firing. Frame 450 brings the
  // sum to exactly 10,000,000 µs, which is not past the alarm, so frame 451 fires.
  std::int64_t firedOn = -1;
  for (std::int64_t i = 0; i < 460 && firedOn < 0; ++i)
    if (timer.TickUs(FrameUs(i, 45))) firedOn = i + 1;
  EXPECT_EQ(firedOn, 451);
}

TEST(Clock, RunsOnlyFromTheFirstPlayerActionUntilTheWin) {
  GameFixture f;
  f.logic.InitScoring();
  for (int i = 0; i < 90; ++i) f.logic.UpdateClock(FrameUs(i, 45), nullptr);
  EXPECT_EQ(f.logic.timerUs, 0) << "a dealt, untouched game keeps its clock at 0";
  EXPECT_EQ(f.stats->Get(StatsType::gamesPlayed, 1), 0);

  // The first call starts the game and counts it under index 1, the one for the authored settings;
  // later calls must not count it again.
  for (int action = 0; action < 20; ++action) f.logic.StartCountGame();
  EXPECT_TRUE(f.settings.isGameStarted);
  EXPECT_EQ(f.stats->Get(StatsType::gamesPlayed, 1), 1) << "twenty actions count as one played game";

  // The 135 frames add up to exactly 3,000,000 µs, because FrameUs spreads the rounding so that no
  // remainder is lost.
  for (int i = 0; i < 135; ++i) f.logic.UpdateClock(FrameUs(i, 45), nullptr);
  EXPECT_EQ(f.logic.timerUs, 3'000'000);
  EXPECT_EQ(f.display.time, 3);

  f.logic.isGameWin = true;
  f.logic.UpdateClock(1'000'000, nullptr);
  EXPECT_EQ(f.logic.TimerWholeSeconds(), 3) << "the clock stops with the win";

  // A new game must clear both the started flag and the time, or the next deal would run its clock
  // before any action.
  f.logic.InitScoring();
  EXPECT_FALSE(f.settings.isGameStarted);
  EXPECT_EQ(f.logic.timerUs, 0);
}

TEST(Clock, ResumedCountersStartFromTheSavedValues) {
  GameFixture f;
  f.logic.InitScoring();
  // Both setters pass the saved values to the display at once, before the clock runs or a move is
  // made.
  f.logic.SetBeginTimer(125);
  f.logic.SetBeginMove(40);
  EXPECT_EQ(f.display.time, 125);
  EXPECT_EQ(f.display.move, 40);
  f.logic.StartCountGame();
  // Half a second on top of 125 s gives 125.5 as a fraction but still 125 in whole seconds.
  f.logic.UpdateClock(500'000, nullptr);
  f.logic.AddMoves();
  EXPECT_EQ(f.logic.TimerWholeSeconds(), 125);
  EXPECT_FLOAT_EQ(f.logic.TimerSeconds(), 125.5f);
  EXPECT_EQ(f.display.move, 41);
}

TEST(Clock, TheStandardPenaltyTakesTwoPointsEachTenSecondsAndNothingInVegas) {
  struct Case {
    Mode mode;
    int start;
    int seconds;
    int expected;
  };
  // Each firing drops the sum to 0, so the alarm fires on frames 451 and 902 of the 1125 in 25 s:
  // 20 becomes 18, then 16, and 3 becomes 1, then 0 rather than -1.
  const Case cases[] = {
      {Mode::Standard, 20, 25, 16},  // two firings
      {Mode::Standard, 3, 25, 0},    // stops at 0
      {Mode::Standard, 20, 10, 20},  // 10 s exactly is not yet past the alarm
      {Mode::Vegas, 20, 25, 20},    {Mode::Cumulative, -5, 25, -5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ModeName(c.mode)) + ", " + std::to_string(c.seconds) + " s");
    GameFixture f;
    SetMode(f.settings, c.mode, false);
    f.logic.InitScoring();
    f.logic.score = c.start;
    f.logic.StartCountGame();
    for (std::int64_t i = 0; i < std::int64_t(c.seconds) * 45; ++i) f.logic.UpdateClock(FrameUs(i, 45), nullptr);
    EXPECT_EQ(f.logic.score, c.expected);
  }
}

TEST(Clock, TheIdleHintBlinksOncePerIdlePeriod) {
  struct Case {
    const char* name;
    bool autoHint;
    bool hintFound;    // what the controller's search answers
    int seconds;       // of idleness
    int expectedAsks;  // times the controller was asked to blink
  };
  // A found hint ends the asking for this idle period. With none found the alarm keeps firing, on
  // frames 451, 902 and 1353 of the 1575 in 35 s, which makes three asks.
  const Case cases[] = {
      {"one blink after ten idle seconds", true, true, 12, 1},
      {"still one blink after thirty idle seconds", true, true, 35, 1},
      {"no hint found: asked again at the next firing", true, false, 35, 3},
      {"auto hints off: never asked", false, true, 35, 0},
      {"not yet ten seconds", true, true, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture f;
    f.settings.isAutoHintSet = c.autoHint;
    f.logic.InitScoring();
    f.logic.StartCountGame();
    int asks = 0;
    auto blink = [&] {
      ++asks;
      return c.hintFound;
    };
    for (std::int64_t i = 0; i < std::int64_t(c.seconds) * 45; ++i) f.logic.UpdateClock(FrameUs(i, 45), blink);
    EXPECT_EQ(asks, c.expectedAsks);
  }
}

TEST(Clock, APlayerActionStartsANewIdlePeriod) {
  GameFixture f;
  f.logic.InitScoring();
  f.logic.StartCountGame();
  int asks = 0;
  auto blink = [&] { return ++asks > 0; };
  // Eight seconds on either side of the action make 16 in all, but neither stretch passes 10. The
  // three that follow bring the second stretch to 11 and fire the alarm once.
  for (int s = 0; s < 8; ++s) f.logic.UpdateClock(1'000'000, blink);
  f.logic.StartCountGame();  // the idle alarm restarts
  for (int s = 0; s < 8; ++s) f.logic.UpdateClock(1'000'000, blink);
  EXPECT_EQ(asks, 0);
  for (int s = 0; s < 3; ++s) f.logic.UpdateClock(1'000'000, blink);
  EXPECT_EQ(asks, 1);
  f.logic.StartCountGame();
  for (int s = 0; s < 11; ++s) f.logic.UpdateClock(1'000'000, blink);
  EXPECT_EQ(asks, 2) << "the next idle period may blink again";
}

// A scene object that delayed calls run on.
class Behaviour : public platform::Component {};

// Members are built in declaration order: the loop and the node need app, and the component needs
// the node.
struct SceneFixture {
  platform::App app;
  platform::HeadlessLoop loop{app};
  platform::Node* node = app.GetWorld().CreateNode("Behaviour");
  Behaviour* behaviour = node->AddComponent<Behaviour>();
  std::int64_t Frame() const { return app.GetTime().FrameCount(); }
};

TEST(TimerSchedule, CallsTheTaskOnceAfterTheDelayOfGameTime) {
  SceneFixture s;
  s.app.GetTime().SetTargetFrameRate(45);
  std::vector<std::int64_t> calls;
  // A nonzero result means the call was accepted; a dropped one returns 0.
  EXPECT_NE(Timer::Schedule(*s.behaviour, 0.5f, [&] { calls.push_back(s.Frame()); }), 0u);
  EXPECT_EQ(Timer::Behaviour(s.app.GetWorld()), s.behaviour);
  s.loop.RunFrames(60);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], 23) << "0.5 s at 45 frames a second ends on frame 23 (22.5 frames)";
}

TEST(TimerSchedule, AnInactiveObjectDropsTheTaskAndStopScheduleCancelsPendingCalls) {
  SceneFixture s;
  int calls = 0;
  s.node->SetActive(false);
  EXPECT_EQ(Timer::Schedule(*s.behaviour, 0.1f, [&] { ++calls; }), 0u);
  s.node->SetActive(true);
  s.loop.RunFrames(30);
  EXPECT_EQ(calls, 0) << "dropped without notice";

  Timer::Schedule(*s.behaviour, 0.2f, [&] { ++calls; });
  Timer::Schedule(*s.behaviour, 0.3f, [&] { ++calls; });
  // Both calls are still waiting after three frames, so StopSchedule has to cancel the two of
  // them.
  s.loop.RunFrames(3);
  Timer::StopSchedule(*s.behaviour);
  s.loop.RunFrames(60);
  EXPECT_EQ(calls, 0);

  Timer::Schedule(*s.behaviour, 0.1f, [&] { ++calls; });
  s.node->Destroy();
  s.loop.RunFrames(30);
  EXPECT_EQ(calls, 0) << "the call ends silently with its object";
  EXPECT_EQ(Timer::Behaviour(s.app.GetWorld()), nullptr) << "the slot never points at a destroyed object";
}

}  // namespace
}  // namespace solitaire::test
