/*
 * Builds small node trees in a World and checks how canvases scale, lay out and order them. The
 * screen size and the scaler's settings give a scale factor; rectangles in the world are in screen
 * pixels, while node sizes and offsets are in canvas units. Results are read straight after each
 * change, with no explicit layout call between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace {

using platform::Canvas;
using platform::CanvasScaler;
using platform::Node;
using platform::Vec2;
using platform::World;

struct ScaleCase {
  const char* name;
  Vec2 screen;
  float match;
  float expected;
};

// The blend is geometric: in landscape the width ratio is 1.778 and the height ratio 0.5625, and
// the square root of their product is 1. An arithmetic mean would give about 1.17.
TEST(Canvas, ScalerMatchesWidthHeightOrABlend) {
  const ScaleCase cases[] = {
      {"reference size", {1080, 1920}, 0.5f, 1.0f},
      {"half size", {540, 960}, 0.3f, 0.5f},
      {"landscape, match width", {1920, 1080}, 0, 1920.0f / 1080},
      {"landscape, match height", {1920, 1080}, 1, 1080.0f / 1920},
      {"landscape, half way: the geometric mean", {1920, 1080}, 0.5f, 1.0f},
      {"tablet, match width", {1536, 2048}, 0, 1536.0f / 1080},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.SetScreenSize(c.screen);
    Node* node = world.CreateNode("Canvas");
    auto* canvas = node->AddComponent<Canvas>();
    auto* scaler = node->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5);
    // The canvas covers the screen, in canvas units.
    EXPECT_NEAR(node->WorldRect().width, c.screen.x, 1e-3);
    // At half size the factor is 0.5, so 540 pixels are 1080 units wide.
    EXPECT_NEAR(node->Size().x, c.screen.x / c.expected, 1e-2);
  }
}

TEST(Canvas, ChildrenAreLaidOutInCanvasUnitsAndFollowTheScreen) {
  World world;
  world.SetScreenSize({540, 960});
  Node* root = world.CreateNode("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
  // A 200 x 100 button 50 units in from the top-right corner.
  Node* button = root->AddChild("Button");
  button->SetAnchors({1, 1}, {1, 1});
  button->SetPivot({1, 1});
  button->SetAnchoredPosition({-50, -50});
  button->SetSizeDelta({200, 100});
  // The scale is 0.5, so the top-right corner sits 25 pixels in from (540, 960), at (515, 935).
  // Taking off the 100 x 50 pixel size gives (415, 885).
  EXPECT_EQ(button->WorldRect(), (platform::Rect{415, 885, 100, 50}));

  world.SetScreenSize({1080, 1920});
  EXPECT_EQ(button->WorldRect(), (platform::Rect{830, 1770, 200, 100}));

  // An inner canvas only groups: it is laid out like any child.
  Node* inner = root->AddChild("Inner");
  inner->AddComponent<Canvas>();
  inner->SetSizeDelta({10, 10});
  EXPECT_FALSE(inner->IsScreenRoot());
  // Centred on the 1080 x 1920 parent at (540, 960), less half its size of 10.
  EXPECT_EQ(inner->WorldRect(), (platform::Rect{535, 955, 10, 10}));
}

TEST(Canvas, SortingOrderDecidesWhichRootIsOnTop) {
  World world;
  Node* hud = world.CreateNode("HUD");
  hud->AddComponent<Canvas>()->SetSortingOrder(10);
  Node* table = world.CreateNode("Table");
  table->AddComponent<Canvas>();
  // The later entry is drawn on top, so HUD comes last although it was created first.
  auto order = world.RootsInDrawOrder();
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], table);
  EXPECT_EQ(order[1], hud);
}

}  // namespace
