// Changes made to the tree by components while the frame walks it.
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/headless/HeadlessLoop.h"
#include "tests/platform/scene/Recorder.h"

namespace {

using platform::App;
using platform::HeadlessLoop;
using platform::Node;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::Take;

// Start and FixedUpdate are silenced, so the journals of the three standing nodes show only what a
// change during the walk causes.
class UpdateOnly : public Recorder {
 public:
  using Recorder::Recorder;

 protected:
  void Start() override {}
  void FixedUpdate() override {}
};

struct Fixture {
  Journal journal;  // first: the app's teardown still writes to it
  App app;
  HeadlessLoop loop{app};
  // Three nodes updated in the order A, B, C.
  Node* a = app.GetWorld().CreateNode("A");
  Node* b = app.GetWorld().CreateNode("B");
  Node* c = app.GetWorld().CreateNode("C");
  UpdateOnly* ra = a->AddComponent<UpdateOnly>(journal, "A");
  UpdateOnly* rb = b->AddComponent<UpdateOnly>(journal, "B");
  UpdateOnly* rc = c->AddComponent<UpdateOnly>(journal, "C");
  // One frame is stepped and its lines are thrown away, so every test begins with components that
  // have already started.
  Fixture() {
    loop.StepFrame();
    Take(journal);
  }
};

TEST(TreeWalk, DestroyingANodeLaterInTheWalkStopsItsUpdateAndRemovesItAtTheEnd) {
  Fixture f;
  // The hook runs during A's update, before the walk reaches C. C therefore gets no Update, and
  // its removal follows B's.
  f.ra->onUpdate = [&] { f.c->Destroy(); };
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "A.Update B.Update C.OnDisable C.OnDestroy");
  EXPECT_EQ(f.app.GetWorld().RootCount(), 2u);
}

TEST(TreeWalk, ANodeMayDestroyItselfAndANodeAlreadyUpdated) {
  Fixture f;
  f.rb->onUpdate = [&] {
    f.b->Destroy();
    f.a->Destroy();
    f.b->Destroy();  // twice is once
  };
  f.loop.StepFrame();
  // Destroying nodes does not disturb the walk, and C is still updated. Removal follows the order
  // of the Destroy calls, B before A, and the repeated call adds no lines.
  EXPECT_EQ(Take(f.journal), "A.Update B.Update C.Update B.OnDisable B.OnDestroy A.OnDisable A.OnDestroy");
  ASSERT_EQ(f.app.GetWorld().RootCount(), 1u);
  EXPECT_EQ(f.app.GetWorld().Root(0), f.c);
}

TEST(TreeWalk, ReparentingDuringTheWalkUpdatesEveryComponentOnce) {
  Fixture f;
  // After this hook the tree is A/C/B, although the walk began with three roots in the order A, B,
  // C. The walk keeps that original order and neither skips nor repeats a moved node.
  f.ra->onUpdate = [&] {
    f.c->SetParent(f.a);
    f.b->SetParent(f.c);
  };
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "A.Update B.Update C.Update");
  EXPECT_EQ(f.app.GetWorld().Find("A/C/B"), f.b);
  EXPECT_FALSE(f.a->SetParent(f.b)) << "a node cannot go under its own descendant";
}

TEST(TreeWalk, ComponentsAddedDuringTheWalkStartAndUpdateFromTheNextFrame) {
  Fixture f;
  int added = 0;
  f.rb->onUpdate = [&] {
    // The hook runs in both frames, but only the first run may add a node.
    if (added++) return;
    Node* fresh = f.a->AddChild("D");
    // A plain recorder, so that D's Start and FixedUpdate lines show up. It awakens within B's
    // update but is not updated in this frame.
    fresh->AddComponent<Recorder>(f.journal, "D");
  };
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "A.Update B.Update D.Awake D.OnEnable C.Update");
  f.loop.StepFrame();
  // D updates after C although it is a child of A, so its place in the walk does not follow from
  // its place in the tree.
  EXPECT_EQ(Take(f.journal), "D.Start D.FixedUpdate A.Update B.Update C.Update D.Update");
}

TEST(TreeWalk, DisablingAComponentLaterInTheWalkSkipsItAndReenablingResumesIt) {
  Fixture f;
  f.ra->onUpdate = [&] { f.rc->SetEnabled(false); };
  f.loop.StepFrame();
  // OnDisable comes at once, inside A's update, which is why it stands before B.Update.
  EXPECT_EQ(Take(f.journal), "A.Update C.OnDisable B.Update");
  f.ra->onUpdate = [&] { f.rc->SetEnabled(true); };
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "A.Update C.OnEnable B.Update") << "re-enabled mid-walk: updated from the next frame";
  f.ra->onUpdate = nullptr;
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "A.Update B.Update C.Update");
}

TEST(TreeWalk, OnDestroyMayDestroyMoreNodesInTheSameFrame) {
  Fixture f;
  // This runs while A is already being removed at the end of the frame. B has had its Update by
  // then, and must still be removed in the same frame instead of staying until the next.
  f.ra->onDestroy = [&] { f.b->Destroy(); };
  f.a->Destroy();
  f.loop.StepFrame();
  EXPECT_EQ(Take(f.journal), "B.Update C.Update A.OnDisable A.OnDestroy B.OnDisable B.OnDestroy");
  EXPECT_EQ(f.app.GetWorld().RootCount(), 1u);
}

TEST(TreeWalk, DeactivatingAParentFromAChildsOnDisableIsSafe) {
  Fixture f;
  Node* child = f.a->AddChild("A1");
  auto* rchild = child->AddComponent<UpdateOnly>(f.journal, "A1");
  Take(f.journal);
  // While A goes inactive, its child moves itself out to the root; it stays active there.
  rchild->onDisable = [&] { child->SetParent(nullptr); };
  f.a->SetActive(false);
  // The child is disabled along with A, and its hook then moves it to the root. Nothing above it
  // is inactive there, so it is enabled again.
  EXPECT_EQ(Take(f.journal), "A.OnDisable A1.OnDisable A1.OnEnable");
  EXPECT_TRUE(child->ActiveInHierarchy());
  rchild->onDisable = nullptr;  // the fixture's teardown disables it again, after `child` is gone
}

}  // namespace
