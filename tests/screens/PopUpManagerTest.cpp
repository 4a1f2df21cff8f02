// The window stack: slides, Close during a slide, the back-key markers, the dialog and the result
// windows' buttons, the win effect window and the daily result window.

#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/WinWindowsScreen.h"
#include "tests/hud/HudFixture.h"
#include "widgets/ParticleBurst.h"
#include "widgets/PopUpAnimator.h"
#include "widgets/ResultButtonIniter.h"

namespace solitaire {
namespace {

using test::HudScene;

// Builds one button per name. Each callback keeps its own copy of the name and appends it to the
// log, so the log must outlive the windows' clicks. Without a log a click does nothing, and in
// neither case does the callback close the window.
std::vector<ResultButtonData> Buttons(std::vector<std::string> names, std::vector<std::string>* log = nullptr) {
  std::vector<ResultButtonData> out;
  for (auto& n : names)
    out.emplace_back(n, 1, [log, n] {
      if (log) log->push_back(n);
    });
  return out;
}

TEST(PopUpSlides, SideWindowTakesPointFourSecondsEachWayHalfwayAtMinusThousand) {
  HudScene scene;
  platform::Node& settings = scene.AddWindow(PopUpKind::Settings, "Settings", PopUpManager::Direction::FromLeft, true);
  scene.PopUps().ShowSettings();
  scene.Frames(10);  // 0.2 s of 0.4
  // Ten frames of 0.02 s are half of the 0.4 s slide. The same position is expected halfway on the
  // way out, so both directions follow the same path.
  EXPECT_NEAR(settings.LocalPosition().x, -1000, 0.01);
  scene.Frames(10);
  EXPECT_NEAR(settings.LocalPosition().x, 0, 0.01);
  EXPECT_FALSE(scene.PopUps().Animator().IsAnimating());
  scene.PopUps().Close();
  scene.Frames(10);
  EXPECT_NEAR(settings.LocalPosition().x, -1000, 0.01);
  // The window has to stay active while it slides out, or it would vanish in mid-movement. It is
  // switched off only when the slide ends.
  EXPECT_TRUE(settings.ActiveSelf());
  scene.Frames(10);
  EXPECT_FALSE(settings.ActiveSelf());
  EXPECT_TRUE(scene.PopUps().OpenWindowNames().empty());
}

TEST(PopUpSlides, CentralWindowOpensAndClosesAtOnce) {
  HudScene scene;
  platform::Node& calendar = scene.AddWindow(PopUpKind::Calendar, "Calendar", PopUpManager::Direction::Central, true);
  scene.PopUps().ShowCalendar();
  // No frame runs anywhere in this test, so the position and the active state must be final as
  // soon as each call returns.
  EXPECT_FALSE(scene.PopUps().Animator().IsAnimating());
  EXPECT_EQ(calendar.LocalPosition().x, 0);
  scene.PopUps().Close();
  EXPECT_FALSE(calendar.ActiveSelf());
  EXPECT_TRUE(scene.PopUps().OpenWindowNames().empty());
}

TEST(PopUpStack, CloseDuringASlideRemovesThatWindowAndClosesTheOneBelow) {
  HudScene scene;
  scene.AddWindow(PopUpKind::Settings, "Settings", PopUpManager::Direction::FromLeft, true);
  int closed = 0;
  platform::Node& backs = scene.AddWindow(PopUpKind::CardBack, "CardBacks", PopUpManager::Direction::FromLeft, true);
  scene.PopUps().ShowSettings();
  scene.Frames(25);
  scene.PopUps().ShowCardBack([&] { ++closed; });
  scene.Frames(5);  // still sliding in
  // The upper window has had only 5 frames, 0.1 s of its 0.4 s slide. This one call drops it at
  // once, runs its close callback and then starts closing Settings beneath it, so the stack
  // empties without a second Close.
  scene.PopUps().Close();
  EXPECT_FALSE(backs.ActiveSelf());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(scene.PopUps().Animator().IsAnimating());
  // The animator is running backwards here: the slide in progress is Settings going out, not the
  // card backs coming in.
  EXPECT_FALSE(scene.PopUps().Animator().IsForvard());
  scene.Frames(25);
  EXPECT_TRUE(scene.PopUps().OpenWindowNames().empty());
  EXPECT_EQ(closed, 1);  // the close callback runs exactly once
}

TEST(PopUpStack, OpeningAnOpenWindowAddsOnlyAMarker) {
  HudScene scene;
  scene.AddWindow(PopUpKind::Stats, "Stats", PopUpManager::Direction::FromDown, true);
  scene.PopUps().ShowStats();
  scene.PopUps().ShowStats();
  EXPECT_EQ(scene.PopUps().OpenWindowNames(), std::vector<std::string>{"Stats"});
  // The back count is of markers, not windows. The second ShowStats adds a marker while the list
  // of open windows keeps its single entry.
  EXPECT_EQ(scene.PopUps().Back()->Count(), 2);
}

TEST(PopUpStack, MissingWindowKindOpensNothing) {
  HudScene scene;
  // No Calendar window was added to this scene. The request must leave no marker either, or the
  // back count would stand for a window that never opened.
  scene.PopUps().ShowCalendar();
  EXPECT_TRUE(scene.PopUps().OpenWindowNames().empty());
  EXPECT_EQ(scene.PopUps().Back()->Count(), 0);
  EXPECT_FALSE(scene.PopUps().HasWindow(PopUpKind::Calendar));
}

// What one back press does with windows open, whatever markers their kinds added.
TEST(BackKey, ADialogTakesItsCancelOrStaysAndAnyOtherWindowCloses) {
  HudScene scene;
  scene.AddWindow(PopUpKind::Settings, "Settings", PopUpManager::Direction::FromLeft, true);
  // One full press: the key goes down, a frame lets the app see it, then it is released. The 25
  // frames after it last 0.5 s, longer than a 0.4 s slide, so any window that closes is gone when
  // press returns.
  auto press = [&] {
    scene.app->GetInput().PushKeyDown(platform::Key::Back);
    scene.Frames(1);
    scene.app->GetInput().PushKeyUp(platform::Key::Back);
    scene.Frames(25);
  };
  scene.PopUps().ShowSettings();
  scene.Frames(25);
  int cancelled = 0, answered = 0;
  PopUpManager* popUps = &scene.PopUps();
  scene.PopUps().ShowDialog("Reset", "Sure?", {ResultButtonData("Yes", 1, [&] { ++answered; })});
  scene.Frames(25);
  press();
  EXPECT_EQ(scene.PopUps().OpenWindowNames(), (std::vector<std::string>{"Settings", "DialogWindow"}))
      << "a dialog without a cancelling button waits for its answer";
  EXPECT_EQ(answered, 0);
  // The back key left this dialog open, so it is closed by hand and the next one starts over
  // Settings alone.
  scene.PopUps().Close();
  scene.Frames(25);
  // The back key must run the cancelling button's own callback, and it is that callback which
  // closes the dialog. Counting both buttons shows that the press did not answer Yes.
  scene.PopUps().ShowDialog(
      "Reset", "Sure?", {ResultButtonData("Yes", 1, [&] { ++answered; }), ResultButtonData("Cancel", 2, [&, popUps] {
                           ++cancelled;
                           popUps->Close();
                         })});
  scene.Frames(25);
  press();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(answered, 0);
  EXPECT_EQ(scene.PopUps().OpenWindowNames(), std::vector<std::string>{"Settings"});
  press();
  EXPECT_TRUE(scene.PopUps().OpenWindowNames().empty()) << "the settings close though their marker is used up";
  EXPECT_FALSE(scene.app->QuitRequested()) << "nothing quits while windows are open";
}

TEST(Dialog, RebuiltShowsOnlyItsNewButtonsAndResultKeepsItsFirst) {
  HudScene scene;
  scene.PopUps().ShowDialog("One", "first", Buttons({"A", "B"}));
  scene.Frames(25);
  scene.PopUps().Close();
  scene.Frames(25);
  scene.PopUps().ShowDialog("Two", "second", Buttons({"C"}));
  scene.Frames(2);
  // Two frames are only 0.04 s, so the new content must be in place while the dialog is still
  // arriving.
  DialogWindowScreen* dialog = scene.PopUps().Dialog();
  EXPECT_EQ(dialog->Head(), "Two");
  EXPECT_EQ(dialog->ButtonLabels(), std::vector<std::string>{"C"});
  // The child count shows that the earlier buttons A and B were removed from the row, not merely
  // left out of the label list.
  EXPECT_EQ(dialog->GetNode().FindDescendant("Buttons")->ChildCount(), 1u);

  // The result window behaves differently from the dialog: its buttons are made on the first
  // showing and later lists are ignored, so "Other" never appears. A caller cannot change them by
  // passing new data.
  scene.PopUps().ShowResult("", {}, false, Buttons({"New Game"}));
  scene.Frames(25);
  scene.PopUps().Close();
  scene.Frames(25);
  scene.PopUps().ShowResult("", {}, false, Buttons({"Other"}));
  scene.Frames(2);
  EXPECT_EQ(scene.PopUps().Result()->ButtonLabels(), std::vector<std::string>{"New Game"});
}

TEST(Dialog, AButtonAsksForTheAdvertisingBeforeItsCallback) {
  HudScene scene;
  // The advertising handler and the button callback write to the same log, so its order is the
  // order in which they ran.
  std::vector<std::string> log;
  scene.hud->SetShowAdsHandler([&] { log.push_back("ads"); });
  scene.PopUps().ShowDialog("Exit", "Leave the replay?", Buttons({"Yes"}, &log));
  scene.Frames(25);
  auto* button = scene.PopUps().Dialog()->GetNode().GetComponentInChildren<ResultButtonIniter>();
  ASSERT_NE(button, nullptr);
  // The component is clicked directly, which leaves hit testing out of it and checks only what a
  // click sets off.
  button->OnClick(false);
  EXPECT_EQ(log, (std::vector<std::string>{"ads", "Yes"}));
}

TEST(Dialog, AButtonThatClosesAndAsksAgainShowsTheNextQuestion) {
  HudScene scene;
  PopUpManager* popUps = &scene.PopUps();
  std::vector<ResultButtonData> first;
  // The callback closes the dialog whose button is still handling its click, then opens the next
  // one at once. The closing of the first must not hide the second, and rebuilding the buttons
  // must not upset the click in progress.
  first.emplace_back("Next", 0, [popUps] {
    popUps->Close();
    popUps->ShowDialog("Second", "", Buttons({"OK"}));
  });
  popUps->ShowDialog("First", "", first);
  scene.Frames(25);
  popUps->Dialog()->GetNode().GetComponentInChildren<ResultButtonIniter>()->OnClick(true);
  scene.Frames(25);
  EXPECT_EQ(popUps->OpenWindowNames(), std::vector<std::string>{"DialogWindow"});
  EXPECT_EQ(popUps->Dialog()->Head(), "Second");
  EXPECT_EQ(popUps->Dialog()->ButtonLabels(), std::vector<std::string>{"OK"});
}

TEST(ResultWindow, FillsTheRowsAndShowsTheBestScoreBurstOnANewBestTime) {
  HudScene scene;
  scene.Settings().isGameWon = true;
  // This makes the table report a new best time, which delays both the burst and the saving of the
  // settings.
  scene.table.bestTime = true;
  const platform::Color black{0, 0, 0, 1};
  scene.PopUps().ShowResult(
      "",
      {{"850", black, true, "900", black}, {"02:10", black, false, "01:50", black}, {"120", black, false, "98", black}},
      true, Buttons({"New Game"}));
  scene.Frames(2);
  ResultWindowScreen* result = scene.PopUps().Result();
  // Texts come out row by row, the current value and then the best one.
  EXPECT_EQ(result->RowTexts(), (std::vector<std::string>{"850", "900", "02:10", "01:50", "120", "98"}));
  EXPECT_FALSE(result->HighScoreShown());
  EXPECT_EQ(scene.table.saves, 0);
  // With the two frames above this makes 0.64 s. The burst and the single save were both still
  // missing at 0.04 s and must both have happened by now.
  scene.Seconds(0.6);
  EXPECT_TRUE(result->HighScoreShown());
  EXPECT_EQ(scene.table.saves, 1);
}

TEST(ResultWindow, WhiteValuesAreWrittenInTheInkOfItsLightRows) {
  HudScene scene;
  // Green is given to one value only, the best of the first row. All the others are white and must
  // be replaced.
  const platform::Color white{1, 1, 1, 1}, green{0, 1, 0, 1};
  scene.PopUps().ShowResult("",
                            {{"850", white, false, "900", green},
                             {"02:10", white, false, "01:50", white},
                             {"120", white, false, "98", white}},
                            true, Buttons({"New Game"}));
  scene.Frames(2);
  std::vector<platform::Color> colours;  // current, best per row, in draw order
  // Walks the tree depth first, a node before its children, and keeps only the two named value
  // texts. It is a std::function so that it can call itself.
  std::function<void(platform::Node&)> walk = [&](platform::Node& n) {
    if (auto* text = n.GetComponent<platform::Text>(); text && (n.Name() == "Current" || n.Name() == "BestValue"))
      colours.push_back(text->GetColor());
    for (platform::Node* child : n.Children()) walk(*child);
  };
  walk(scene.PopUps().Result()->GetNode());
  ASSERT_EQ(colours.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // Colours alternate current and best, so index 1 is the first row's best value, the green one.
    if (i == 1) {
      EXPECT_EQ(colours[i], green) << "a colour that reads on the rows is kept";
    } else {
      EXPECT_NE(colours[i], white);
      // The sum of the three channels is 3 for white, so 1.5 is half of that.
      EXPECT_LT(colours[i].r + colours[i].g + colours[i].b, 1.5f) << "dark ink on the light row";
    }
  }
}

// With an orientation source the window listens to it: a new screen shape alone is no apply (the
// source's quiet time), each apply scales the panel for its orientation.
TEST(ResultWindow, WithAnOrientationSourceItsPanelFollowsEachApply) {
  // The last argument gives the scene the orientation source that the test calls Apply on below.
  HudScene scene(1080, 1920, nullptr, true);
  scene.PopUps().ShowResult("", {}, false, Buttons({"New Game"}));
  scene.Frames(2);
  platform::Node* panel = scene.PopUps().Result()->GetNode().Find("Panel");
  ASSERT_NE(panel, nullptr);
  scene.app->GetScreen().SetSize(1920, 1080);
  scene.Frames(5);
  // Five frames, 0.1 s, after the screen changed shape the scale is still the portrait one,
  // because nothing has been applied yet.
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
  // Apply changes the panel within the call, so no frame is needed before the check. In this test
  // false goes with the landscape screen and true with the portrait one.
  scene.orientation->Apply(false);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, ResultWindowScreen::LANDSCAPE_SCALE);
  scene.app->GetScreen().SetSize(1080, 1920);
  scene.orientation->Apply(true);
  EXPECT_FLOAT_EQ(panel->LocalScale().x, 1);
}

TEST(ResultWindow, ItsPanelScalesDownInLandscapeAndTheShadeCoversTheWholeScreen) {
  HudScene scene;
  scene.PopUps().ShowResult("", {}, false, Buttons({"New Game"}));
  scene.Frames(2);
  platform::Node& window = scene.PopUps().Result()->GetNode();
  ASSERT_NE(window.Find("Panel"), nullptr);
  EXPECT_FLOAT_EQ(window.Find("Panel")->LocalScale().x, 1);
  // This scene has no orientation source, so the window must pick up the screen's shape by itself
  // as frames run. Going back to portrait checks that the scale returns to 1 and does not stay
  // reduced.
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1080, 1920}}) {
    SCOPED_TRACE(w);
    scene.app->GetScreen().SetSize(w, h);
    scene.Frames(25);
    EXPECT_FLOAT_EQ(window.Find("Panel")->LocalScale().x, w > h ? ResultWindowScreen::LANDSCAPE_SCALE : 1.0f);
    // The shade is compared with the canvas on all four sides in world space. It must not shrink
    // with the panel, or the table would show around the edges.
    const platform::Rect shade = window.Find("Shade")->WorldRect();
    const platform::Rect screen = scene.app->GetWorld().Find("Canvas")->WorldRect();
    EXPECT_LE(shade.x, screen.x);
    EXPECT_LE(shade.y, screen.y);
    EXPECT_GE(shade.XMax(), screen.XMax());
    EXPECT_GE(shade.YMax(), screen.YMax());
  }
  EXPECT_EQ(scene.table.saves, 1);  // no new best: the settings are saved at once
}

// The stars of a burst fly under the figures and words of their window, never over them.
TEST(ParticleBursts, DrawBeneathEveryTextOfTheirWindow) {
  HudScene scene;
  // The result window is shown once and closed so that its content exists; an inactive window can
  // still be walked.
  scene.PopUps().ShowResult("", {}, false, Buttons({"New Game"}));
  scene.Frames(25);
  scene.PopUps().Close();
  scene.Frames(25);
  for (platform::Node* window : {&scene.PopUps().Result()->GetNode(), &scene.PopUps().WinEffect()->GetNode()}) {
    SCOPED_TRACE(window->Name());
    // Nodes are numbered as the walk meets them, parents before children and siblings in order,
    // which is also the order they are drawn in. A lower number therefore lies underneath. The -1
    // means none was found, which the two asserts rule out before the numbers are compared.
    int order = 0, burst = -1, firstText = -1;
    std::function<void(platform::Node&)> walk = [&](platform::Node& n) {
      ++order;
      if (n.GetComponent<ParticleBurst>() && burst < 0) burst = order;
      if (n.GetComponent<platform::Text>() && firstText < 0) firstText = order;
      for (platform::Node* child : n.Children()) walk(*child);
    };
    walk(*window);
    ASSERT_GT(burst, 0);
    ASSERT_GT(firstText, 0);
    EXPECT_LT(burst, firstText);
  }
}

TEST(WinWindow, ClearsTheSavedGameAndClosesItselfAfterFourSeconds) {
  HudScene scene;
  int done = 0;
  scene.PopUps().ShowWin([&] { ++done; });
  // The saved game is cleared by ShowWin itself, before any frame runs, so it does not depend on
  // the effect playing to its end.
  EXPECT_EQ(scene.table.clears, 1);
  scene.Frames(1);
  auto* burst = scene.PopUps().WinEffect()->GetNode().GetComponentInChildren<ParticleBurst>();
  ASSERT_NE(burst, nullptr);
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_GT(burst->LiveParticles(), 0);
  // With the one frame above this is 3.92 s, just short of the four seconds. The next 0.2 s bring
  // it to 4.12 s, by when the window has closed and its callback has run once, without any call to
  // Close.
  scene.Seconds(3.9);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(scene.PopUps().OpenWindowNames(), std::vector<std::string>{"WinWindow"});
  scene.Seconds(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(scene.PopUps().OpenWindowNames().empty());
}

TEST(DailyResult, ShowsTheDayTheTotalScoreAndCreditsAWin) {
  HudScene scene;
  scene.Settings().isGameWon = true;
  scene.Settings().calendarGameDay = 5;
  scene.Settings().calendarGameMonth = 3;
  scene.Settings().calendarGameYear = 2026;
  scene.PopUps().ShowScroll("Total Score", {{"Total Score", {0, 0, 0, 1}, false, "1200", {0, 0, 0, 1}}}, true,
                            Buttons({"Continue"}));
  scene.Frames(2);
  ScrollWindowScreen* daily = scene.PopUps().Scroll();
  EXPECT_EQ(daily->DateText(), "MARCH 5");
  EXPECT_EQ(daily->TitleText(), "Total Score");
  // A line joins its name and its value with a space, so "Total Score" and "1200" give one text.
  EXPECT_EQ(daily->LineTexts(), std::vector<std::string>{"Total Score 1200"});
  EXPECT_TRUE(daily->LogoShown());
  // The win is credited in the order day, month, year, taken from the calendar fields of the
  // settings.
  EXPECT_EQ(scene.table.credited, (std::vector<int>{5, 3, 2026}));
  EXPECT_EQ(daily->ButtonLabels(), std::vector<std::string>{"Continue"});
}

}  // namespace
}  // namespace solitaire
