/*
 * Pins down the order of the life-cycle calls that components receive as nodes are created,
 * switched on and off, updated and destroyed. Recording components append to one shared journal,
 * and each test makes a change or steps a frame, then takes the journal as a single string and
 * compares it. Since taking also clears it, each expected string holds only the calls made since
 * the previous take.
 */
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessLoop.h"
#include "tests/platform/scene/Recorder.h"

namespace {

using platform::App;
using platform::HeadlessLoop;
using platform::Node;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::Take;

// Only Update is of interest per frame; the fixed step would add FixedUpdate lines at 60 fps.
class UpdateOnly : public Recorder {
 public:
  using Recorder::Recorder;

 protected:
  void FixedUpdate() override {}
};

struct Fixture {
  Journal journal;  // first: the app's teardown still writes to it
  App app;
  HeadlessLoop loop{app};
  // Both nodes belong to the app's world, and these pointers do not keep them alive.
  Node* parent = app.GetWorld().CreateNode("P");
  Node* child = parent->AddChild("C");
};

TEST(Lifecycle, CreationAwakensAtOnceAndStartsBeforeTheFirstUpdate) {
  Fixture f;
  f.parent->AddComponent<UpdateOnly>(f.journal, "P");
  f.child->AddComponent<UpdateOnly>(f.journal, "C");
  EXPECT_EQ(Take(f.journal), "P.Awake P.OnEnable C.Awake C.OnEnable");
  f.loop.StepFrame();
  // Every pending Start runs before the first Update of the frame, so the child has started by the
  // time its parent updates.
  EXPECT_EQ(Take(f.journal), "P.Start C.Start P.Update C.Update");
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "P.Update C.Update");
}

TEST(Lifecycle, ActivationChangesEnableAndDisableParentsFirstWithoutAwakeningAgain) {
  Fixture f;
  f.parent->AddComponent<UpdateOnly>(f.journal, "P");
  f.child->AddComponent<UpdateOnly>(f.journal, "C");
  f.loop.StepFrame();
  // The result is dropped on purpose, to clear the set-up calls from the journal before the part
  // under test.
  Take(f.journal);

  f.parent->SetActive(false);
  EXPECT_EQ(Take(f.journal), "P.OnDisable C.OnDisable");
  EXPECT_FALSE(f.child->ActiveInHierarchy());
  EXPECT_TRUE(f.child->ActiveSelf());
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "") << "inactive nodes are not updated";

  f.parent->SetActive(true);
  EXPECT_EQ(Take(f.journal), "P.OnEnable C.OnEnable");
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "P.Update C.Update") << "Start runs once only";

  // With its own flag off, the child is already disabled when the parent goes off, so the parent's
  // two changes add lines for P alone.
  f.child->SetActive(false);
  f.parent->SetActive(false);
  f.parent->SetActive(true);
  EXPECT_EQ(Take(f.journal), "C.OnDisable P.OnDisable P.OnEnable") << "the child stays off by its own flag";
}

TEST(Lifecycle, ComponentOnAnInactiveNodeAwakensWhenFirstActivated) {
  Fixture f;
  // Deactivated before the component is added, so that even Awake has to wait. The frame stepped
  // below must leave the journal empty.
  f.parent->SetActive(false);
  f.child->AddComponent<UpdateOnly>(f.journal, "C");
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "");
  f.parent->SetActive(true);
  EXPECT_EQ(Take(f.journal), "C.Awake C.OnEnable");
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "C.Start C.Update");
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotStartedOrUpdatedUntilEnabled) {
  Fixture f;
  auto* c = f.child->AddComponent<UpdateOnly>(f.journal, "C");
  c->SetEnabled(false);
  // Adding the component has already awakened and enabled it before SetEnabled can be called,
  // hence the OnEnable and OnDisable pair. Start stays pending until the component is enabled
  // again.
  EXPECT_EQ(Take(f.journal), "C.Awake C.OnEnable C.OnDisable");
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "");
  c->SetEnabled(true);
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "C.OnEnable C.Start C.Update");
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndGoesParentsFirst) {
  Fixture f;
  f.parent->AddComponent<UpdateOnly>(f.journal, "P");
  f.child->AddComponent<UpdateOnly>(f.journal, "C");
  f.loop.StepFrame();
  Take(f.journal);

  // A weak handle can still be tested after the node is freed, which the plain pointer cannot.
  platform::Weak<Node> weakChild = f.child;
  f.parent->Destroy();
  EXPECT_EQ(Take(f.journal), "");
  EXPECT_TRUE(weakChild) << "still there until the frame ends";
  EXPECT_EQ(f.app.GetWorld().Find("P"), nullptr) << "but no longer found";
  f.loop.StepFrame();
  // The whole branch is disabled before anything in it is destroyed, so P's OnDestroy comes after
  // C's OnDisable. There is no Update line, because nodes marked for destruction are skipped.
  EXPECT_EQ(Take(f.journal), "P.OnDisable C.OnDisable P.OnDestroy C.OnDestroy") << "and no longer updated";
  EXPECT_FALSE(weakChild);
  EXPECT_EQ(f.app.GetWorld().RootCount(), 0u);
}

TEST(Lifecycle, DestroyingOneComponentLeavesTheNode) {
  Fixture f;
  auto* a = f.child->AddComponent<UpdateOnly>(f.journal, "A");
  f.child->AddComponent<UpdateOnly>(f.journal, "B");
  f.loop.StepFrame();
  Take(f.journal);
  a->Destroy();
  f.loop.StepFrame();
  // A is skipped by this frame's updates but removed only after B has had its own.
  EXPECT_EQ(Take(f.journal), "B.Update A.OnDisable A.OnDestroy");
  EXPECT_EQ(f.child->ComponentCount(), 1u);
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "B.Update");
}

TEST(Lifecycle, FixedUpdateRunsEveryFixedStepAfterStart) {
  Fixture f;
  // Uses the plain recorder, since the other class swallows the FixedUpdate lines this test is
  // about.
  f.child->AddComponent<Recorder>(f.journal, "C");
  Take(f.journal);
  // At 50 fps every frame is exactly one fixed step.
  f.app.GetTime().SetTargetFrameRate(50);
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "C.Start C.FixedUpdate C.Update");
  f.app.GetTime().SetTimeScale(0);
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "C.Update") << "no game time, no fixed step";
}

TEST(Lifecycle, AnExceptionInAnUpdateIsLoggedWithTheNodeAndTheFrameGoesOn) {
  Fixture f;
  Journal& journal = f.journal;
  auto* broken = f.parent->AddComponent<UpdateOnly>(journal, "P");
  // The recorder writes its Update line before it runs this action, so P.Update appears in the
  // journal although the call then throws.
  broken->onUpdate = [] { throw std::runtime_error("boom"); };
  f.child->AddComponent<UpdateOnly>(journal, "C");
  Take(journal);
  platform::LogCapture log;
  f.loop.RunFrames(2);
  EXPECT_EQ(Take(journal), "P.Start C.Start P.Update C.Update P.Update C.Update");
  // One error for each of the two frames: a component that throws is neither disabled nor dropped,
  // and is called again in the next frame.
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "node 'P'"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "boom"));
}

}  // namespace
