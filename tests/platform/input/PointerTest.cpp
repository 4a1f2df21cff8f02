/*
 * Pushes raw pointer and key input into an app and checks which nodes receive which events. Input
 * is queued first and handled when the loop steps a frame, so several events pushed before one
 * step are worked off in order within that frame. Small recording components on the nodes note
 * what arrived. The raycast tests ask the input object directly which node lies under a point,
 * varying images, groups and active state around a fixed pair of overlapping nodes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/App.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/input/PointerEvents.h"
#include "platform/input/RaycastTargets.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Image.h"

namespace {

using platform::App;
using platform::HeadlessLoop;
using platform::Node;
using platform::PointerEvent;
using platform::Vec2;

// Writes every pointer event it gets as a word: "down up click", "down begin drag end".
class Touches : public platform::Component,
                public platform::IPointerDownHandler,
                public platform::IPointerUpHandler,
                public platform::IPointerClickHandler,
                public platform::IBeginDragHandler,
                public platform::IDragHandler,
                public platform::IEndDragHandler {
 public:
  std::string seen;
  void OnPointerDown(const PointerEvent&) override { Add("down"); }
  void OnPointerUp(const PointerEvent&) override { Add("up"); }
  void OnPointerClick(const PointerEvent&) override { Add("click"); }
  void OnBeginDrag(const PointerEvent&) override { Add("begin"); }
  void OnDrag(const PointerEvent&) override { Add("drag"); }
  void OnEndDrag(const PointerEvent&) override { Add("end"); }

 private:
  void Add(const char* word) {
    // The space goes only between words, so the result can be compared with the expected text as
    // it stands.
    if (!seen.empty()) seen += ' ';
    seen += word;
  }
};

// A target and a group that are not widgets: the raycast asks components only what RaycastTargets.h
// declares.
class OwnTarget : public platform::Component, public platform::IRaycastTarget {
 public:
  bool RaycastTarget() const override { return true; }
};
class OwnPassThroughGroup : public platform::Component, public platform::IRaycastGroup {
 public:
  bool BlocksRaycasts() const override { return false; }
  bool IgnoreParentGroups() const override { return false; }
};

// A 200 x 200 image at (100, 100)-(300, 300) with its own handler.
Node* Target(App& app, const char* name, Node* parent = nullptr) {
  // With anchors and pivot at the lower-left corner, the anchored position is the node's own
  // lower-left corner. The rectangle holds in screen coordinates only if the parent starts at the
  // screen's origin, which is why parents in these tests are stretched.
  Node* node = app.GetWorld().CreateNode(name, parent);
  node->SetAnchors({0, 0}, {0, 0});
  node->SetPivot({0, 0});
  node->SetAnchoredPosition({100, 100});
  node->SetSizeDelta({200, 200});
  node->AddComponent<platform::Image>();
  return node;
}

struct Gesture {
  const char* name;
  float dpi;
  std::vector<Vec2> moves;  // after the press at (150, 150)
  Vec2 release;
  const char* expected;
};

TEST(Pointer, DragThresholdDecidesBetweenClickAndDrag) {
  // The threshold is 8 px at 160 dpi and grows with the density, to 16 px at 320; a distance of
  // exactly the threshold already drags. The wobble ends at (156, 154), about 7.2 px from the
  // press, and stays a click. A release counts as a movement too: in the last row it starts the
  // drag by itself, and in the fourth row it adds the third drag.
  const Gesture gestures[] = {
      {"a tap", 160, {}, {150, 150}, "down up click"},
      {"a wobble under 8 px", 160, {{155, 154}}, {156, 154}, "down up click"},
      {"8 px starts a drag", 160, {{158, 150}}, {158, 150}, "down begin drag up end"},
      {"each move after the start is a drag",
       160,
       {{170, 150}, {180, 150}},
       {190, 150},
       "down begin drag drag drag up end"},
      {"at 320 dpi 8 dp are 16 px", 320, {{160, 150}}, {160, 150}, "down up click"},
      {"at 320 dpi 16 px drag", 320, {{166, 150}}, {166, 150}, "down begin drag up end"},
      {"released off the target: no click", 160, {}, {500, 500}, "down begin drag up end"},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.name);
    App app;
    // Set before any input is pushed, since the drag threshold depends on it.
    app.GetScreen().SetDpi(g.dpi);
    HeadlessLoop loop(app);
    auto* touches = Target(app, "card")->AddComponent<Touches>();
    // Press, moves and release all go into the queue before the single step, so a whole gesture
    // has to survive being handled in one frame.
    app.GetInput().PushPointerDown({150, 150});
    for (Vec2 m : g.moves) app.GetInput().PushPointerMove(m);
    app.GetInput().PushPointerUp(g.release);
    loop.StepFrame();
    EXPECT_EQ(touches->seen, g.expected);
  }
}

// Handles down, up and click only, like a button: moving never starts a drag.
class ClickOnly : public platform::Component,
                  public platform::IPointerUpHandler,
                  public platform::IPointerClickHandler {
 public:
  int ups = 0, clicks = 0;
  void OnPointerUp(const PointerEvent&) override { ++ups; }
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

TEST(Pointer, WithoutADragHandlerAClickNeedsTheReleaseOnTheSameTarget) {
  App app;
  HeadlessLoop loop(app);
  auto* a = Target(app, "a")->AddComponent<ClickOnly>();
  // Covers x 400 to 600, so (450, 150) is over b and outside a, which ends at 300.
  Target(app, "b")->SetAnchoredPosition({400, 100});
  auto& input = app.GetInput();
  input.PushPointerDown({150, 150});
  input.PushPointerMove({450, 150});
  input.PushPointerUp({450, 150});  // over b
  loop.StepFrame();
  EXPECT_EQ(a->ups, 1) << "the release goes to what was pressed";
  EXPECT_EQ(a->clicks, 0);
  // The pointer strays 300 px, far past the drag threshold, yet the click still counts: with no
  // drag handler on the target, only the place of the release decides.
  input.PushPointerDown({150, 150});
  input.PushPointerMove({450, 150});
  input.PushPointerUp({160, 150});  // back over a: no drag ever began
  loop.StepFrame();
  EXPECT_EQ(a->clicks, 1);
}

TEST(Pointer, EventsReachTheNearestAncestorThatHandlesThem) {
  App app;
  HeadlessLoop loop(app);
  Node* card = app.GetWorld().CreateNode("card");
  // The card has handlers but no image, so the raycast can't hit it; the events get there only by
  // climbing from the face that was hit.
  card->Stretch();
  auto* touches = card->AddComponent<Touches>();
  Node* face = Target(app, "face", card);
  EXPECT_EQ(app.GetInput().Raycast({150, 150}), face);
  app.GetInput().PushPointerDown({150, 150});
  app.GetInput().PushPointerUp({150, 150});
  loop.StepFrame();
  EXPECT_EQ(touches->seen, "down up click");
}

TEST(Pointer, ATargetDestroyedWhilePressedGetsNothingMore) {
  App app;
  HeadlessLoop loop(app);
  Node* card = Target(app, "card");
  auto* touches = card->AddComponent<Touches>();
  app.GetInput().PushPointerDown({150, 150});
  // This step delivers the press on its own, so that the node is destroyed while the pointer is
  // still held.
  loop.StepFrame();
  EXPECT_EQ(touches->seen, "down");
  // The component goes with its node, so touches must not be read from here on. What remains to
  // check is that the later release still clears the pressed state.
  card->Destroy();
  loop.StepFrame();
  app.GetInput().PushPointerMove({250, 250});
  app.GetInput().PushPointerUp({250, 250});
  loop.StepFrame();
  EXPECT_FALSE(app.GetInput().PointerPressed());
}

struct RaycastCase {
  const char* name;
  // Changes the standard scene for one case before the raycast; an empty function leaves front on
  // top of back.
  std::function<void(Node* back, Node* front, Node* frontParent)> setup;
  const char* expected;  // name of the node hit, "" for none
};

TEST(Pointer, RaycastPicksTheTopMostImageThatTakesInput) {
  const RaycastCase cases[] = {
      {"the later sibling is on top", [](Node*, Node*, Node*) {}, "front"},
      {"an inactive node is not hit", [](Node*, Node* f, Node*) { f->SetActive(false); }, "back"},
      {"an image that takes no input is not hit",
       [](Node*, Node* f, Node*) { f->GetComponent<platform::Image>()->SetRaycastTarget(false); }, "back"},
      {"a disabled image is not hit",
       [](Node*, Node* f, Node*) { f->GetComponent<platform::Image>()->SetEnabled(false); }, "back"},
      {"a group that does not block lets the pointer through",
       [](Node*, Node*, Node* p) { p->AddComponent<platform::FadeGroup>()->SetBlocksRaycasts(false); }, "back"},
      {"an invisible but blocking group still catches it",
       [](Node*, Node*, Node* p) { p->AddComponent<platform::FadeGroup>()->SetAlpha(0); }, "front"},
      {"a non-blocking outer group wins over a blocking inner one",
       [](Node*, Node* f, Node* p) {
         // The inner group blocks by default, and the outer one still lets the pointer through:
         // one non-blocking group on the way up is enough.
         p->AddComponent<platform::FadeGroup>()->SetBlocksRaycasts(false);
         f->AddComponent<platform::FadeGroup>();
       },
       "back"},
      {"unless the inner one ignores its parents",
       [](Node*, Node* f, Node* p) {
         p->AddComponent<platform::FadeGroup>()->SetBlocksRaycasts(false);
         // Ignoring the parents ends the walk up at this group, so the non-blocking one above it
         // no longer counts.
         f->AddComponent<platform::FadeGroup>()->SetIgnoreParentGroups(true);
       },
       "front"},
      {"any component that is a raycast target makes its node one",
       [](Node*, Node* f, Node*) {
         // The image is switched off first, so that only the other component can make the node a
         // target.
         f->GetComponent<platform::Image>()->SetRaycastTarget(false);
         f->AddComponent<OwnTarget>();
       },
       "front"},
      {"any raycast group that does not block lets the pointer through",
       [](Node*, Node*, Node* p) { p->AddComponent<OwnPassThroughGroup>(); }, "back"},
      {"nothing is hit where no image is",
       [](Node* b, Node* f, Node*) {
         // Both images now start at (1000, 1000), well away from the tested point.
         b->SetAnchoredPosition({1000, 1000});
         f->SetAnchoredPosition({1000, 1000});
       },
       ""},
  };
  for (const RaycastCase& c : cases) {
    SCOPED_TRACE(c.name);
    App app;
    // Front and back cover the same rectangle. Front wins through its parent, which was added to
    // the root after back, so order is decided between branches of the tree and not just between
    // direct siblings.
    Node* root = app.GetWorld().CreateNode("root");
    root->Stretch();
    Node* back = Target(app, "back", root);
    Node* frontParent = root->AddChild("frontParent");
    frontParent->Stretch();
    Node* front = Target(app, "front", frontParent);
    c.setup(back, front, frontParent);
    // No frame is stepped, so the raycast has to see the changes made by the setup at once.
    Node* hit = app.GetInput().Raycast({150, 150});
    EXPECT_EQ(hit ? hit->Name() : std::string(), c.expected);
  }
}

TEST(Pointer, TheBackKeyIsSeenInTheFrameItCameUp) {
  App app;
  HeadlessLoop loop(app);
  auto& input = app.GetInput();
  input.PushKeyDown(platform::Key::Back);
  loop.StepFrame();
  EXPECT_TRUE(input.GetKeyDown(platform::Key::Back));
  EXPECT_TRUE(input.GetKey(platform::Key::Back));
  EXPECT_FALSE(input.GetKeyUp(platform::Key::Back));
  input.PushKeyUp(platform::Key::Back);
  loop.StepFrame();
  EXPECT_TRUE(input.GetKeyUp(platform::Key::Back));
  EXPECT_FALSE(input.GetKey(platform::Key::Back));
  // A step without new input shows that the key-up state lasts for one frame only.
  loop.StepFrame();
  EXPECT_FALSE(input.GetKeyUp(platform::Key::Back));
}

}  // namespace
