/*
 * Builds small trees of layout groups and children, runs the layout system once over the world,
 * and compares the rectangles that result. Rectangles are only read after that run, since it is
 * what places the children. Positions count from the bottom-left corner, so a column that starts
 * at the top gives its first child the highest y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/World.h"
#include "platform/ui/ColumnLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/RowLayoutGroup.h"

namespace {

using platform::Alignment;
using platform::LayoutElement;
using platform::Node;
using platform::Rect;
using platform::Vec2;
using platform::World;

// A group node of 400 x 200 with its bottom-left corner at the screen's origin.
Node* GroupNode(World& world) {
  Node* node = world.CreateNode("group");
  node->SetAnchors({0, 0}, {0, 0});
  node->SetPivot({0, 0});
  node->SetSizeDelta({400, 200});
  return node;
}

// ownSize is the child's size before layout; it shows in the result only where a group leaves that
// axis alone, as the column test does with widths. The tests pass -1 for a minimum they do not
// set.
Node* Child(Node* group, float minWidth, float minHeight, Vec2 ownSize = {100, 100}) {
  Node* child = group->AddChild("child");
  child->SetSizeDelta(ownSize);
  auto* e = child->AddComponent<LayoutElement>();
  e->minWidth = minWidth;
  e->minHeight = minHeight;
  return child;
}

void ExpectRects(const std::vector<Node*>& nodes, const std::vector<Rect>& want) {
  // A failed ASSERT leaves only this helper, not the calling test; it keeps want[i] below from
  // being read past its end.
  ASSERT_EQ(nodes.size(), want.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE("child " + std::to_string(i));
    Rect got = nodes[i]->WorldRect();
    EXPECT_NEAR(got.x, want[i].x, 1e-3);
    EXPECT_NEAR(got.y, want[i].y, 1e-3);
    EXPECT_NEAR(got.width, want[i].width, 1e-3);
    EXPECT_NEAR(got.height, want[i].height, 1e-3);
  }
}

TEST(LayoutGroup, RowSharesTheRoomLeftOverEquallyByDefault) {
  World world;
  Node* group = GroupNode(world);
  auto* row = group->AddComponent<platform::RowLayoutGroup>();
  // The order is left, right, top, bottom. The height left is 200 - 20 - 20 = 160, and the second
  // child starts at 10 + 130 + 20 = 160.
  row->padding = {10, 10, 20, 20};
  row->spacing = 20;
  std::vector<Node*> children{Child(group, 50, -1), Child(group, 150, -1)};
  platform::LayoutSystem::Run(world);
  // Inner 380 wide minus 20 spacing leaves 360: 160 over the minimums, 80 each.
  ExpectRects(children, {{10, 20, 130, 160}, {160, 20, 230, 160}});
}

TEST(LayoutGroup, RowWithoutExpansionKeepsMinimumsAndAligns) {
  World world;
  Node* group = GroupNode(world);
  auto* row = group->AddComponent<platform::RowLayoutGroup>();
  row->spacing = 10;
  row->forceExpandWidth = row->forceExpandHeight = false;
  row->childAlignment = Alignment::MiddleCenter;
  std::vector<Node*> children{Child(group, 50, 40), Child(group, 100, 80)};
  platform::LayoutSystem::Run(world);
  // 160 used of 400: 120 on each side; heights centred in 200.
  ExpectRects(children, {{120, 80, 50, 40}, {180, 60, 100, 80}});
}

TEST(LayoutGroup, ColumnStacksFromTheTopAndSkipsInactiveOrIgnoredChildren) {
  World world;
  Node* group = GroupNode(world);
  auto* column = group->AddComponent<platform::ColumnLayoutGroup>();
  // The first child's top is at 200 - 10 = 190, so its y is 190 - 30 = 160. The second lies one
  // gap lower at 160 - 4 - 50 = 106, which leaves neither room nor spacing for the two children in
  // between.
  column->padding = {5, 5, 10, 0};
  column->spacing = 4;
  column->controlChildWidth = false;
  column->forceExpandHeight = false;
  Node* first = Child(group, -1, 30, {60, 100});
  Node* hidden = Child(group, -1, 30);
  hidden->SetActive(false);
  Node* floating = Child(group, -1, 30);
  floating->GetComponent<LayoutElement>()->ignoreLayout = true;
  Node* second = Child(group, -1, 50, {80, 100});
  platform::LayoutSystem::Run(world);
  ExpectRects({first, second}, {{5, 160, 60, 30}, {5, 106, 80, 50}});
}

TEST(LayoutGroup, NestedGroupsReportTheirMinimumUpwards) {
  World world;
  Node* group = GroupNode(world);
  auto* column = group->AddComponent<platform::ColumnLayoutGroup>();
  column->forceExpandHeight = false;
  Node* inner = group->AddChild("inner");
  auto* row = inner->AddComponent<platform::RowLayoutGroup>();
  // The minimum width is 30 + 30 = 60; the minimum height is the taller child plus the padding, 60
  // + 5 + 5 = 70. At the top of the 200 high group that puts the row at y 130 and its children at
  // 135, with the 40 high child stretched to 60.
  row->padding = {0, 0, 5, 5};
  row->forceExpandWidth = false;
  Node* a = Child(inner, 30, 40);
  Node* b = Child(inner, 30, 60);
  platform::LayoutSystem::Run(world);
  EXPECT_EQ(row->MinSize(), (Vec2{60, 70}));
  // The column gives the row its full width and its minimum height, at the top.
  ExpectRects({inner}, {{0, 130, 400, 70}});
  // The row lays out its children in the space it was given.
  ExpectRects({a, b}, {{0, 135, 30, 60}, {30, 135, 30, 60}});
}

}  // namespace
