// Playback pace of the list player: one command every 10th frame, the end callback 10 frames after the
// last, pause and reset while playing, callbacks that restart the player, and the scene accessor.

#include "commands/CommandListUpdater.h"
#include "tests/commands/Recorders.h"

#include <gtest/gtest.h>

namespace solitaire::test {
namespace {

// Drives an updater frame by frame and notes on which frame each callback came.
struct Playback {
  Log log;
  CommandListUpdater updater;
  std::vector<int> stepFrames;
  std::vector<int> endFrames;
  int frame = 0;

  CommandList Three() { return {Probe(log, "A"), Probe(log, "B"), Probe(log, "C")}; }
  void Play(const CommandList& list) {
    updater.ExecuteList(
        list, [this] { stepFrames.push_back(frame); }, [this] { endFrames.push_back(frame); });
  }
  // Advances to `lastFrame`, calling OnFrame on every frame like the table scene.
  void RunTo(int lastFrame) {
    while (frame < lastFrame) updater.OnFrame(++frame);
  }
};

TEST(CommandListUpdater, PlaysOneCommandEveryTenFramesAndEndsTenFramesAfterTheLast) {
  Playback p;
  p.RunTo(3);
  p.Play(p.Three());
  p.RunTo(100);
  EXPECT_EQ(p.stepFrames, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(p.endFrames, (std::vector<int>{40}));
  EXPECT_EQ(p.log, (Log{"A.execute", "B.execute", "C.execute"}));
  EXPECT_FALSE(p.updater.is_hints_anim);
}

TEST(CommandListUpdater, PauseHoldsTheNextCommandUntilContinue) {
  Playback p;
  p.Play(p.Three());
  p.RunTo(15);
  p.updater.Pause();
  p.RunTo(45);
  EXPECT_EQ(p.stepFrames, (std::vector<int>{10}));
  p.updater.Continue();
  p.RunTo(100);
  EXPECT_EQ(p.stepFrames, (std::vector<int>{10, 50, 60}));
  EXPECT_EQ(p.endFrames, (std::vector<int>{70}));
}

TEST(CommandListUpdater, ResetWhilePlayingDropsTheRestWithoutTheEndCallback) {
  Playback p;
  p.Play(p.Three());
  p.RunTo(15);
  p.updater.Reset();
  p.RunTo(100);
  EXPECT_EQ(p.log, (Log{"A.execute"}));
  EXPECT_TRUE(p.endFrames.empty());
  EXPECT_FALSE(p.updater.is_hints_anim);
}

TEST(CommandListUpdater, AListPlayedAfterAnEndedOnePlaysOnlyItsOwnCommands) {
  Playback p;
  p.Play(p.Three());
  p.RunTo(50);
  p.Play({Probe(p.log, "D")});
  p.RunTo(100);
  EXPECT_EQ(p.log, (Log{"A.execute", "B.execute", "C.execute", "D.execute"}));
  EXPECT_EQ(p.endFrames, (std::vector<int>{40, 70}));
}

TEST(CommandListUpdater, StopCallsTheEndCallbackAtOnce) {
  Playback p;
  p.Play(p.Three());
  p.RunTo(10);
  p.updater.stop();
  EXPECT_EQ(p.endFrames, (std::vector<int>{10}));
  EXPECT_FALSE(p.updater.is_hints_anim);
}

TEST(CommandListUpdater, CallbacksMayResetOrRestartThePlayer) {
  // The hint's stop action resets the player from inside its own step; the end of one replay starts
  // another list. Both replace the callback that is running.
  Log log;
  CommandListUpdater updater;
  int frame = 0;
  std::vector<int> secondEnd;
  updater.ExecuteList(
      {Probe(log, "A"), Probe(log, "B")}, [&] { updater.Reset(); }, nullptr);
  for (; frame < 30; ++frame) updater.OnFrame(frame + 1);
  EXPECT_EQ(log, (Log{"A.execute"}));

  updater.ExecuteList({Probe(log, "C")}, nullptr, [&] {
    updater.Reset();
    updater.ExecuteList({Probe(log, "D")}, nullptr, [&] { secondEnd.push_back(frame); });
  });
  for (; frame < 100; ++frame) updater.OnFrame(frame + 1);
  EXPECT_EQ(log, (Log{"A.execute", "C.execute", "D.execute"}));
  EXPECT_EQ(secondEnd.size(), 1u);
}

TEST(CommandListUpdater, SceneAccessorFollowsTheLiveUpdater) {
  CommandListUpdater::instanse = nullptr;
  {
    CommandListUpdater first;
    EXPECT_EQ(CommandListUpdater::instanse, &first);
    {
      CommandListUpdater second;
      EXPECT_EQ(CommandListUpdater::instanse, &second);
    }
    EXPECT_EQ(CommandListUpdater::instanse, nullptr) << "a destroyed updater never stays reachable";
    CommandListUpdater::instanse = &first;
  }
  EXPECT_EQ(CommandListUpdater::instanse, nullptr);
}

}  // namespace
}  // namespace solitaire::test
