// How the table's empty places and a dragged card look, through the real table scene and the art the
// app draws: the holders' pictures, the stock's refresh and lock pictures as the recycles run out,
// and the lifted card's shadow. With SOLITAIRE_LOOK_SHOTS set to a folder, the cases also write
// screenshots there to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "art/ArtNames.h"
#include "platform/app/App.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/input/Input.h"
#include "platform/render/PngFile.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "settings/ImageSettings.h"
#include "tests/game/TableFixture.h"
#include "view/CardItem.h"
#include "view/CardItemsDeck.h"
#include "view/PileLook.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;

platform::SpriteRef Art(TableSession& table, std::string_view name) {
  return ImageSettings::Instance(table.App()).Picture(name);
}

const platform::Image& ImageOf(CardItem& holder) { return *holder.GetNode().GetComponent<platform::Image>(); }

void MaybeScreenshot(TableSession& table, const std::string& name) {
  const char* folder = std::getenv("SOLITAIRE_LOOK_SHOTS");
  if (!folder) return;
  platform::SoftwareRenderer renderer;
  const platform::Bitmap picture = renderer.Capture(table.App().GetWorld());
  EXPECT_TRUE(!picture.Empty() && platform::PngFile::Write(picture, std::string(folder) + "/" + name)) << name;
}

TEST(TableLook, EachEmptyPlaceShowsWhatItTakes) {
  TableSession table(FreshDir("look-holders"));
  table.Run("wait 2.5");
  SolitaireStageViewHelperClass& view = table.View();
  const platform::SpriteRef empty = Art(table, ArtNames::kHolderEmpty);
  ASSERT_TRUE(empty);
  for (CardItem* holder : view.tableuStacks) {
    SCOPED_TRACE(holder->Id);
    EXPECT_EQ(ImageOf(*holder).GetSprite(), empty);
    EXPECT_GT(ImageOf(*holder).GetColor().a, 0.f);
  }
  // The foundation holders take one suit each; each shows that suit's sign.
  const struct { int holder, suit; } foundations[] = {{-101, 1}, {-102, 0}, {-103, 2}, {-104, 3}};
  for (const auto& f : foundations) {
    SCOPED_TRACE(f.holder);
    CardItem* holder = view.FindCardItem(f.holder);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(ImageOf(*holder).GetSprite(), Art(table, ArtNames::FoundationHolder(f.suit)));
    EXPECT_GT(ImageOf(*holder).GetColor().a, 0.f);
  }
  // The waste is no fifth foundation: nothing of its own is drawn.
  const platform::Image& waste = ImageOf(*view.FindCardItem(-300));
  EXPECT_TRUE(!waste.GetSprite() || waste.GetColor().a == 0.f) << "the waste slot draws a holder";
  EXPECT_EQ(waste.GetColor().a, 0.f);
  MaybeScreenshot(table, "holders.png");
}

// What the empty stock shows after each round of draws: the refresh picture while a recycle is left,
// the lock picture once none is.
struct StockCase {
  const char* name;
  bool standard, vegas, cumulative;
  std::vector<bool> lockedAfterRound;  // after drawing the stock empty in round 1, 2, 3 (recycling between)
};

TEST(TableLook, TheEmptyStockShowsRefreshWhileARecycleIsLeftAndLockOnceNone) {
  const StockCase cases[] = {
      {"standard", true, false, false, {false, false, false, false}},
      {"Vegas", false, true, false, {false, false, true}},
      {"Vegas cumulative", false, false, true, {true}},
  };
  for (const StockCase& c : cases) {
    SCOPED_TRACE(c.name);
    TableSession table(FreshDir(std::string("look-stock-") + c.name[0] + (c.cumulative ? "c" : "")));
    table.Run("wait 2.5");
    GameSettings& settings = table.Settings();
    settings.isOneCardSet = false;
    settings.isStandardSet = c.standard;
    settings.isVegasSet = c.vegas;
    settings.isCumulativeVegasSet = c.cumulative;
    table.Continue().ClearAllDataCard(true);
    table.Manager().OnNewGamePressed();
    table.Run("wait 2.5");
    const platform::Image& stock = *CardItemsDeck::instance()->image;
    const platform::SpriteRef refresh = Art(table, ArtNames::kStockRefresh), lock = Art(table, ArtNames::kStockLock);
    ASSERT_TRUE(refresh && lock);
    for (std::size_t round = 0; round < c.lockedAfterRound.size(); ++round) {
      SCOPED_TRACE("round " + std::to_string(round + 1));
      if (round > 0) {
        table.Run("tap-card -100");  // the recycle
        table.Run("wait 0.6");
      }
      for (int i = 0; i < 8; ++i) table.Run("tap-card -100");
      table.Run("wait 0.6");
      ASSERT_EQ(table.Dump().ViewPile(-100).size(), 0u) << "the stock is drawn empty";
      EXPECT_EQ(stock.GetSprite(), c.lockedAfterRound[round] ? lock : refresh);
      EXPECT_EQ(stock.GetColor().a, 1.f);
      MaybeScreenshot(table, std::string("stock-") +
                                 (c.cumulative ? "cumulative"
                                  : c.vegas    ? "vegas"
                                               : "standard") +
                                 "-" + std::to_string(round + 1) + ".png");
    }
  }
}

// The order the table's images are drawn in: every active image node, depth first.
std::vector<platform::Node*> DrawnImages(platform::App& app) {
  std::vector<platform::Node*> order;
  app.GetWorld().ForEachNode([&](platform::Node& node) {
    if (node.GetComponent<platform::Image>()) order.push_back(&node);
  });
  return order;
}

// Presses on a card and moves the pointer to `to` (screen space) without letting go.
void Hold(TableSession& table, CardItem& card, platform::Vec2 to) {
  platform::Driver& driver = table.GetDriver();
  const platform::Vec2 from = card.GetNode().WorldRect().Center();
  table.App().GetInput().PushPointerDown(from);
  driver.Loop().StepFrame();
  for (int i = 1; i <= 6; ++i) {
    table.App().GetInput().PushPointerMove(from + (to - from) * (float(i) / 6));
    driver.Loop().StepFrame();
  }
}

TEST(TableLook, ADraggedCardCastsAShadowAboveEveryOtherCardUntilTheDragEnds) {
  struct DragCase {
    const char* name;
    int holder;  // the pile whose top card is dragged
  } const cases[] = {{"a tableau card", -105}, {"the waste's top card", -300}};
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    TableSession table(FreshDir(std::string("look-drag-") + (c.holder == -300 ? "waste" : "tableau")));
    table.Run("wait 2.5");
    if (c.holder == -300) {
      table.Run("tap-card -100");
      table.Run("wait 0.6");
    }
    SolitaireStageViewHelperClass& view = table.View();
    CardItem* card = view.FindCardItem(c.holder)->getChildestCard();
    ASSERT_FALSE(card->isRoot);
    ASSERT_EQ(PileLook::Shadow(view), nullptr) << "nothing lifted before the drag";
    // Over the middle of the tableau, where it passes over other piles' cards.
    const CardItem* over = view.FindCardItem(-108)->getChildestCard();
    Hold(table, *card, over->GetNode().WorldRect().Center());
    ASSERT_TRUE(view.IsDragging());
    platform::Node* shadow = PileLook::Shadow(view);
    ASSERT_NE(shadow, nullptr) << "no shadow under the dragged card";
    EXPECT_EQ(shadow->GetComponent<platform::Image>()->GetSprite(), Art(table, ArtNames::kCardShadow));
    EXPECT_TRUE(shadow->ActiveInHierarchy());
    // It reaches beyond the card: a shadow, not a second face.
    const platform::Rect cardRect = card->GetNode().WorldRect(), shadowRect = shadow->WorldRect();
    EXPECT_GT(shadowRect.width, cardRect.width);
    EXPECT_GT(shadowRect.height, cardRect.height);
    // Drawn after every image of every other card and holder, and before the dragged card's own.
    const std::vector<platform::Node*> order = DrawnImages(table.App());
    std::size_t shadowAt = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] == shadow) shadowAt = i;
    for (std::size_t i = 0; i < order.size(); ++i) {
      CardItem* owner = order[i]->GetComponentInParent<CardItem>();
      if (!owner || order[i] == shadow || order[i]->Name() == PileLook::SHADOW_NODE) continue;
      const bool lifted = owner == card || card->GetNode().IsAncestorOf(&owner->GetNode());
      if (lifted)
        EXPECT_GT(i, shadowAt) << order[i]->Path() << " of the dragged card is under its shadow";
      else
        EXPECT_LT(i, shadowAt) << order[i]->Path() << " is drawn over the shadow";
    }
    MaybeScreenshot(table, std::string("drag-") + (c.holder == -300 ? "waste" : "tableau") + ".png");
    table.App().GetInput().PushPointerUp(over->GetNode().WorldRect().Center());
    table.GetDriver().Loop().StepFrame();
    table.Run("wait 0.6");
    EXPECT_FALSE(view.IsDragging());
    EXPECT_EQ(PileLook::Shadow(view), nullptr) << "the shadow stays after the drag";
    EXPECT_EQ(TableSession::Disagreement(table.Dump()), "");
  }
}

}  // namespace
}  // namespace solitaire::test
