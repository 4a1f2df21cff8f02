// The HUD: counter texts, the interstitial counters, the new-game menu, the auto-complete button,
// the no-hint notice, the solution controls, the blockers and the layouts.

#include <gtest/gtest.h>

#include "hud/HUDController.h"
#include "hud/StatusBar.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/hud/HudFixture.h"
#include "widgets/ButtonModel.h"
#include "widgets/ParticleBurst.h"
#include "widgets/PopUpButton.h"
#include "widgets/PopUpWindow.h"
#include "widgets/SaluteAnimator.h"

namespace solitaire {
namespace {

using test::HudScene;

TEST(StatusBarText, FormatsTheThreeCounters) {
  struct Case {
    int seconds;
    const char* expected;
  };
  // Minutes are not carried into hours and may grow past two digits: 6000 s is 100 minutes. 75 s
  // splits into 1 minute and 15 seconds, each padded to two digits. A negative time shows as zero.
  const Case cases[] = {{0, "Time:00:00"},    {59, "Time:00:59"},    {75, "Time:01:15"},
                        {3600, "Time:60:00"}, {6000, "Time:100:00"}, {-5, "Time:00:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(StatusBar::TimeText(c.seconds), c.expected);
  }
  // Unlike the time, a negative score is shown as it is.
  EXPECT_EQ(StatusBar::ScoreText(-52), "Score:-52");
  EXPECT_EQ(StatusBar::ScoreText(1250), "Score:1250");
  EXPECT_EQ(StatusBar::MoveText(7), "Moves:7");
}

TEST(HudCounters, EveryBarShowsTheSameValuesAndResetsToZero) {
  HudScene scene;
  scene.hud->SetMove(12);
  scene.hud->SetTime(61);
  scene.hud->SetScore(-20);
  // The setters write to both bars, not just to one, so a bar that comes into view later already
  // holds the current values.
  ASSERT_EQ(scene.hud->StatusBars().size(), 2u);
  for (StatusBar* bar : scene.hud->StatusBars()) {
    EXPECT_EQ(bar->MoveLabel(), "Moves:12");
    EXPECT_EQ(bar->TimeLabel(), "Time:01:01");
    EXPECT_EQ(bar->ScoreLabel(), "Score:-20");
    EXPECT_EQ(bar->score(), -20);
  }
  scene.hud->ResetStatusBars();
  for (StatusBar* bar : scene.hud->StatusBars()) {
    EXPECT_EQ(bar->MoveLabel(), "Moves:0");
    EXPECT_EQ(bar->time(), 0);
  }
  // The last flag switches the score off. The two checks look at different bars because the flags
  // have to reach both.
  scene.hud->SetBarsVisibility(true, true, false);
  EXPECT_TRUE(scene.hud->StatusBars()[0]->TimeShown());
  EXPECT_FALSE(scene.hud->StatusBars()[1]->ScoreShown());
}

TEST(HudAdvertising, HintAndUndoAskEverySecondPressSolutionEveryPress) {
  struct Case {
    const char* name;
    void (HUDController::*press)();
    std::vector<int> expectedAfterEach;  // interstitials requested so far after each press
  };
  // Hint and undo count their presses and ask on the second and fourth, giving 0, 1, 1, 2. The
  // solution asks on every press.
  const Case cases[] = {
      {"hint", &HUDController::OnHintsPressed, {0, 1, 1, 2}},
      {"undo", &HUDController::OnUndoPressed, {0, 1, 1, 2}},
      {"solution", &HUDController::OnSolutionPressed, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own scene, since press counts left by the case before would shift the
    // expected numbers.
    HudScene scene;
    for (std::size_t i = 0; i < c.expectedAfterEach.size(); ++i) {
      (scene.hud->*c.press)();
      EXPECT_EQ(scene.interstitials, c.expectedAfterEach[i]) << "after press " << i + 1;
    }
  }
}

// Returns the titles of the shown entries in menu order. Buttons() can also hold hidden buttons,
// which are skipped here.
std::vector<std::string> MenuTitles(HUDController& hud) {
  std::vector<std::string> titles;
  for (PopUpButton* b : hud.Menu()->Buttons())
    if (b->GetNode().ActiveSelf()) titles.push_back(b->Title());
  return titles;
}

TEST(HudMenu, NewOpensFiveEntriesAndASecondPressClosesIt) {
  HudScene scene;
  // The calendar and statistics entries appear only when their windows are registered, so both are
  // added before the menu opens.
  scene.AddWindow(PopUpKind::Calendar, "Calendar", PopUpManager::Direction::Central, true);
  scene.AddWindow(PopUpKind::Stats, "Stats", PopUpManager::Direction::FromDown, true);
  scene.hud->OnNewPressed();
  PopUpWindow* menu = scene.hud->Menu();
  ASSERT_TRUE(menu->isOpened());
  EXPECT_TRUE(scene.hud->PlayClicked());
  EXPECT_EQ(MenuTitles(*scene.hud), (std::vector<std::string>{"Daily Challenge", "Random Shuffle", "Winning Deal",
                                                              "Restart This Game", "Stats"}));
  EXPECT_EQ(scene.table.touches, 1);
  scene.hud->OnNewPressed();
  EXPECT_FALSE(menu->isOpened());
  EXPECT_FALSE(scene.hud->PlayClicked());
  EXPECT_EQ(scene.table.touches, 1);  // closing touches nothing
  scene.hud->OnNewPressed();
  EXPECT_TRUE(menu->isOpened());
  // Index 4 is Stats only because all five entries are present. Choosing an entry runs its action
  // and also closes the menu.
  menu->Buttons()[4]->Click();
  EXPECT_EQ(scene.PopUps().OpenWindowNames(), std::vector<std::string>{"Stats"});
  EXPECT_FALSE(menu->isOpened());
}

TEST(HudMenu, ControlsOfWindowsTheAppLacksAreNotShown) {
  HudScene scene;  // no calendar window in this scene; the statistics and settings are taken out
  // Registering a null window takes the earlier one out, which is how this scene gets an app
  // without statistics and settings.
  scene.PopUps().Register(PopUpKind::Stats, nullptr, PopUpManager::Direction::FromDown, true);
  scene.PopUps().Register(PopUpKind::Settings, nullptr, PopUpManager::Direction::FromLeft, true);
  scene.Frames(1);
  scene.hud->OnNewPressed();
  EXPECT_EQ(MenuTitles(*scene.hud), (std::vector<std::string>{"Random Shuffle", "Winning Deal", "Restart This Game"}));
  platform::Node* options = scene.hud->ActiveLayout()->FindDescendant("Options");
  EXPECT_FALSE(options->ActiveSelf());
  scene.AddWindow(PopUpKind::Settings, "Settings", PopUpManager::Direction::FromLeft, true);
  // The Options button is checked again after a frame, because a window registered later must
  // bring its button back without a rebuild of the HUD.
  scene.Frames(1);
  EXPECT_TRUE(options->ActiveSelf());
}

TEST(PopUpMenu, AnEntryWithoutAnActionIsGreyAndOnlyClosesTheMenu) {
  HudScene scene;
  PopUpWindow* menu = scene.hud->Menu();
  menu->show({ButtonModel().setTitle("Later"), ButtonModel().setTitle("Now").setAction([] {})});
  // An entry without an action is not usable, yet a click on it still closes the menu, so the
  // player is not left with a dead button.
  EXPECT_FALSE(menu->Buttons()[0]->Usable());
  EXPECT_TRUE(menu->Buttons()[1]->Usable());
  menu->Buttons()[0]->Click();
  EXPECT_FALSE(menu->isOpened());
}

TEST(HudMenu, NewGameEntriesSetTheDealChoiceAndClearTheSavedGame) {
  struct Case {
    int entry;
    std::vector<std::string> calls;
    bool randomDeal;
  };
  // The numbers are positions in the menu. No calendar window is added here, so Random Shuffle is
  // entry 0, Winning Deal 1 and Restart 2; with a calendar each would move down by one.
  const Case cases[] = {{0, {"NewGame"}, true}, {1, {"NewGame"}, false}, {2, {"Restart"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    HudScene scene;
    // Set beforehand so that the check below can see a new deal clear it.
    scene.Settings().isCalendarGame = true;
    scene.hud->OnNewPressed();
    scene.hud->Menu()->Buttons()[c.entry]->Click();
    EXPECT_EQ(scene.actions.calls, c.calls);
    EXPECT_EQ(scene.interstitials, 1);
    EXPECT_FALSE(scene.hud->Menu()->isOpened());
    EXPECT_FALSE(scene.hud->PlayClicked());
    // A restart plays the same deal again, so the deal settings and the saved game are checked
    // only for the two new deals. The interstitial is asked for in all three cases.
    if (c.entry != 2) {
      EXPECT_EQ(scene.Settings().randomDeal, c.randomDeal);
      EXPECT_FALSE(scene.Settings().isCalendarGame);
      EXPECT_EQ(scene.table.clears, 1);
    }
  }
}

TEST(HudButtons, AnyOtherButtonClosesTheMenu) {
  HudScene scene;
  scene.hud->OnNewPressed();
  // One press does both jobs: it closes the open menu and still carries out the undo, and the
  // table is asked once whether it can be completed.
  scene.hud->OnUndoPressed();
  EXPECT_FALSE(scene.hud->Menu()->isOpened());
  EXPECT_FALSE(scene.hud->PlayClicked());
  EXPECT_EQ(scene.actions.calls, std::vector<std::string>{"Undo"});
  EXPECT_EQ(scene.table.completeChecks, 1);
}

TEST(HudHints, NoHintShowsTheNoticeAndAsksNothingThenItGoesAway) {
  HudScene scene;
  scene.table.hintAvailable = false;
  scene.hud->OnHintsPressed();
  EXPECT_TRUE(scene.hud->NoHintsShown());
  EXPECT_TRUE(scene.actions.calls.empty());
  // The extra 0.1 s takes the clock past the end of the notice, so the check does not depend on
  // the exact frame in which it disappears.
  scene.Seconds(HUDController::NO_HINTS_SECONDS + 0.1);
  EXPECT_FALSE(scene.hud->NoHintsShown());
  scene.table.hintAvailable = true;
  scene.hud->OnHintsPressed();
  EXPECT_EQ(scene.actions.calls, std::vector<std::string>{"Hints"});
  EXPECT_FALSE(scene.hud->NoHintsShown());
}

TEST(HudAutoComplete, ShownOnlyWhenAskedAndTheSettingIsOn) {
  HudScene scene;
  platform::Node* button = scene.hud->ActiveLayout()->Find("AutoCompleteHost");
  // With the setting off, asking for the button has no effect. The test asks again after switching
  // the setting on instead of expecting the earlier request to be remembered.
  scene.Settings().isAutoCompleteSet = false;
  scene.hud->VisibleButtonComplete(true);
  EXPECT_FALSE(button->ActiveSelf());
  scene.Settings().isAutoCompleteSet = true;
  scene.hud->VisibleButtonComplete(true);
  EXPECT_TRUE(button->ActiveSelf());
  // The press hides the button as well as starting the completion, so it cannot be pressed a
  // second time while the cards are moving.
  scene.hud->OnPressAutoComplete();
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_EQ(scene.table.autoCompletes, 1);
}

TEST(HudSolution, ControlsReplaceTheButtonsAndSetPauseAndSpeed) {
  HudScene scene;
  platform::Node* layout = scene.hud->ActiveLayout();
  scene.hud->SetSolutionLayout(true);
  EXPECT_FALSE(layout->Find("TopPanel")->ActiveSelf());
  EXPECT_FALSE(layout->Find("BottomArea/BottomPanel/MainButtons")->ActiveSelf());
  EXPECT_TRUE(layout->Find("BottomArea/BottomPanel/SolutionButtons")->ActiveSelf());
  scene.hud->OnPauseSolutionPressed();
  EXPECT_TRUE(scene.table.paused);
  // Choosing a speed also ends the pause: the table was paused one line earlier and now runs at
  // speed 3.
  scene.hud->OnX3SolutionPressed();
  EXPECT_FALSE(scene.table.paused);
  EXPECT_EQ(scene.table.speed, 3);
  scene.hud->OnExitSolutionPressed();
  EXPECT_EQ(scene.actions.calls, std::vector<std::string>{"ExitSolution"});
  // The exit press is checked only for the action it calls; the test restores the normal panels
  // itself.
  scene.hud->SetSolutionLayout(false);
  EXPECT_TRUE(layout->Find("TopPanel")->ActiveSelf());
}

TEST(HudGameMode, LabelFollowsTheDealChoice) {
  struct Case {
    bool calendar, random;
    const char* label;
  };
  // The first row sets both flags: a calendar game is labelled DAILY even when the random deal is
  // on, so the calendar flag has to be looked at first.
  const Case cases[] = {{true, true, "DAILY"}, {false, true, "RANDOM"}, {false, false, "WINNING"}};
  HudScene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    scene.Settings().isCalendarGame = c.calendar;
    scene.Settings().randomDeal = c.random;
    scene.hud->UpdateGameMode();
    auto* text = scene.hud->ActiveLayout()->Find("TopPanel/GameMode")->GetComponent<platform::Text>();
    EXPECT_EQ(text->GetText(), c.label);
  }
}

TEST(HudLayout, FollowsTheOrientationSourceAndStaysHiddenForTheWinScreen) {
  HudScene scene(1080, 1920, nullptr, true);
  EXPECT_EQ(scene.hud->ActiveLayout()->Name(), "PortraitLayout");
  scene.app->GetScreen().SetSize(1920, 1080);
  scene.Frames(2);
  EXPECT_EQ(scene.hud->ActiveLayout()->Name(), "PortraitLayout") << "a new screen shape alone is no apply";
  // Layouts change on the orientation source's Apply, true for portrait and false for landscape,
  // and not on the screen size itself.
  scene.orientation->Apply(false);
  EXPECT_EQ(scene.hud->ActiveLayout()->Name(), "LandscapeLayout");
  // Hiding the layout marks the game as won. From here ActiveLayout is null, so code that uses it
  // has to allow for that.
  scene.hud->VisibleLayout(false);
  EXPECT_TRUE(scene.hud->WinGame());
  EXPECT_EQ(scene.hud->ActiveLayout(), nullptr);
  scene.app->GetScreen().SetSize(1080, 1920);
  scene.orientation->Apply(true);
  EXPECT_EQ(scene.hud->ActiveLayout(), nullptr) << "the win keeps both layouts hidden";
  scene.orientation->Apply(true);
  EXPECT_EQ(scene.hud->ActiveLayout(), nullptr);
  // The orientation applied during the win is not lost: landscape was active before it, and
  // portrait comes back.
  scene.hud->VisibleLayout(true);
  EXPECT_EQ(scene.hud->ActiveLayout()->Name(), "PortraitLayout");
}

TEST(HudBlockers, ATapRunsTheActionUntilTheCallerHidesIt) {
  HudScene scene;
  int taps = 0;
  scene.hud->setTrigger(true, [&] { ++taps; });
  ASSERT_TRUE(scene.hud->TriggerShown());
  // The point is the centre of a 1080 by 1920 screen. The press and the release are handled in
  // separate frames, and together they make one tap.
  scene.app->GetInput().PushPointerDown({540, 960});
  scene.Frames(1);
  scene.app->GetInput().PushPointerUp({540, 960});
  scene.Frames(1);
  EXPECT_EQ(taps, 1);
  scene.hud->HideTriggers();
  EXPECT_FALSE(scene.hud->TriggerShown());
}

TEST(HudButtons, GreyedActionButtonsIgnoreShortcutsAndTaps) {
  HudScene scene;
  scene.hud->VisibleButtonsAction(false);
  // A refused shortcut returns false, so the caller can tell that the key did nothing. The
  // button's own Click is tested as well because it is a second way to the same action.
  EXPECT_FALSE(scene.hud->OnShortcut(HudShortcut::Undo));
  auto* undo = scene.hud->ActiveLayout()->FindDescendant("Undo")->GetComponent<platform::Button>();
  EXPECT_FALSE(undo->IsInteractable());
  undo->Click();
  EXPECT_TRUE(scene.actions.calls.empty());
  scene.hud->VisibleButtonsAction(true);
  EXPECT_TRUE(scene.hud->OnShortcut(HudShortcut::Undo));
  EXPECT_EQ(scene.actions.calls, std::vector<std::string>{"Undo"});
}

TEST(HudShortcuts, KeysActLikeTheirButtonsButNotUnderAWindow) {
  struct Case {
    platform::Key key;
    std::vector<std::string> calls;
  };
  const Case cases[] = {{platform::Key::Undo, {"Undo"}}, {platform::Key::Hint, {"Hints"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.key));
    HudScene scene;
    // Press and release arrive within one frame and must still count as one key press.
    scene.app->GetInput().PushKeyDown(c.key);
    scene.app->GetInput().PushKeyUp(c.key);
    scene.Frames(1);
    EXPECT_EQ(scene.actions.calls, c.calls);
    // The dialog goes up after the first press has been counted, so the call list must stay the
    // same when the key is pressed again.
    scene.PopUps().ShowDialog("Busy", "", {});
    scene.app->GetInput().PushKeyDown(c.key);
    scene.app->GetInput().PushKeyUp(c.key);
    scene.Frames(1);
    EXPECT_EQ(scene.actions.calls, c.calls);  // nothing more while the dialog is up
  }
  HudScene scene;
  // Both keys are queued for the same frame and handled in order: the first opens the menu, the
  // draw then closes it and still draws one card.
  scene.app->GetInput().PushKeyDown(platform::Key::NewGame);
  scene.app->GetInput().PushKeyUp(platform::Key::NewGame);
  scene.app->GetInput().PushKeyDown(platform::Key::Draw);
  scene.app->GetInput().PushKeyUp(platform::Key::Draw);
  scene.Frames(1);
  EXPECT_FALSE(scene.hud->Menu()->isOpened()) << "the draw is a move: the menu it opened over closes";
  EXPECT_EQ(scene.table.draws, 1);
}

TEST(HudAdvertising, ShowAdsAsksForABannerOnlyInPortraitWhenTheTableAllowsIt) {
  struct Case {
    const char* name;
    int width, height;
    bool allowed;
    bool bannerAsked;
  };
  const Case cases[] = {{"portrait, allowed", 1080, 1920, true, true},
                        {"portrait, not allowed", 1080, 1920, false, false},
                        {"landscape", 1920, 1080, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudScene scene(c.width, c.height);
    scene.table.bannerAllowed = c.allowed;
    // The capture begins after the scene is built, so warnings from the set-up cannot be mistaken
    // for the banner request.
    platform::LogCapture log;
    scene.hud->ShowAds();
    // Without an advertising manager the banner request answers false and says so.
    EXPECT_EQ(log.Contains(platform::LogLevel::Warning, "Ostra.AdvertisementManager has not been initialized."),
              c.bannerAsked);
    // ShowAds must leave the new-game counter at zero and the game running at normal speed, even
    // though no advertising manager exists to report a result.
    EXPECT_EQ(scene.hud->CountAdsNewGame(), 0);
    EXPECT_EQ(scene.app->GetTime().TimeScale(), 1.0f);
  }
}

TEST(HudBottomPanel, SlidesClosedAndOpenAndStopsOnItsAnchors) {
  HudScene scene;
  platform::Node* layout = scene.hud->ActiveLayout();
  platform::Node* panel = layout->Find("BottomArea/BottomPanel");
  // World positions are compared because the panel and its anchors are separate nodes. The closed
  // anchor lies lower, at the smaller y.
  const float openY = layout->Find("BottomArea/OpenedAnchor")->WorldPosition().y;
  const float closedY = layout->Find("BottomArea/ClosedAnchor")->WorldPosition().y;
  scene.hud->ToggleBottomPanel();
  EXPECT_FALSE(scene.hud->IsBottomPanelShown());
  // The shown flag flips at once while the panel is still moving. After three frames it has left
  // the open position and must not have passed the closed one by more than the tolerance of 1.
  scene.Frames(3);
  EXPECT_LT(panel->WorldPosition().y, openY);
  EXPECT_GT(panel->WorldPosition().y, closedY - 1);
  scene.Seconds(1);
  // A second is enough for the slide to finish, and the panel must then rest exactly on the
  // anchor, without overshoot or a remaining gap.
  EXPECT_FLOAT_EQ(panel->WorldPosition().y, closedY);
  scene.hud->ToggleBottomPanel();
  scene.Seconds(1);
  EXPECT_FLOAT_EQ(panel->WorldPosition().y, openY);
}

}  // namespace
}  // namespace solitaire

namespace solitaire {
namespace {

TEST(Salute, BurstsInTheSuitsTintOnlyWithEffectsOn) {
  test::HudScene scene;
  platform::Node* card = scene.canvas->AddChild("Card");
  card->SetSizeDelta({120, 170});
  SaluteAnimator& salute = SaluteAnimator::AddTo(*card);
  scene.Settings().isEffectSet = false;
  // With effects off the call is ignored, and nothing is saved up to play once they are switched
  // on.
  salute.Show(1);
  EXPECT_FALSE(salute.Particle()->IsPlaying());
  scene.Settings().isEffectSet = true;
  salute.Show(1);
  // A frame passes before the particles are counted, giving the burst time to emit its at least 24
  // pieces.
  scene.Frames(1);
  EXPECT_TRUE(salute.Particle()->IsPlaying());
  EXPECT_GE(salute.Particle()->LiveParticles(), 24);
  EXPECT_EQ(salute.Particle()->tint.r, 1.0f);
  // The burst ends by itself: within 0.7 s it has stopped playing and its last particle is gone,
  // with no call to stop it.
  scene.Seconds(0.7);
  EXPECT_FALSE(salute.Particle()->IsPlaying());
  EXPECT_EQ(salute.Particle()->LiveParticles(), 0);
}

}  // namespace
}  // namespace solitaire
