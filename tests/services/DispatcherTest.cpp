/*
 * Checks that work handed to the dispatcher runs on the main thread, whichever thread asks. On the
 * main thread an action runs inside the call; from a worker it is queued and run by the next
 * frame, with Invoke blocking until then and InvokeAsync returning at once. The tests start real
 * worker threads and step frames by hand, so the moment the queue drains is under their control.
 * The last test runs without a dispatcher.
 */
#include "services/Dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/scene/Node.h"

namespace solitaire {
namespace {

using namespace std::chrono_literals;

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dispatcher = app.GetWorld().CreateNode("Dispatcher")->AddComponent<Dispatcher>();
    // The component needs this frame to start and become the instance.
    loop.RunFrames(1);
  }

  // Waits (really) until the condition holds, at most a second.
  template <class F>
  static bool Eventually(F condition) {
    // 200 sleeps of 5 ms make the second. The condition is evaluated again on return, so one that
    // comes true during the last sleep still counts.
    for (int i = 0; i < 200 && !condition(); ++i) std::this_thread::sleep_for(5ms);
    return condition();
  }

  platform::App app;
  platform::HeadlessLoop loop{app};
  Dispatcher* dispatcher = nullptr;
};

TEST_F(DispatcherTest, OnTheMainThreadAnActionRunsAtOnce) {
  EXPECT_TRUE(Dispatcher::isMainThread());
  EXPECT_EQ(Dispatcher::Instance(), dispatcher);
  int runs = 0;
  Dispatcher::InvokeAsync([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  Dispatcher::Invoke([&] { ++runs; });
  EXPECT_EQ(runs, 2);
  // Zero shows that the actions ran directly and did not pass through the queue.
  EXPECT_EQ(Dispatcher::PendingCount(), 0u);
}

TEST_F(DispatcherTest, ActionsQueuedByAWorkerRunOnTheNextFrameOnTheMainThreadInOrder) {
  // These vectors need no lock: the worker only queues the actions that fill them, and it is
  // joined before they are read.
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  // Starts as true so that the check fails if the worker never stores its answer.
  std::atomic<bool> workerWasMain{true};
  std::thread worker([&] {
    workerWasMain = Dispatcher::isMainThread();
    for (int i = 0; i < 3; ++i)
      Dispatcher::InvokeAsync([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
  });
  worker.join();
  EXPECT_FALSE(workerWasMain.load());
  EXPECT_TRUE(order.empty()) << "nothing runs before the next frame";
  EXPECT_EQ(Dispatcher::PendingCount(), 3u);
  loop.StepFrame();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(DispatcherTest, InvokeFromAWorkerBlocksUntilTheNextFrameHasRunTheAction) {
  std::atomic<bool> ran{false}, returned{false};
  std::thread worker([&] {
    Dispatcher::Invoke([&] { ran = true; });
    returned = true;
  });
  // Waits for the action to be queued; a frame stepped earlier would find nothing to run and leave
  // the worker blocked.
  ASSERT_TRUE(Eventually([] { return Dispatcher::PendingCount() == 1; }));
  // Gives an Invoke that returns too early the time to show itself.
  std::this_thread::sleep_for(30ms);
  EXPECT_FALSE(returned.load()) << "the worker waits for the frame";
  loop.StepFrame();
  EXPECT_TRUE(ran.load());
  // Joining before the frame would deadlock, as the worker waits for the action that StepFrame
  // runs.
  worker.join();
  EXPECT_TRUE(returned.load());
}

TEST_F(DispatcherTest, ASecondDispatcherRemovesItselfAndTheFirstStaysTheInstance) {
  auto* second = app.GetWorld().CreateNode("Another")->AddComponent<Dispatcher>();
  // The newcomer is gone after one frame, so one component is left in the world.
  loop.RunFrames(1);
  EXPECT_EQ(Dispatcher::Instance(), dispatcher);
  EXPECT_EQ(app.GetWorld().FindComponents<Dispatcher>().size(), 1u);
  (void)second;
}

TEST_F(DispatcherTest, AWorkerWaitingWhenTheDispatcherEndsIsLetGo) {
  platform::LogCapture log;
  std::atomic<bool> ran{false}, returned{false};
  std::thread worker([&] {
    Dispatcher::Invoke([&] { ran = true; });
    returned = true;
  });
  ASSERT_TRUE(Eventually([] { return Dispatcher::PendingCount() == 1; }));
  dispatcher->GetNode().Destroy();
  loop.StepFrame();  // the queue is not drained on the frame the dispatcher goes
  worker.join();
  // Invoke returns here although its action never ran, so returning is no proof that the work was
  // done.
  EXPECT_TRUE(returned.load());
  EXPECT_FALSE(ran.load());
  EXPECT_EQ(Dispatcher::Instance(), nullptr);
  // False even on this thread once the dispatcher is gone.
  EXPECT_FALSE(Dispatcher::isMainThread());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "which do not run"));
}

TEST_F(DispatcherTest, AnActionThatThrowsIsLoggedAndTheQueueGoesOn) {
  platform::LogCapture log;
  int after = 0;
  // Queued from a worker because on the main thread both would run at once and never meet in the
  // queue.
  std::thread worker([&] {
    Dispatcher::InvokeAsync([] { throw std::runtime_error("bad action"); });
    Dispatcher::InvokeAsync([&] { ++after; });
  });
  worker.join();
  loop.StepFrame();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "bad action"));
}

// No dispatcher at all (before the managers start, after they end): nothing would ever drain a queue,
// so Invoke must not wait on one.
TEST(DispatcherAbsent, InvokeRunsAtOnceOnTheMainThreadAndRefusesAWorker) {
  // The instance is static, so this also shows that earlier tests left none behind.
  ASSERT_EQ(Dispatcher::Instance(), nullptr);
  int runs = 0;
  Dispatcher::Invoke([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Dispatcher::PendingCount(), 0u);

  std::atomic<bool> ran{false};
  std::string refused;
  std::thread worker([&] {
    // Caught inside the worker, since an exception leaving a thread's function ends the program.
    try {
      Dispatcher::Invoke([&] { ran = true; });
    } catch (const std::logic_error& e) {
      refused = e.what();
    }
  });
  worker.join();
  EXPECT_FALSE(ran.load());
  EXPECT_NE(refused.find("no dispatcher"), std::string::npos) << refused;
  EXPECT_EQ(Dispatcher::PendingCount(), 0u);
}

}  // namespace
}  // namespace solitaire
