// What the scene drawer puts on the screen: order, alpha through fade groups, the flip scale, fill
// amounts, nine-slice borders, resized copies, and frames that are not drawn again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadeGroup.h"
#include "tests/platform/render/RenderFixture.h"

namespace {

using namespace render_test;
using platform::SoftwareRenderer;

// Each test builds a small world from boxes, blocks and pictures, lets a SoftwareRenderer draw it,
// and checks single pixels or the extent of the ink in the captured frame. Several also read the
// renderer's counters, because a right picture alone does not show whether a resized copy was made
// or a frame was drawn needlessly. The table-driven tests build a fresh world and renderer for
// each case, so nothing cached carries over. Tests that keep one renderer across captures do so on
// purpose: it has to notice the change made in between.
constexpr std::uint32_t kBlack = 0xFF000000;
// Pixels are 0xAARRGGBB. These colours are fully opaque, so a block drawn at alpha 1 can be
// compared exactly.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// First covers columns 20 to 119 and Second columns 80 to 179. Column 50 therefore meets only
// First, 150 only Second and 100 both, while (5, 5) lies outside the two.
TEST(DrawOrder, ChildrenCoverTheirParentAndLaterSiblingsCoverEarlierOnes) {
  auto world = MakeWorld(200, 100);
  Node* parent = Box(*world, nullptr, "Parent", 0, 0, 200, 100);
  Block(parent, {1, 0, 0, 1});
  Node* first = Box(*world, parent, "First", 20, 20, 100, 60);
  Block(first, {0, 1, 0, 1});
  Node* second = Box(*world, parent, "Second", 80, 20, 100, 60);
  Block(second, {0, 0, 1, 1});
  SoftwareRenderer renderer;

  Bitmap frame = renderer.Capture(*world);
  EXPECT_EQ(frame.At(5, 5), kRed) << "the parent shows where no child is";
  EXPECT_EQ(frame.At(50, 50), kGreen);
  EXPECT_EQ(frame.At(100, 50), kBlue) << "the later sibling lies over the earlier one";
  EXPECT_EQ(frame.At(150, 50), kBlue);

  // Nothing but the order changes here: no position, size or colour. The same renderer has to
  // treat that as a change, or the overlap at column 100 would stay blue.
  second->SetAsFirstSibling();
  frame = renderer.Capture(*world);
  EXPECT_EQ(frame.At(100, 50), kGreen) << "the sibling order changed, and the frame was drawn again";
}

// Below and Inactive are created after Top and cover the whole screen, so drawing by creation
// order would hide the red. Only Top's sorting order keeps it in front.
TEST(DrawOrder, RootsFollowTheirSortingOrderAndHiddenThingsAreNotDrawn) {
  auto world = MakeWorld(100, 100);
  Node* top = Box(*world, nullptr, "Top", 0, 0, 100, 100);
  Block(top, {1, 0, 0, 1});
  top->SetSortingOrder(5);
  Node* below = Box(*world, nullptr, "Below", 0, 0, 100, 100);
  Block(below, {0, 1, 0, 1});
  Node* off = Box(*world, nullptr, "Inactive", 0, 0, 100, 100);
  Block(off, {0, 0, 1, 1});
  off->SetActive(false);
  Node* disabled = Box(*world, top, "Disabled", 0, 0, 50, 50);
  // This disables the image and leaves its node active. (25, 25) lies inside its 50 × 50 box and
  // would be white if it were drawn; (75, 75) lies outside and shows Top either way.
  Block(disabled, {1, 1, 1, 1})->SetEnabled(false);
  SoftwareRenderer renderer;

  Bitmap frame = renderer.Capture(*world);
  EXPECT_EQ(frame.At(25, 25), kRed) << "sorting order 5 draws above order 0, whatever the root order";
  EXPECT_EQ(frame.At(75, 75), kRed);
}

// The expected alpha is the product of the values that count. With groups at 0.5 and 0.8 and an
// image at 0.5 that is 0.2, a grey of about 51.
TEST(Alpha, FadeGroupsAboveAnImageMultiplyItsAlpha) {
  struct Case {
    const char* name;
    float outer, inner, image;
    // Both flags apply to the inner group. Ignoring cuts off the groups above it but keeps its own
    // 0.6; disabling drops its own 0.1 but lets the outer 0.5 through.
    bool innerIgnoresAbove, innerDisabled;
    float expected;
  };
  const Case cases[] = {
      {"no groups but the image's alpha", 1, 1, 0.5f, false, false, 0.5f},
      {"nested groups multiply", 0.5f, 0.5f, 1, false, false, 0.25f},
      {"groups and the image's own alpha", 0.5f, 0.8f, 0.5f, false, false, 0.2f},
      {"a group ignoring the ones above", 0.25f, 0.6f, 1, true, false, 0.6f},
      {"a disabled group counts for nothing", 0.5f, 0.1f, 1, false, true, 0.5f},
      {"a group at 0 hides everything below", 0, 1, 1, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto world = MakeWorld(40, 40);
    Node* outer = Box(*world, nullptr, "Outer", 0, 0, 40, 40);
    outer->AddComponent<platform::FadeGroup>()->SetAlpha(c.outer);
    Node* inner = Box(*world, outer, "Inner", 0, 0, 40, 40);
    auto* group = inner->AddComponent<platform::FadeGroup>();
    group->SetAlpha(c.inner);
    group->SetIgnoreParentGroups(c.innerIgnoresAbove);
    group->SetEnabled(!c.innerDisabled);
    Block(Box(*world, inner, "White", 0, 0, 40, 40), {1, 1, 1, c.image});
    SoftwareRenderer renderer;
    Bitmap frame = renderer.Capture(*world);
    // White over black at alpha a gives grey a * 255.
    EXPECT_NEAR(Red(frame.At(20, 20)), c.expected * 255, 1.5);
    // Equal red and blue show that the fade darkens the white evenly and does not shift its
    // colour.
    EXPECT_EQ(Red(frame.At(20, 20)), Blue(frame.At(20, 20)));
  }
}

// The image's own colour stays white throughout, so the grey in the second capture comes from the
// button's tint alone. 0.78 * 0.5 * 255 is 99.45, and the tolerance accepts 98 to 100.
TEST(Alpha, AButtonTintsTheImageOnItsNode) {
  auto world = MakeWorld(40, 40);
  Node* node = Box(*world, nullptr, "Button", 0, 0, 40, 40);
  Block(node, {1, 1, 1, 1});
  auto* button = node->AddComponent<platform::Button>();
  SoftwareRenderer renderer;
  EXPECT_EQ(renderer.Capture(*world).At(20, 20), kWhite);
  button->SetInteractable(false);
  // Greyed out: 0.78 of the colour at half alpha over black.
  EXPECT_NEAR(Red(renderer.Capture(*world).At(20, 20)), 0.78 * 0.5 * 255, 1.5);
}

TEST(FlipScale, AHorizontalScaleSquashesThePictureAboutItsPivotAndANegativeOneMirrorsIt) {
  struct Case {
    float scale;
    int width;           // drawn columns
    // The picture is red on the left and blue on the right, so a mirrored card begins with blue.
    std::uint32_t left;  // colour at the left edge of what is drawn
  };
  // The width follows the size of the scale and ignores its sign: 0.25 of 100 columns gives 25,
  // and -0.5 gives 50 with the halves swapped.
  const Case cases[] = {{1, 100, kRed},   {0.5f, 50, kRed}, {0.25f, 25, kRed},
                        {0.02f, 2, kRed}, {-1, 100, kBlue}, {-0.5f, 50, kBlue}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    auto world = MakeWorld(200, 200);
    Node* card = CentredBox(*world, nullptr, "Card", 50, 30, 100, 140);  // pivot at (100, 100)
    Picture(card, MakeSprite(Halves(100, 140, kRed, kBlue)));
    card->SetLocalScale({c.scale, 1});
    SoftwareRenderer renderer;
    Bitmap frame = renderer.Capture(*world);
    auto [first, last] = InkedColumns(frame, 100);
    EXPECT_NEAR(last - first + 1, c.width, 1);
    // The + 1 turns the last column into the right edge: columns 50 to 149 give (50 + 149 + 1) / 2
    // = 100, which is the pivot.
    EXPECT_NEAR((first + last + 1) / 2.0, 100, 1) << "squashed about the pivot, at the card's centre";
    EXPECT_EQ(frame.At(first, 100), c.left);
    // Row 30 is the card's top row. Finding the same width there as in the middle shows that the
    // horizontal scale left the height alone.
    EXPECT_EQ(InkedColumns(frame, 30).second - InkedColumns(frame, 30).first + 1, last - first + 1)
        << "the full height is kept";
    EXPECT_EQ(renderer.Stats().scaledCopies, 0) << "the flip narrows the picture made for the card's size";
  }
  // Scale 0 stands apart from the table because no column is inked, so there is no left edge to
  // look at. InkedColumns then reports -1 as the last column.
  auto world = MakeWorld(200, 200);
  Node* card = CentredBox(*world, nullptr, "Card", 50, 30, 100, 140);
  Picture(card, MakeSprite(Halves(100, 140, kRed, kBlue)));
  card->SetLocalScale({0, 1});
  SoftwareRenderer renderer;
  EXPECT_EQ(InkedColumns(renderer.Capture(*world), 100).second, -1) << "at scale 0 the card is edge-on";
}

// The fill is a share of the 160 columns, rounded to whole pixels: 0.25 gives 40, and 0.01 gives
// 1.6, drawn as 2.
TEST(FillAmount, OnlyTheLeftPartOfTheWidthIsDrawn) {
  struct Case {
    float fill;
    int columns;
  };
  for (const Case& c : {Case{1, 160}, Case{0.5f, 80}, Case{0.25f, 40}, Case{0.01f, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.fill);
    auto world = MakeWorld(200, 100);
    // A picture and a plain block: both fill from their left edge.
    Picture(Box(*world, nullptr, "Picture", 20, 10, 160, 30), MakeSprite(Halves(160, 30, kRed, kBlue)))
        ->SetFillAmount(c.fill);
    Block(Box(*world, nullptr, "Block", 20, 60, 160, 30), {0, 1, 0, 1})->SetFillAmount(c.fill);
    SoftwareRenderer renderer;
    Bitmap frame = renderer.Capture(*world);
    // Row 25 crosses the picture, which spans rows 10 to 39, and row 75 crosses the block, which
    // spans rows 60 to 89.
    for (int row : {25, 75}) {
      auto [first, last] = InkedColumns(frame, row);
      // A row without ink has its last column before its first, so the subtraction is skipped and
      // the count is 0.
      EXPECT_EQ(last >= first ? last - first + 1 : 0, c.columns) << "row " << row;
      if (c.columns > 0) {
        EXPECT_EQ(first, 20) << "row " << row;
      }
    }
    if (c.columns > 0) {
      EXPECT_EQ(frame.At(20, 25), kRed) << "the picture's own left part, not a squashed whole";
    }
  }
}

// A 30 × 30 nine-slice picture with 10-pixel borders: corners red, green, blue, white (clockwise from
// the top left), edges grey, centre yellow.
Bitmap Panel() {
  // Grey goes in first; the centre and the corners are painted over it, and what stays grey is the
  // four edges.
  Bitmap b(30, 30, 0xFF808080);
  for (int y = 10; y < 20; ++y)
    for (int x = 10; x < 20; ++x) b.At(x, y) = 0xFFFFFF00;
  // One pass over 10 × 10 pixels paints all four corners: the offset 20 is the side of 30 less the
  // border of 10.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      b.At(x, y) = kRed;
      b.At(x + 20, y) = kGreen;
      b.At(x + 20, y + 20) = kBlue;
      b.At(x, y + 20) = kWhite;
    }
  return b;
}

// The panel covers columns 50 to 249 and rows 40 to 159. The red corner must end at (59, 49), so
// column 60 already belongs to the stretched edge.
TEST(NineSlice, CornersKeepTheirPixelSizeAndTheMiddleStretches) {
  auto world = MakeWorld(300, 200);
  Picture(Box(*world, nullptr, "Panel", 50, 40, 200, 120), MakeSprite(Panel(), 10, 10, 10, 10));
  SoftwareRenderer renderer;
  Bitmap frame = renderer.Capture(*world);
  EXPECT_EQ(Inked(frame, kBlack).x0, 50);
  // Each corner exactly 10 × 10 at its corner of the 200 × 120 rectangle.
  EXPECT_EQ(frame.At(50, 40), kRed);
  EXPECT_EQ(frame.At(59, 49), kRed);
  EXPECT_NE(frame.At(60, 40), kRed);
  EXPECT_EQ(frame.At(249, 40), kGreen);
  EXPECT_EQ(frame.At(240, 49), kGreen);
  EXPECT_EQ(frame.At(249, 159), kBlue);
  EXPECT_EQ(frame.At(50, 159), kWhite);
  EXPECT_EQ(frame.At(150, 45), 0xFF808080u) << "top edge stretched across";
  EXPECT_EQ(frame.At(150, 100), 0xFFFFFF00u) << "centre stretched both ways";
  EXPECT_EQ(renderer.Stats().scaledCopies, 0) << "nine-slice pictures are drawn from the picture itself";
}

// Two 10-pixel borders need 20 pixels, but the rectangle has 10, so each corner shrinks to 5.
// Every outermost pixel must still show its own corner's colour.
TEST(NineSlice, ARectangleSmallerThanTwoCornersShrinksThemEvenly) {
  auto world = MakeWorld(100, 100);
  Picture(Box(*world, nullptr, "Panel", 10, 10, 10, 10), MakeSprite(Panel(), 10, 10, 10, 10));
  SoftwareRenderer renderer;
  Bitmap frame = renderer.Capture(*world);
  // Half-size corners, nothing drawn outside the rectangle.
  EXPECT_EQ(frame.At(10, 10), kRed);
  EXPECT_EQ(frame.At(19, 10), kGreen);
  EXPECT_EQ(frame.At(19, 19), kBlue);
  EXPECT_EQ(frame.At(10, 19), kWhite);
  Box4 ink = Inked(frame, kBlack);
  EXPECT_EQ(ink.x0, 10);
  EXPECT_EQ(ink.x1, 19);
  EXPECT_EQ(ink.y1, 19);
}

// A 1-pixel checkerboard of black and white.
Bitmap Checker(int w, int h) {
  // The parity makes (0, 0) black and (1, 0) white, which the 1:1 check in the resizing test
  // relies on.
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.At(x, y) = (x + y) % 2 ? kWhite : kBlack;
  return b;
}

TEST(Resizing, APictureDrawnAtAnotherSizeIsResizedOnceAndWell) {
  auto world = MakeWorld(200, 200);
  Node* node = Box(*world, nullptr, "Checker", 0, 0, 100, 100);
  Picture(node, MakeSprite(Checker(200, 200)));
  platform::Image* other = Block(Box(*world, nullptr, "Other", 150, 150, 20, 20), {1, 0, 0, 1});
  // In this mode Render draws changed frames by itself. The default mode would leave framesDrawn
  // at 0 here.
  SoftwareRenderer renderer(SoftwareRenderer::Mode::EveryFrame);
  for (int frame = 0; frame < 3; ++frame) {
    // Without a change the later frames would be skipped, and a count of one resized copy would
    // say nothing about the copy being kept.
    other->SetColor({1, float(frame) / 4, 0, 1});  // something else changes every frame
    renderer.Render(*world);
  }
  EXPECT_EQ(renderer.Stats().framesDrawn, 3);
  EXPECT_EQ(renderer.Stats().scaledCopies, 1) << "one resized copy, kept for the next frames";
  // Area averaging turns the fine checkerboard grey; nearest-neighbour shrinking would keep pure
  // black and white pixels.
  Bitmap frame = renderer.Capture(*world);
  // Each drawn pixel covers 2 × 2 source pixels, two black and two white, so the average is 127.5.
  // Column 99 is the last one, so the edge has to average like the inside.
  for (int x : {10, 11, 50, 99}) EXPECT_NEAR(Red(frame.At(x, 40)), 128, 2) << x;

  // The box now has the picture's own 200 × 200 pixels. No further copy may be made, so the
  // counter stays at 1.
  node->SetSizeDelta({200, 200});
  EXPECT_EQ(renderer.Capture(*world).At(0, 0), kBlack) << "at its own size the picture is drawn 1:1";
  EXPECT_EQ(renderer.Capture(*world).At(1, 0), kWhite);
  EXPECT_EQ(renderer.Stats().scaledCopies, 1);
}

// A picture of four quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
Bitmap Quarters(int side) {
  Bitmap b(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const bool right = x >= side / 2, bottom = y >= side / 2;
      b.At(x, y) = bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
    }
  return b;
}

TEST(Resizing, OnePictureAtManySizesInOneFrameIsDrawnWholeAtEachSize) {
  // A burst of particles: one picture, each copy its own size, more sizes than the cache keeps.
  constexpr int kSizes = 12;
  auto world = MakeWorld(600, 120);
  const platform::SpriteRef sprite = MakeSprite(Quarters(48));
  std::vector<Node*> copies;
  for (int i = 0; i < kSizes; ++i) {
    // The sides run from 20 to 42 in steps of 2, so no two copies can share a resized picture. At
    // a spacing of 48 even the largest leaves 6 pixels before the next.
    const int side = 20 + 2 * i;
    copies.push_back(Box(*world, nullptr, "Copy" + std::to_string(i), float(4 + 48 * i), 40, float(side), float(side)));
    Picture(copies.back(), sprite);
  }
  SoftwareRenderer renderer;
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    // Every copy moves a pixel a frame, so each frame draws all of them again.
    for (int i = 0; i < kSizes; ++i) copies[std::size_t(i)]->SetAnchoredPosition({float(4 + 48 * i + frame), -40});
    const Bitmap shot = renderer.Capture(*world);
    for (int i = 0; i < kSizes; ++i) {
      SCOPED_TRACE(i);
      const int side = 20 + 2 * i, x = 4 + 48 * i + frame, y = 40;
      // A quarter in from each edge is the middle of a colour field, away from the blended seams:
      // for side 20 these are 5 and 14, with the seam at 10.
      const int near = side / 4, far = side - 1 - side / 4;
      EXPECT_EQ(shot.At(x + near, y + near), kRed);
      EXPECT_EQ(shot.At(x + far, y + near), kGreen);
      EXPECT_EQ(shot.At(x + near, y + far), kBlue);
      EXPECT_EQ(shot.At(x + far, y + far), kWhite);
      // The search window reaches 2 pixels past the copy on each side. That shows ink outside the
      // rectangle, yet stays clear of the neighbour, which is at least 6 pixels away.
      const Box4 ink = Inked(shot, kBlack, x - 2, y - 2, side + 4, side + 4);
      EXPECT_EQ(ink.x1 - ink.x0 + 1, side) << "drawn over its whole rectangle";
      EXPECT_EQ(ink.y1 - ink.y0 + 1, side);
    }
  }
}

TEST(Redraw, AFrameInWhichNothingChangedIsNotDrawnAgain) {
  auto world = MakeWorld(100, 100);
  Block(Box(*world, nullptr, "Block", 0, 0, 50, 50), {1, 0, 0, 1});
  SoftwareRenderer renderer(SoftwareRenderer::Mode::EveryFrame);
  for (int i = 0; i < 5; ++i) renderer.Render(*world);
  EXPECT_EQ(renderer.Stats().framesDrawn, 1);
  // One move followed by two Render calls may add just one frame, taking the count from 1 to 2.
  world->Root(0)->SetAnchoredPosition({10, -10});
  renderer.Render(*world);
  renderer.Render(*world);
  EXPECT_EQ(renderer.Stats().framesDrawn, 2);

  world->SetScreenSize({80, 60});
  Bitmap frame = renderer.Capture(*world);
  EXPECT_EQ(frame.width, 80) << "a new screen size is a new surface, drawn at once";
  EXPECT_EQ(frame.height, 60);
  EXPECT_EQ(renderer.Stats().framesDrawn, 3);

  // A new renderer has not drawn this world yet, so the 0 comes from its mode and not from an
  // unchanged scene.
  SoftwareRenderer onDemand;
  for (int i = 0; i < 5; ++i) onDemand.Render(*world);
  EXPECT_EQ(onDemand.Stats().framesDrawn, 0) << "headless runs draw only for screenshots";
}

TEST(Screenshot, WritesThePngOfTheCurrentFrame) {
  auto world = MakeWorld(64, 48);
  Block(Box(*world, nullptr, "Block", 8, 8, 16, 16), {0, 0.5f, 1, 1});
  SoftwareRenderer renderer;
  const auto file = std::filesystem::path(testing::TempDir()) / "render-screenshot" / "frame.png";
  // Clearing the folder means the file read back comes from this run, and that Screenshot has to
  // cope with a missing folder.
  std::filesystem::remove_all(file.parent_path());
  ASSERT_TRUE(renderer.Screenshot(*world, file));
  auto read = platform::PngFile::Read(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->pixels, renderer.Capture(*world).pixels);
  // (10, 10) lies inside the block, and the green of 0.5 becomes 127.5, rounded up to 0x80.
  EXPECT_EQ(read->At(10, 10), 0xFF0080FFu);

  // The capture has to exist before the failing call to catch its warning. No folder can be
  // created under /proc, so the write fails whoever runs the test.
  platform::LogCapture log;
  EXPECT_FALSE(renderer.Screenshot(*world, "/proc/no-such-folder/frame.png"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Screenshot: cannot write"));
}

}  // namespace
