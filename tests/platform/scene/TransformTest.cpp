// Anchored rectangles and their screen values.
#include <gtest/gtest.h>

#include "platform/scene/World.h"

namespace {

using platform::Node;
using platform::Rect;
using platform::RectTransform;
using platform::Vec2;
using platform::World;

// Compares with a tolerance because the values come from float arithmetic, and labels each field
// so that a failure names the one that is off.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
  EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
  EXPECT_NEAR(got.width, want.width, 1e-3) << "width";
  EXPECT_NEAR(got.height, want.height, 1e-3) << "height";
}

struct Case {
  const char* name;
  RectTransform rect;
  Rect expected;  // on a 1000 x 800 screen
};

// Anchors are fractions of the parent's size, and the size delta is added to the span between
// them. For the full-width case on the 1000 x 800 screen, the width is 1000 - 40 = 960. The pivot
// lies at (500, 400), so the rectangle starts at x = 500 - 480 = 20 and y = 400 - 30 = 370.
RectTransform Make(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 sizeDelta, Vec2 scale = {1, 1}) {
  RectTransform r;
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.pivot = pivot;
  r.anchoredPosition = position;
  r.sizeDelta = sizeDelta;
  r.localScale = scale;
  return r;
}

TEST(Transform, AnchoringOnTheScreen) {
  // The pivot is the point that gets placed, and scaling happens about it. In the top-right case
  // it lies at (990, 790), and taking off the full 100 x 50 gives (890, 740). In the mirrored case
  // it lies at x = 100 and the width of 50 runs to the left, so the rectangle covers 50 to 100 and
  // its width stays positive.
  const Case cases[] = {
      {"defaults: 100 x 100 in the centre", RectTransform{}, {450, 350, 100, 100}},
      {"stretched", Make({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), {0, 0, 1000, 800}},
      {"bottom-left corner", Make({0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}), {10, 20, 30, 40}},
      {"top-right corner inset", Make({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}), {890, 740, 100, 50}},
      {"full width with margins", Make({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, 60}), {20, 370, 960, 60}},
      {"pivot off centre", Make({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}), {500, 300, 200, 100}},
      {"scaled about a corner pivot", Make({0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}, {2, 3}), {0, 0, 100, 150}},
      {"mirrored scale keeps a positive rect",
       Make({0, 0}, {0, 0}, {0, 0}, {100, 0}, {50, 50}, {-1, 1}),
       {50, 0, 50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.SetScreenSize({1000, 800});
    Node* node = world.CreateNode("n");
    node->SetTransform(c.rect);
    ExpectRect(node->WorldRect(), c.expected);
  }
}

TEST(Transform, OffsetsMoveOneCornerEach) {
  World world;
  world.SetScreenSize({1000, 800});
  Node* node = world.CreateNode("n");
  // Stretching fills the screen with zero offsets, so afterwards each offset is the distance of
  // one corner from the matching screen corner. The width becomes 1000 - 10 - 30 = 960 and the
  // height 800 - 20 - 40 = 740.
  node->Stretch();
  node->SetOffsetMin({10, 20});
  node->SetOffsetMax({-30, -40});
  ExpectRect(node->WorldRect(), {10, 20, 960, 740});
  EXPECT_EQ(node->OffsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(node->OffsetMax(), (Vec2{-30, -40}));
}

TEST(Transform, ChildrenFollowTheirParentsPositionScaleAndSize) {
  World world;
  world.SetScreenSize({1000, 800});
  Node* parent = world.CreateNode("parent");
  // Size 200 at scale 2 covers 100 to 500 on both axes, with its centre at 300. The child is
  // centred there by default, and its 50 units become 100 on screen, so it starts at 250.
  parent->SetTransform(Make({0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {2, 2}));
  Node* child = parent->AddChild("child");
  child->SetSizeDelta({50, 50});
  ExpectRect(child->WorldRect(), {250, 250, 100, 100});

  // Cached values follow every later change above.
  parent->SetAnchoredPosition({0, 0});
  ExpectRect(child->WorldRect(), {150, 150, 100, 100});
  Node* filler = parent->AddChild("filler");
  filler->Stretch();
  // The stretched child takes the parent's new size times its scale: 100 * 2 by 300 * 2.
  parent->SetSizeDelta({100, 300});
  ExpectRect(filler->WorldRect(), {0, 0, 200, 600});
  // Only nodes read after this see the new screen size; the root created next must fill 500 x 500.
  world.SetScreenSize({500, 500});
  Node* stretched = world.CreateNode("stretched");
  stretched->Stretch();
  ExpectRect(stretched->WorldRect(), {0, 0, 500, 500});
}

TEST(Transform, LocalPositionIsRelativeToTheParentsPivot) {
  World world;
  Node* holder = world.CreateNode("holder");
  holder->SetWorldPosition({300, 900});
  Node* card = holder->AddChild("card");
  // Measured from the parent's pivot at (300, 900), which puts the card at y = 810; the next one,
  // nested in it, ends up at 720.
  card->SetLocalPosition({0, -90});
  EXPECT_EQ(card->WorldPosition(), (Vec2{300, 810}));
  Node* next = card->AddChild("next");
  next->SetLocalPosition({0, -90});
  EXPECT_EQ(next->WorldPosition(), (Vec2{300, 720}));
  next->SetWorldPosition({10, 20});
  // The world position was set, and the local one is derived from it: 10 - 300 = -290 and 20 - 810
  // = -790.
  EXPECT_EQ(next->LocalPosition(), (Vec2{-290, -790}));
  EXPECT_EQ(next->LocalToWorld({5, 5}), (Vec2{15, 25}));
  EXPECT_EQ(next->WorldToLocal({15, 25}), (Vec2{5, 5}));
}

TEST(Transform, ReparentingKeepsTheScreenPlaceUnlessAskedNotTo) {
  World world;
  Node* scaled = world.CreateNode("scaled");
  scaled->SetLocalScale({2, 2});
  scaled->SetWorldPosition({400, 400});
  Node* card = scaled->AddChild("card");
  card->SetLocalPosition({50, 0});
  // The card's pivot is on screen at 400 + 50 * 2 = 500 and 400, and the card is drawn at double
  // size through its parent's scale.
  Rect before = card->WorldRect();
  Node* other = world.CreateNode("other");
  other->SetWorldPosition({100, 100});

  ASSERT_TRUE(card->SetParent(other));
  ExpectRect(card->WorldRect(), before);
  // The new parent has scale 1, so the card must take over the factor 2 itself to keep its size on
  // screen. Its local position becomes (500 - 100, 400 - 100).
  EXPECT_EQ(card->LocalScale(), (Vec2{2, 2}));
  EXPECT_EQ(card->LocalPosition(), (Vec2{400, 300}));

  ASSERT_TRUE(card->SetParent(scaled, false));
  EXPECT_EQ(card->LocalPosition(), (Vec2{400, 300})) << "local values kept";
  // With local values kept, the old parent's scale applies to them again: 400 + 400 * 2 = 1200 and
  // 400 + 300 * 2 = 1000.
  EXPECT_EQ(card->WorldPosition(), (Vec2{1200, 1000}));
}

TEST(Transform, SiblingOrderAndPaths) {
  World world;
  Node* root = world.CreateNode("Root");
  Node* a = root->AddChild("A");
  Node* b = root->AddChild("B");
  Node* c = root->AddChild("C");
  // The order becomes B, C, A.
  a->SetAsLastSibling();
  EXPECT_EQ(root->Child(0), b);
  EXPECT_EQ(root->Child(2), a);
  // An index below zero is clamped to the first place, giving A, B, C. Moving C to 1 then gives A,
  // C, B.
  a->SetSiblingIndex(-5);
  EXPECT_EQ(root->Child(0), a);
  c->SetSiblingIndex(1);
  EXPECT_EQ(root->Child(1), c);
  EXPECT_EQ(c->SiblingIndex(), 1);
  Node* deep = c->AddChild("Deep");
  EXPECT_EQ(deep->Path(), "Root/C/Deep");
  EXPECT_EQ(root->Find("C/Deep"), deep);
  // The world accepts a full path, with or without a leading slash, as well as the bare name of a
  // nested node.
  EXPECT_EQ(world.Find("Root/C/Deep"), deep);
  EXPECT_EQ(world.Find("/Root/C/Deep"), deep);
  EXPECT_EQ(world.Find("Deep"), deep);
  c->SetActive(false);
  EXPECT_EQ(world.Find("Deep"), nullptr) << "inactive nodes are found only on request";
  EXPECT_EQ(world.Find("Deep", true), deep);
  EXPECT_EQ(root->Find("C/Deep"), deep) << "relative paths include inactive nodes";
  EXPECT_EQ(root->Find("C/Nope"), nullptr);
}

TEST(Transform, ComponentLookupsBelowAndAbove) {
  struct Mark : platform::Component {};
  World world;
  Node* root = world.CreateNode("Root");
  Node* a = root->AddChild("A");
  Node* b = a->AddChild("B");
  Node* c = root->AddChild("C");
  auto* ma = a->AddComponent<Mark>();
  auto* mb = b->AddComponent<Mark>();
  auto* mc = c->AddComponent<Mark>();
  // Results come depth first in sibling order, so B, which lies below A, precedes C.
  EXPECT_EQ(root->GetComponentsInChildren<Mark>(), (std::vector<Mark*>{ma, mb, mc}));
  EXPECT_EQ(root->GetComponentInChildren<Mark>(), ma);
  // The search upwards begins at the node itself, so B finds its own component before A's.
  EXPECT_EQ(b->GetComponentInParent<Mark>(), mb);
  a->SetActive(false);
  // Switching A off also hides B below it, and only C is left unless inactive nodes are asked for.
  EXPECT_EQ(root->GetComponentsInChildren<Mark>(), (std::vector<Mark*>{mc}));
  EXPECT_EQ(root->GetComponentsInChildren<Mark>(true).size(), 3u);
  EXPECT_EQ(world.FindComponent<Mark>(), mc);
  EXPECT_EQ(world.FindComponents<Mark>(true).size(), 3u);
}

}  // namespace
