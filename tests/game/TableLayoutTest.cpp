// The table's layouts as a player sees them on the running table: the holders on the anchors of the
// orientation and the playing hand (and the holder steps that move them), the HUD kept hidden by a
// win through a rotation, the background picture of each orientation, the safe-area insets of each
// ratio class, the banner's decision after a change, and the main menu's two layouts.
#include <nlohmann/json.hpp>

#include "hud/HUDController.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "settings/ImageSettings.h"
#include "tests/game/TableFixture.h"
#include "view/AdjustRectTransformForSafeArea.h"
#include "view/BackGround.h"
#include "view/SmartOrientationStage.h"

namespace solitaire::test {
namespace {

SmartOrientationStage& Stage(TableSession& table) {
  auto stages = table.App().GetWorld().FindComponents<SmartOrientationStage>();
  EXPECT_EQ(stages.size(), 1u);
  return *stages.at(0);
}

platform::Vec2 At(const CardItem* holder) { return holder->GetNode().WorldPosition(); }

// Both axes must differ by less than half a unit, so rounding passes but a holder on another
// anchor does not.
bool Near(platform::Vec2 a, platform::Vec2 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }

TEST(TableLayout, TheHoldersStandOnTheAnchorsOfTheOrientationAndTheHandTheLeftHandSwapsThem) {
  struct Case {
    int width, height;
    bool leftHand;
  };
  // Two screens by two hands reach all four anchors an entry can choose from.
  const Case cases[] = {{1080, 1920, false}, {1080, 1920, true}, {2400, 1080, false}, {2400, 1080, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.leftHand ? " left" : " right"));
    TableSession table(FreshDir("layout-hand"), 21, c.width, c.height);
    table.Run("wait 2.5");
    // As the settings screen does: the setting, then the view settings (which refresh the layouts).
    table.Settings().isHandSet = c.leftHand;
    table.Manager().UpdateViewSettings();
    table.Run("frames 2");
    const bool portrait = c.height > c.width;
    SmartOrientationStage& stage = Stage(table);
    // The lists cover the stock and waste stacks, the foundations and the tableau; each holder is
    // compared with the anchor for the current orientation and hand.
    for (const auto* list : {&stage.stackTransforms, &stage.foundationTransforms, &stage.tableuSmartHandTransforms})
      for (const SmartTransformHand& entry : *list) {
        ASSERT_NE(entry.target.Get(), nullptr);
        EXPECT_TRUE(Near(entry.target->WorldPosition(), entry.Anchor(portrait, c.leftHand)->WorldPosition()))
            << entry.target->Name();
        // Only the stock must have different anchors for the two hands; other holders may share
        // one. Without this, a layout that ignored the hand could still pass the check above.
        EXPECT_FALSE(
            Near(entry.Anchor(portrait, true)->WorldPosition(), entry.Anchor(portrait, false)->WorldPosition()) &&
            entry.target->Name() == "Stock")
            << "the hands put the stock in different places";
      }
    const SolitaireStageViewHelperClass& view = table.View();
    for (const CardItem* foundation : view.foundationStacks) {
      // The comparison is strict and made against each foundation, so the stock has to stand
      // beyond the outermost of them, in portrait and in landscape.
      if (c.leftHand)
        EXPECT_LT(At(view.stockStack).x, At(foundation).x) << "the left hand has the stock on the left";
      else
        EXPECT_GT(At(view.stockStack).x, At(foundation).x) << "the right hand has the stock on the right";
    }
  }
}

// With a wait before the holder steps (the layout's default), a change moves the holders a second
// later, with the hand taken at the change; a step outliving its layout does nothing.
TEST(TableLayout, TimedHolderStepsMoveASecondLaterWithTheHandTakenAtTheChange) {
  // The step wait is watched from both sides: at about 0.5 seconds the holders must not have
  // moved, at about 1.1 they must have landed.
  TableSession table(FreshDir("layout-steps"), 21, 1080, 1920);
  table.Run("wait 2.5");
  SmartOrientationStage& stage = Stage(table);
  // Set before the resize, because the steps started by that change are the ones that must wait.
  stage.holderStepDelay = 1.0f;
  // A reference into the stage's own list, so it may be used only while the stage lives.
  const SmartTransformHand& stock = stage.stackTransforms.at(0);
  const platform::Vec2 before = stock.target->AnchoredPosition();
  table.Run("resize 1920 1080");
  table.Run("frames 2");  // the flip is applied: the quiet second after the start's apply is long over
  ASSERT_FALSE(table.GetDriver().Dump()["orientation"]["isVertical"].get<bool>());
  // Eleven foundation and tableau holders, -101 to -111, plus the stock and the waste make 13.
  EXPECT_GE(stage.PendingHolderSteps(), 13) << "a step per holder";
  table.Settings().isHandSet = true;  // after the change: its steps keep the right hand
  table.Run("wait 0.5");
  EXPECT_TRUE(Near(stock.target->AnchoredPosition(), before)) << "the holders wait a second";
  // Shows that the landscape anchor really is elsewhere; otherwise the landing check below would
  // pass without any move.
  EXPECT_FALSE(Near(stock.target->WorldPosition(), stock.Anchor(false, false)->WorldPosition()));
  table.Run("wait 0.6");
  EXPECT_EQ(stage.PendingHolderSteps(), 0);
  // Still the right-hand anchor, although the setting has said left hand since just after the
  // change.
  EXPECT_TRUE(Near(stock.target->WorldPosition(), stock.Anchor(false, false)->WorldPosition()));

  // A change whose layout goes away before its steps end leaves the holders where they are.
  table.Run("resize 1080 1920");
  table.Run("frames 2");
  const platform::Vec2 landed = stock.target->WorldPosition();
  // The node is taken out before Destroy, since `stock` refers into the list that goes away with
  // the stage.
  platform::Node* stockNode = stock.target.Get();
  stage.Destroy();
  // Longer than the one-second step delay, so a step that had survived the stage would have moved
  // the stock by now.
  table.Run("wait 1.5");
  EXPECT_TRUE(Near(stockNode->WorldPosition(), landed));
}

TEST(TableLayout, AWinThenRotationsKeepTheHudHidden) {
  TableSession table(FreshDir("layout-win"), 31, 1080, 1920);
  table.Run("wait 2.5");
  // The stop function never says stop, so the whole solution is played and the game is won.
  PlaySolution(table, [] { return false; });
  table.Run("wait 1");
  ASSERT_TRUE(table.Manager().GetManagerLogic().isGameWin);
  HUDController* hud = table.App().Instances().Find<HUDController>();
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(hud->ActiveLayout(), nullptr) << "the win hides the HUD";
  for (const char* size : {"resize 1920 1080", "resize 1080 1920", "resize 1440 1440"}) {
    SCOPED_TRACE(size);
    table.Run(size);
    // Covers the quiet second between two applied changes and the flip after it, so the check sees
    // the finished rotation.
    table.Run("wait 1.3");
    EXPECT_EQ(hud->ActiveLayout(), nullptr);
    // Each layout's own flag is read, not its state in the hierarchy: a hidden parent would
    // otherwise mask a layout that the rotation had switched on again.
    for (const char* layout : {"PortraitLayout", "LandscapeLayout"})
      EXPECT_FALSE(table.App().GetWorld().Find("HUD", true)->FindDescendant(layout)->ActiveSelf()) << layout;
  }
}

TEST(TableLayout, TheBackgroundPictureIsThePickedOneOfTheOrientation) {
  TableSession table(FreshDir("layout-background"), 21, 1080, 1920);
  table.Run("wait 2.5");
  const ImageSettings& images = ImageSettings::Instance(table.App());
  platform::Node* node = table.App().GetWorld().Find("Background", true);
  ASSERT_NE(node, nullptr);
  auto* background = node->GetComponent<BackGround>();
  ASSERT_NE(background, nullptr);
  auto* image = node->GetComponent<platform::Image>();
  for (int picked : {0, 1}) {
    SCOPED_TRACE(picked);
    ASSERT_GT(images.background.size(), static_cast<std::size_t>(picked));
    // The two orientations need different pictures for this index, or the checks below could not
    // tell them apart.
    ASSERT_NE(images.background[picked], images.backgroundPortrait[picked]);
    table.Settings().visualPlayBackgroundSet = picked;
    table.Manager().UpdateViewSettings();
    // On the second pass this turns the screen back from the landscape that the first pass left
    // behind.
    table.Run("resize 1080 1920");
    table.Run("wait 1.3");
    EXPECT_EQ(background->Shown(), images.backgroundPortrait[picked]);
    // Kept to prove that the drawn sprite changes too, not only the picture that BackGround
    // reports.
    const platform::Sprite* portrait = image->GetSprite().get();
    table.Run("resize 1920 1080");
    table.Run("wait 1.3");
    EXPECT_EQ(background->Shown(), images.background[picked]);
    EXPECT_NE(image->GetSprite().get(), portrait) << "the picture on the screen changed";
  }
}

// The insets of each ratio class on the table's panel, with distinct additions and banner heights
// per class set on it (in pixels; the banners in layout units).
TEST(TableLayout, TheSafeAreaInsetsFollowTheRatioClassOfTheScreen) {
  struct Case {
    const char* name;
    int width, height;
    const char* screenLines;         // driver lines for the safe area and cut-outs, "" for none
    int orientationSetting;          // 0 Auto, 1 Portrait
    int resolution;                  // the display marker
    // The expected additions without the banner, which is kept apart because it is measured in
    // other units.
    float top, bottom, left, right;  // pixels
    float banner;                    // layout units, on the bottom edge
  };
  // Additions: tablet 40 / 30, above 2: 60 / 50, exactly 2: 80 / 70, normal 10 / 20 per unit of r.
  const Case cases[] = {
      {"tablet portrait", 1536, 2048, "", 0, -1, 40, 30, 0, 0, 11},
      {"above 2, portrait", 1080, 2400, "", 0, -1, 60, 50, 0, 0, 22},
      {"exactly 2", 1080, 2160, "", 0, -1, 80, 70, 0, 0, 22},
      {"normal, by the ratio", 1080, 1920, "", 0, -1, 10 * 1920.0f / 1080, 20 * 1920.0f / 1080, 0, 0, 33},
      {"above 2, landscape: the sides", 2400, 1080, "", 0, -1, 0, 0, 50, 60, 22},
      {"a cut-out adds its smaller side", 1080, 1920, "cutout 440 0 200 90", 0, -1, 10 * 1920.0f / 1080 + 90,
       20 * 1920.0f / 1080 + 90, 0, 0, 33},
      {"locked to portrait with a notch: the base inset", 1080, 2400, "safe-area 0 110 1080 2230", 1, -1,
       2400 - (2230 - 50) + 60, 2400 - (2230 - 50) + 50, 0, 0, 22},
      {"a fixed display size ignores its cut-outs", 1125, 2436, "cutout 400 0 300 80", 0, 1, 60, 50, 0, 0, 22},
  };
  // Worked rows: 1920 / 1080 is about 1.78, so the normal class gives 17.8 on top and 35.6 below,
  // and a 200 by 90 cut-out adds 90 to both. With the notch and the portrait lock the base is 2400
  // - (2230 - 50) = 220, which gives 280 on top and 270 below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableSession table(FreshDir("layout-safe"), 21, c.width, c.height);
    table.Settings().orientationType = static_cast<OrientationType>(c.orientationSetting);
    table.Run("wait 2.5");
    auto* panel = table.View().GetNode().GetComponent<AdjustRectTransformForSafeArea>();
    ASSERT_NE(panel, nullptr);
    // In the portrait rows the addWidth values land on the top edge and the addHeight values on
    // the bottom; in landscape they land on the right and the left. All values differ, so a wrong
    // class or edge shows up in the numbers.
    panel->addWidthScreenRatioTablet = 40;
    panel->addHeightcreenRatioTablet = 30;
    panel->addWidthScreenRatioLarge2 = 60;
    panel->addHeightcreenRatioLarge2 = 50;
    panel->addWidthScreenRatioEqual2 = 80;
    panel->addHeightcreenRatioEqual2 = 70;
    panel->addWidthScreenNormal = 10;
    panel->addHeightScreenNormal = 20;
    panel->adjustForBannerAd = true;
    panel->bannerHeightTable = 11;
    panel->bannerHeightLarge2 = 22;
    panel->bannerHeightMobile = 33;
    // An empty text means the plain screen; otherwise the row holds a single driver line, as Run
    // carries out one at a time.
    if (*c.screenLines) table.Run(c.screenLines);
    table.Run("frames 2");
    EXPECT_EQ(panel->resolution, c.resolution);
    platform::Canvas* canvas = table.View().GetNode().Parent()->GetComponent<platform::Canvas>();
    const float scale = canvas->ScaleFactor();
    const auto& in = panel->Applied();
    EXPECT_NEAR(in.top * scale, c.top, 0.05f);
    // The banner is taken off before scaling, because it is in layout units while the expected
    // inset is in pixels. For the tablet row at scale s, the bottom is 30 / s + 11 units, and (30
    // / s + 11 - 11) * s gives 30 again.
    EXPECT_NEAR((in.bottom - c.banner) * scale, c.bottom, 0.05f);
    EXPECT_NEAR(in.left * scale, c.left, 0.05f);
    EXPECT_NEAR(in.right * scale, c.right, 0.05f);
    // The dump tells the same.
    EXPECT_NEAR(table.GetDriver().Dump()["orientation"]["insets"]["top"].get<float>(), in.top, 0.01f);
  }
}

// Answers the stage's questions from two flags and counts its requests, so a test can set the
// conditions and see which decision was taken.
class RecordingBannerHost : public IStageOrientationHost {
 public:
  bool ready = true, allowed = true;
  int shown = 0, hidden = 0, toggles = 0;
  bool IsBannerReady() const override { return ready; }
  bool PuedoMostrarBanner() const override { return allowed; }
  void ShowBanner() override { ++shown; }
  void HideBanner() override { ++hidden; }
  bool ToggleBottomPanel() override {
    ++toggles;
    return true;
  }
};

// Readiness comes first: with no banner ready nothing is logged or called. Then the permission is
// logged, then the device kind, and only a device that is no iPad gets the banner. Landscape asks
// for the banner to be hidden and logs none of these lines.
TEST(TableLayout, ASecondAfterAChangeTheBannerIsShownOnlyWhereItIsReadyAllowedAndNoIPad) {
  struct Case {
    const char* name;
    int width, height;
    bool ready, allowed;
    const char* model;
    // The expected log lines in order; the list ends at the condition that stopped the decision.
    std::vector<std::string> lines;
    int shown, hidden;
  };
  const Case cases[] = {
      {"portrait",
       1080,
       1920,
       true,
       true,
       "Pixel 7",
       {"PUEDO MOSTRAR BANNER: True", "DISPOSITIVO IPAD:False", "MUESTRO BANNER"},
       1,
       0},
      {"an iPad",
       1080,
       1920,
       true,
       true,
       "iPad13,4",
       {"PUEDO MOSTRAR BANNER: True", "DISPOSITIVO IPAD:True", "Es un iPad, no muestro el banner"},
       0,
       0},
      {"a screen too short", 1080, 1920, true, false, "Pixel 7", {"PUEDO MOSTRAR BANNER: False"}, 0, 0},
      {"no banner ready", 1080, 1920, false, true, "Pixel 7", {}, 0, 0},
      {"landscape", 1920, 1080, true, true, "Pixel 7", {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableSession table(FreshDir("layout-banner"), 21, c.width, c.height);
    table.Run("wait 2.5");
    // The iPad row has the same screen size as the phone rows, so only the model name can make the
    // difference.
    table.App().GetDevice().SetModel(c.model, "");
    RecordingBannerHost host;
    host.ready = c.ready;
    host.allowed = c.allowed;
    SmartOrientationStage& stage = Stage(table);
    stage.host = &host;
    platform::LogCapture log;
    table.Manager().UpdateViewSettings();  // a change of the view settings restarts the banner step
    table.Run("wait 0.6");
    table.Manager().UpdateViewSettings();  // ... so the first step never ends
    table.Run("wait 0.6");
    // About 1.2 seconds after the first change but only 0.6 after the second: a first step that
    // had not been cancelled would have called the host by now.
    EXPECT_EQ(host.shown + host.hidden, 0) << "the second change's wait is not over";
    table.Run("wait 0.6");
    std::vector<std::string> lines;
    // Both spellings are needed because the search is case-sensitive: the refusal line says "iPad"
    // and has "banner" only in small letters.
    for (const auto& line : log.Lines())
      if (line.text.find("BANNER") != std::string::npos || line.text.find("IPAD") != std::string::npos ||
          line.text.find("iPad") != std::string::npos)
        lines.push_back(line.text);
    // Comparing whole lists also catches a decision that ran twice.
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(host.shown, c.shown);
    EXPECT_EQ(host.hidden, c.hidden);
    stage.ToggleBottomPanel();
    EXPECT_EQ(host.toggles, 1);
    // The host is a local declared after the table, so it is destroyed first; the stage must not
    // keep a pointer to it while the session shuts down.
    stage.host = nullptr;
  }
}

// Here the test sets no host of its own, so the call has to reach the real HUD; the second call
// must undo the first.
TEST(TableLayout, TheTablesBottomPanelControlSlidesTheHudsBottomPanels) {
  TableSession table(FreshDir("layout-panel"), 21, 1080, 1920);
  table.Run("wait 2.5");
  HUDController* hud = table.App().Instances().Find<HUDController>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->IsBottomPanelShown());
  Stage(table).ToggleBottomPanel();
  EXPECT_FALSE(hud->IsBottomPanelShown());
  Stage(table).ToggleBottomPanel();
  EXPECT_TRUE(hud->IsBottomPanelShown());
}

TEST(TableLayout, TheMainMenuSwapsItsWholeLayoutWithTheOrientation) {
  TableSession table(FreshDir("layout-menu"), 21, 1080, 1920);
  table.Run("wait 2.5");
  table.Settings().isMenu = true;
  table.Run("frames 2");
  platform::Node* portrait = table.App().GetWorld().Find("MainMenu", true)->FindDescendant("Panel");
  platform::Node* landscape = table.App().GetWorld().Find("MainMenu", true)->FindDescendant("PanelLandscape");
  ASSERT_NE(portrait, nullptr);
  ASSERT_NE(landscape, nullptr);
  // A copy, taken in portrait, to compare with the entries after the rotation.
  const auto entries = table.GetDriver().Dump()["menu"]["entries"];
  EXPECT_TRUE(portrait->ActiveInHierarchy());
  EXPECT_FALSE(landscape->ActiveInHierarchy());
  table.Run("resize 1920 1080");
  table.Run("wait 1.3");
  EXPECT_FALSE(portrait->ActiveInHierarchy());
  EXPECT_TRUE(landscape->ActiveInHierarchy());
  EXPECT_GT(landscape->Size().x, portrait->Size().x) << "the landscape layout has two columns";
  // Equal lists mean that the hidden layout's buttons are not reported as a second set.
  EXPECT_EQ(table.GetDriver().Dump()["menu"]["entries"], entries) << "the same entries, once each";
  // Tapped in landscape to show that the swapped-in layout takes input and is not merely visible.
  table.Run("tap-node MenuPlay");
  table.Run("frames 2");
  EXPECT_FALSE(table.Settings().isMenu) << "the landscape layout's Play button plays";
}

}  // namespace
}  // namespace solitaire::test
