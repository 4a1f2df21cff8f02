// The scene flow of the real app, in-process: the start through the logo and splash scenes, the
// router's table, the main menu and its change-scoring dialog, the loading overlay and the back key.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "app/Scenes.h"
#include "app/TablePreparation.h"
#include "art/ArtGenerator.h"
#include "game/ContinueModeGame.h"
#include "game/GameFlowDispatcher.h"
#include "game/GameStore.h"
#include "game/LoadingScene.h"
#include "game/StageManager.h"
#include "platform/app/App.h"
#include "platform/art/ArtCatalogue.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/MainMenuScreen.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "tests/support/DriverDump.h"
#include "tests/support/TempFolder.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;

std::filesystem::path FreshFlowDir(const std::string& name) {
  std::filesystem::path dir = testsupport::ProcessTempPath("solitaire-flow-" + name);
  std::filesystem::remove_all(dir);
  return dir;
}

// The real app over a data folder, from the start-up scene (no authored waits, consent outside its
// region) or from the table directly.
class FlowSession {
 public:
  FlowSession(std::filesystem::path dir, std::string firstScene = "", std::uint64_t seed = 7) {
    SessionOptions options;
    options.dataDir = std::move(dir);
    options.seed = seed;
    options.writeLogFile = false;
    options.firstScene = std::move(firstScene);
    options.noLogo = true;
    options.consentRegion = platform::ConsentRegionOverride::Outside;
    session = std::make_unique<HeadlessSession>(options, out, err);
  }
  void Run(const std::string& line) {
    ASSERT_NE(session->GetDriver().Execute(line), platform::Driver::Outcome::Failed)
        << line << ": " << session->GetDriver().LastError();
  }
  DumpState Dump() { return testsupport::ReadDump(session->GetDriver()); }
  platform::App& App() { return session->GetApp(); }
  GameSettings& Settings() { return GameSettings::Instance(App()); }
  GameFlowDispatcher& Flow() { return *App().Instances().Find<GameFlowDispatcher>(); }
  MainMenuScreen& Menu() { return *App().GetWorld().FindComponent<MainMenuScreen>(); }
  int UndoDepth() { return Dump().undoDepth; }
  void Kill() { session.reset(); }

  std::ostringstream out, err;

 private:
  std::unique_ptr<HeadlessSession> session;
};

TEST(SceneFlow, TheStartRunsLogoSplashAndTableAndTheNextStartResumesTheGame) {
  const auto dir = FreshFlowDir("start");
  DumpState saved;
  {
    FlowSession app(dir);
    EXPECT_EQ(app.Dump().scene, "Logo");
    app.Run("frames 3");
    EXPECT_EQ(app.Dump().scene, "Splash");
    EXPECT_TRUE(GameStore::Of(app.App()).HasKey("Name")) << "the splash ran the start-up steps";
    app.Run("wait 2.5");
    DumpState table = app.Dump();
    ASSERT_EQ(table.scene, "Stage");
    EXPECT_TRUE(table.loadSuccess);
    EXPECT_EQ(table.ViewPile(-100).size(), 24u);
    EXPECT_TRUE(table.Bool("startUp/managers"));
    app.Run("tap-card -100");
    app.Run("wait 0.6");
    app.Run("tap-card -100");
    app.Run("wait 0.6");
    saved = app.Dump();
    app.Kill();
  }
  FlowSession again(dir, "", 99);
  again.Run("wait 3");
  DumpState resumed = again.Dump();
  ASSERT_EQ(resumed.scene, "Stage");
  EXPECT_EQ(resumed.view, saved.view) << "logo, consent and splash leave the saved game intact";
  EXPECT_EQ(resumed.counters.moves, saved.counters.moves);
  EXPECT_EQ(resumed.undoDepth, 2);
}

TEST(SceneFlow, TheRoutersOperationsSetTheMenuFlagAndDealOnlyWhereTheyShould) {
  FlowSession app(FreshFlowDir("router"), "Stage");
  app.Run("wait 2.5");
  struct Case {
    const char* name;
    void (*prepare)(GameSettings&);
    void (GameFlowDispatcher::*operation)();
    bool menu;
    bool newDeal;
  };
  auto nothing = [](GameSettings&) {};
  const Case cases[] = {
      {"FromManagerToMenu", nothing, &GameFlowDispatcher::FromManagerToMenu, true, false},
      {"FromMenuToGame with a game going on", nothing, &GameFlowDispatcher::FromMenuToGame, false, false},
      {"FromMenuToSettings", nothing, &GameFlowDispatcher::FromMenuToSettings, true, false},
      {"FromManagerToSettings", nothing, &GameFlowDispatcher::FromManagerToSettings, false, false},
      {"FromMenuToCalendar", [](GameSettings& s) { s.isMenu = true; }, &GameFlowDispatcher::FromMenuToCalendar, false,
       false},
      {"FromSettingsToGame without a critical change", nothing, &GameFlowDispatcher::FromSettingsToGame, false, false},
      {"FromSettingsToGame after a critical change", [](GameSettings& s) { s.isCriticalChanges = true; },
       &GameFlowDispatcher::FromSettingsToGame, false, true},
      {"FromManagerToNewGame", nothing, &GameFlowDispatcher::FromManagerToNewGame, false, true},
      {"FromManagerToRestartGame", nothing, &GameFlowDispatcher::FromManagerToRestartGame, false, true},
      {"ContinueGame", nothing, &GameFlowDispatcher::ContinueGame, false, false},
      {"PauseGame", [](GameSettings& s) { s.isMenu = true; }, &GameFlowDispatcher::PauseGame, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.Settings().isMenu = false;  // the menu panel would take the tap below
    app.Run("frames 1");
    app.Run("tap-card -100");  // a move: undo history, and the game counts as started
    app.Run("wait 0.6");
    ASSERT_GE(app.UndoDepth(), 1);
    c.prepare(app.Settings());
    (app.Flow().*c.operation)();
    app.Run("frames 1");
    EXPECT_EQ(app.Settings().isMenu, c.menu);
    app.Run("wait 0.2");
    EXPECT_EQ(app.Dump().counters.moves == 0, c.newDeal) << "a new deal (or a restart) starts the counters again";
    EXPECT_FALSE(app.Settings().isCriticalChanges);
    // The windows an operation opened are closed for the next case.
    PopUpManager& popUps = *PopUpManager::Instance(app.App());
    while (!popUps.OpenWindowNames().empty()) popUps.Close();
    // The same deal again, untouched, for the next case.
    app.Run("wait 2.5");
    app.App().Instances().Find<StageManager>()->OnRestartPressed();
    app.Run("wait 2.5");
  }

  // From the calendar: a daily game, dealt afresh even though a game was going on.
  app.Settings().isMenu = false;
  app.Run("frames 1");
  app.Run("tap-card -100");
  app.Run("wait 0.6");
  // The calendar's Play has chosen the day in play.
  app.Settings().calendarGameDay = 10;
  app.Settings().calendarGameMonth = 3;
  app.Settings().calendarGameYear = 2020;
  app.Flow().FromCalendarToGame();
  app.Run("frames 1");
  EXPECT_TRUE(app.Settings().isCalendarGame);
  EXPECT_FALSE(app.Settings().isGameStarted);
  app.Run("wait 0.2");
  EXPECT_EQ(app.Dump().counters.moves, 0);
}

TEST(SceneFlow, TheHudsBackControlOpensTheMenuAndPlayGoesBackToTheSameGame) {
  FlowSession app(FreshFlowDir("menu"), "Stage");
  app.Run("wait 2.5");
  app.Run("tap-card -100");
  app.Run("wait 0.6");
  const DumpState before = app.Dump();
  app.Run("tap-node Back");
  app.Run("frames 1");
  DumpState menu = app.Dump();
  EXPECT_TRUE(menu.Bool("menu/shown"));
  // The entries whose windows exist.
  EXPECT_EQ(menu.Strings("menu/entries"),
            (std::vector<std::string>{"Play", "Daily Challenge", "Settings", "Statistics"}));
  app.Run("tap-text Play");
  app.Run("frames 1");
  DumpState after = app.Dump();
  EXPECT_FALSE(after.Bool("menu/shown"));
  EXPECT_EQ(after.view, before.view) << "the running game simply continues";
  EXPECT_EQ(after.counters.moves, before.counters.moves);
  EXPECT_EQ(after.undoDepth, 0) << "leaving for the menu ends the undo history";
}

TEST(SceneFlow, TheGameKeysDoNothingWhileTheMenuPanelCoversTheTable) {
  // The panel takes every tap; the keyboard's game keys must not reach the table behind it either,
  // and reach it again once the panel has gone.
  struct Case {
    const char* what;
    platform::Key key;
  };
  const Case cases[] = {
      {"Draw", platform::Key::Draw}, {"Hint", platform::Key::Hint}, {"New game", platform::Key::NewGame}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlowSession app(FreshFlowDir("menu-keys"), "Stage");
    app.Run("wait 2.5");
    app.Run("tap-card -100");
    app.Run("wait 0.6");
    app.Run("tap-node Back");
    app.Run("frames 1");
    ASSERT_TRUE(app.Dump().Bool("menu/shown"));
    const DumpState covered = app.Dump();
    auto press = [&](platform::Key key) {
      app.App().GetInput().PushKeyDown(key);
      app.Run("frames 1");
      app.App().GetInput().PushKeyUp(key);
      app.Run("frames 10");
    };
    press(c.key);
    const DumpState after = app.Dump();
    EXPECT_EQ(after.view, covered.view);
    EXPECT_EQ(after.counters.moves, covered.counters.moves);
    EXPECT_FALSE(after.viewAnimating) << "no hint shown behind the panel";
    EXPECT_FALSE(after.Bool("hud/blocker"));
    EXPECT_EQ(after.Size("hud/menu"), 0u) << "no new-game menu over the panel";
    EXPECT_TRUE(after.Bool("menu/shown"));

    app.Run("tap-text Play");
    app.Run("frames 1");
    press(c.key);
    const DumpState played = app.Dump();
    EXPECT_TRUE(played.counters.moves > covered.counters.moves || played.viewAnimating || played.Size("hud/menu") > 0)
        << "the key acts on the bare table";
  }
}

TEST(SceneFlow, ASolutionReplayLeftForTheMenuLeavesTheDealAsDealt) {
  // The replay's table is the deal's solution half played (or paused between a turn and the move it
  // prepares); whichever way the player comes back to the table, it is the deal as dealt.
  struct Case {
    const char* what;
    std::vector<const char*> back;  // from the menu back to the table
  };
  const Case cases[] = {{"Play", {"tap-text Play"}},
                        {"the calendar, closed", {"tap-text Daily Challenge", "wait 1", "key back"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlowSession app(FreshFlowDir("replay-menu"), "Stage");
    app.Run("wait 2.5");
    const DumpState dealt = app.Dump();
    app.Run("tap-card -100");
    app.Run("wait 0.6");
    app.Run("tap-node Solution");
    app.Run("wait 0.5");
    app.Run("tap-text Ok");
    app.Run("wait 4");
    ASSERT_NE(app.Dump().engine, dealt.engine) << "the replay has moved cards";
    app.Run("key back");
    app.Run("settle");
    ASSERT_TRUE(app.Dump().Bool("menu/shown"));
    // The HUD's buttons stay usable beside the menu panel.
    app.Run("tap-node Undo");
    app.Run("wait 0.5");
    for (const char* line : c.back) app.Run(line);
    app.Run("settle");
    const DumpState again = app.Dump();
    EXPECT_FALSE(again.Bool("menu/shown"));
    EXPECT_EQ(again.engine, dealt.engine) << "the same deal, as dealt";
    EXPECT_EQ(again.counters.moves, 0);
    app.Run("tap-card -100");
    app.Run("wait 0.6");
    EXPECT_EQ(app.Dump().counters.moves, 1) << "a game of the player's own";
  }
}

TEST(SceneFlow, TheDailyChallengeInVegasScoringAsksToChangeTheScoringFirst) {
  FlowSession app(FreshFlowDir("scoring"), "Stage");
  app.Run("wait 2.5");
  // A stand-in calendar window, so the router's way to the calendar can be seen to open it.
  PopUpManager& popUps = *PopUpManager::Instance(app.App());
  popUps.Register(
      PopUpKind::Calendar, [](platform::Node& holder) { return holder.AddChild("Calendar"); },
      PopUpManager::Direction::Central, true);
  // From the menu panel: the dialog opens above it, and its buttons take the taps.
  app.Settings().isMenu = true;
  app.Run("frames 1");
  ASSERT_TRUE(app.Menu().IsShown());
  struct Case {
    const char* name;
    bool vegas, cumulative;
    const char* press;  // the dialog button, or null when no dialog is expected
    bool standardAfter;
    int calendarOpens;
  };
  const Case cases[] = {
      {"standard scoring goes straight to the calendar", false, false, nullptr, true, 1},
      {"Vegas, Cancel leaves the settings", true, false, "Cancel", false, 0},
      {"Vegas, Ok switches to standard draw one", true, false, "Ok", true, 1},
      {"Vegas cumulative, Ok switches to standard", false, true, "Ok", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings& s = app.Settings();
    s.isStandardSet = !c.vegas && !c.cumulative;
    s.isVegasSet = c.vegas;
    s.isCumulativeVegasSet = c.cumulative;
    s.isOneCardSet = false;
    app.Menu().ShowCallendar();
    app.Run("wait 0.5");
    std::optional<testsupport::Dialog> dialog = app.Dump().dialog;
    if (!c.press) {
      EXPECT_FALSE(dialog.has_value());
    } else {
      ASSERT_TRUE(dialog.has_value());
      EXPECT_EQ(dialog->head, "CHANGE SCORING");
      EXPECT_EQ(
          dialog->info,
          "The score setting will be changed\nto standard type for Daily Challenge.\nWould you like to continue?");
      EXPECT_EQ(dialog->buttons, (std::vector<std::string>{"Ok", "Cancel"}));
      app.Run(std::string("tap-text ") + c.press);
      app.Run("wait 0.5");
      EXPECT_FALSE(app.Dump().dialog.has_value()) << "the dialog is closed";
      EXPECT_EQ(s.isOneCardSet, c.standardAfter) << "Ok also sets draw one";
    }
    EXPECT_EQ(s.isStandardSet, c.standardAfter);
    EXPECT_EQ(s.isVegasSet, !c.standardAfter && c.vegas);
    EXPECT_EQ(s.isCumulativeVegasSet, !c.standardAfter && c.cumulative);
    const bool calendarOpen = app.Dump().windows == std::vector<std::string>{"Calendar"};
    EXPECT_EQ(calendarOpen ? 1 : 0, c.calendarOpens);
    if (calendarOpen) popUps.Close();
  }
}

// Every dealt card on its tableau pile (pile c holds c + 1 cards, the top one face up).
void ExpectDealtTable(const DumpState& state) {
  for (int pile = 0; pile < 7; ++pile) {
    SCOPED_TRACE("tableau " + std::to_string(pile));
    const auto found = state.view.find(-105 - pile);
    ASSERT_NE(found, state.view.end());
    ASSERT_EQ(found->second.size(), std::size_t(pile + 1));
    EXPECT_TRUE(found->second.back().faceUp);
  }
}

TEST(SceneFlow, AResumeTakesInputTheFrameItIsLaidOutAndKeepsItsUndoHistoryOverAnotherStart) {
  const auto dir = FreshFlowDir("resume-ready");
  DumpState saved;
  {
    FlowSession app(dir, "Stage");
    app.Run("wait 2.5");
    for (int i = 0; i < 3; ++i) {
      app.Run("tap-card -100");
      app.Run("wait 0.6");
    }
    saved = app.Dump();
    ASSERT_EQ(saved.undoDepth, 3);
  }
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start + 1) + " after the game was left");
    FlowSession app(dir, "Stage", 50 + start);
    DumpState state = app.Dump();
    // The scene's first frames find the saved game and lay it out; the overlay goes with them.
    for (int frame = 0; frame < 4 && state.Bool("loadingOverlay"); ++frame) {
      app.Run("frames 1");
      state = app.Dump();
    }
    EXPECT_FALSE(state.Bool("loadingOverlay")) << "held after the table was laid out";
    EXPECT_EQ(state.view, saved.view);
    EXPECT_EQ(state.undoDepth, 3);
    app.Run("wait 2");
    EXPECT_EQ(app.Dump().view, saved.view);
    EXPECT_EQ(app.Dump().undoDepth, 3);
  }
}

TEST(SceneFlow, TheLoadingOverlayGoesTheFrameTheDealHasLandedAndNeverOutstaysFiveSeconds) {
  {
    FlowSession app(FreshFlowDir("overlay"), "Stage");
    EXPECT_TRUE(app.Dump().Bool("loadingOverlay"));
    DumpState state = app.Dump();
    for (int frame = 0; frame < 200 && state.Bool("loadingOverlay"); ++frame) {
      app.Run("frames 1");
      state = app.Dump();
      const bool landed = state.hasView && state.view.at(-111).size() == 7 && !state.viewBusy && !state.viewAnimating;
      EXPECT_FALSE(landed && state.Bool("loadingOverlay")) << "still covering the landed deal after frame " << frame;
    }
    EXPECT_TRUE(state.loadSuccess);
    EXPECT_FALSE(state.Bool("loadingOverlay"));
    ExpectDealtTable(state);
    app.Run("tap-card -100");
    app.Run("settle");
    EXPECT_FALSE(app.Dump().view.at(-300).empty()) << "the first move is taken at once";
  }
  // A saved-game check that never completes: the overlay makes the game ready at 5 s.
  FlowSession app(FreshFlowDir("overlay-stuck"), "Stage");
  app.Run("frames 1");
  app.App().Instances().Find<ContinueModeGame>()->StopAllRoutines();
  app.Run("wait 4.8");
  DumpState held = app.Dump();
  EXPECT_FALSE(held.loadSuccess);
  EXPECT_TRUE(held.Bool("loadingOverlay"));
  app.Run("wait 0.3");
  DumpState forced = app.Dump();
  EXPECT_TRUE(forced.loadSuccess);
  EXPECT_FALSE(forced.Bool("loadingOverlay"));
}

// A tap at the driver line `tap`, or else `key` as the window's keyboard delivers it (down, then up a
// frame later), during a deal; the deal has landed whole, with nothing left moving.
void LandTheDeal(FlowSession& app, const char* tap, platform::Key key) {
  if (tap) {
    app.Run(tap);
  } else {
    app.App().GetInput().PushKeyDown(key);
    app.Run("frames 1");
    app.App().GetInput().PushKeyUp(key);
    app.Run("frames 1");
  }
  const DumpState landed = app.Dump();
  EXPECT_FALSE(landed.viewBusy);
  EXPECT_FALSE(landed.viewAnimating);
  ExpectDealtTable(landed);
}

TEST(SceneFlow, ATapOrAGameKeyDuringTheDealLandsEveryCardAtOnceAndTheGameIsPlayable) {
  // A tap anywhere, or a key as the window's keyboard delivers it (down, then up a frame later).
  struct Case {
    const char* what;
    const char* tap;
    platform::Key key;
  };
  const Case cases[] = {{"a tap on the table", "tap 540 1300", {}},
                        {"a tap on the HUD", "tap 100 200", {}},
                        {"Undo", nullptr, platform::Key::Undo},
                        {"Draw", nullptr, platform::Key::Draw}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlowSession app(FreshFlowDir("land"), "Stage");
    app.Run("wait 0.3");
    ASSERT_TRUE(app.Dump().viewBusy) << "the deal is under way";
    LandTheDeal(app, c.tap, c.key);
    app.Run("frames 1");
    EXPECT_TRUE(app.Dump().loadSuccess);
    EXPECT_FALSE(app.Dump().Bool("loadingOverlay"));
    const std::size_t waste = app.Dump().view.at(-300).size();
    app.Run("tap-card -100");
    app.Run("frames 2");
    EXPECT_GT(app.Dump().view.at(-300).size(), waste) << "a draw is taken at once";
  }
}

// A start with the logo's waits: the table's art is drawn in the frames the logo shows, a part a
// frame, so the table finds it complete; and the art drawn in parts is the art drawn at once.
TEST(SceneFlow, TheTablesArtIsDrawnWhileTheLogoShowsAndIsTheArtDrawnAtOnce) {
  SessionOptions options;
  options.width = 540;
  options.height = 960;
  options.dataDir = FreshFlowDir("prepared");
  options.seed = 7;
  options.writeLogFile = false;
  options.consentRegion = platform::ConsentRegionOverride::Outside;
  std::ostringstream out, err;
  HeadlessSession session(options, out, err);
  platform::Driver& driver = session.GetDriver();
  ASSERT_EQ(driver.Execute("frames 1"), platform::Driver::Outcome::Continue);
  const TablePreparation* preparation = TablePreparation::Of(session.GetApp());
  ASSERT_NE(preparation, nullptr);
  EXPECT_EQ(preparation->GetProgress().partsDrawn, 0) << "the logo's first frame comes first";
  ASSERT_EQ(driver.Execute("wait 0.5"), platform::Driver::Outcome::Continue);
  EXPECT_TRUE(preparation->GetProgress().done);
  EXPECT_EQ(testsupport::ReadDump(driver).scene, "Logo") << "all of it within the logo's wait";
  ASSERT_EQ(driver.Execute("wait 1"), platform::Driver::Outcome::Continue);
  const DumpState table = testsupport::ReadDump(driver);
  ASSERT_EQ(table.scene, "Stage");
  ASSERT_TRUE(table.hasView);
  EXPECT_EQ(preparation->GetProgress().partsLeftAtLoad, 0) << "the table drew art of its own";
  EXPECT_TRUE(preparation->GetProgress().settingsRead);
  EXPECT_TRUE(preparation->GetProgress().soundsMade) << "the first card lifted would make the sounds";

  const auto art = session.GetApp().GetResources().Load<platform::ArtCatalogue>("ArtCatalogue");
  ASSERT_NE(art, nullptr);
  const platform::ArtCatalogue whole = ArtGenerator::Generate(art->Size());
  ASSERT_EQ(art->Names(), whole.Names());
  EXPECT_EQ(art->FaceSets().size(), whole.FaceSets().size());
  EXPECT_EQ(art->BackCount(), whole.BackCount());
  EXPECT_EQ(art->BackgroundCount(), whole.BackgroundCount());
  int compared = 0;
  for (const std::string& name : art->Names()) {
    if (!art->Drawn(name)) continue;  // a background nobody has shown
    const platform::SpriteRef mine = art->Find(name), theirs = whole.Find(name);
    ASSERT_TRUE(mine && theirs) << name;
    // (Pixels: a picture may have given its pixels back once read; this paints it again.)
    const auto minePixels = platform::Pixels(*mine), theirPixels = platform::Pixels(*theirs);
    ASSERT_TRUE(minePixels && theirPixels) << name;
    EXPECT_EQ(minePixels->pixels, theirPixels->pixels) << name;
    ++compared;
  }
  EXPECT_GT(compared, 100);
}

TEST(SceneFlow, ATapOnTheTableBeforeItsFirstCardLeavesLandsTheDealAsItBegins) {
  FlowSession app(FreshFlowDir("land-early"), "Stage");
  // The table's first frames: laid out, its deal not begun yet.
  ASSERT_FALSE(app.Dump().viewBusy);
  app.Run("tap 540 1300");
  app.Run("frames 4");
  const DumpState state = app.Dump();
  EXPECT_FALSE(state.viewBusy) << "the deal still plays: the tap was lost";
  EXPECT_FALSE(state.viewAnimating);
  ExpectDealtTable(state);
  EXPECT_TRUE(state.loadSuccess);
  EXPECT_FALSE(state.Bool("loadingOverlay"));
}

TEST(SceneFlow, ATapDuringANewDealOrARestartLandsItAndTheGameIsPlayable) {
  struct Case {
    const char* what;
    bool restart;     // else a new deal
    const char* tap;  // else the Draw key
  };
  const Case cases[] = {{"a new deal, a tap on the table", false, "tap 540 1300"},
                        {"a restart, a tap on the table", true, "tap 540 1300"},
                        {"a restart, a tap on the HUD", true, "tap 100 200"},
                        {"a new deal, the Draw key", false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FlowSession app(FreshFlowDir("land-later"), "Stage");
    app.Run("wait 2.5");
    app.Run("settle");
    ASSERT_TRUE(app.Dump().loadSuccess);
    app.Run("tap-card -100");
    app.Run("settle");
    StageManager& manager = *StageManager::instance();
    if (c.restart) {
      manager.OnRestartPressed();
    } else {
      manager.OnNewGamePressed();
    }
    app.Run("wait 0.3");
    ASSERT_TRUE(app.Dump().viewBusy) << "the deal is under way";
    LandTheDeal(app, c.tap, platform::Key::Draw);
    app.Run("frames 1");
    const std::size_t waste = app.Dump().view.at(-300).size();
    app.Run("tap-card -100");
    app.Run("frames 2");
    EXPECT_GT(app.Dump().view.at(-300).size(), waste) << "a draw is taken at once";
  }
}

TEST(SceneFlow, TheLoopSleepsUntilTheClocksNextChangeOnceItRuns) {
  FlowSession app(FreshFlowDir("clock-wake"), "Stage");
  app.Settings().isWinnabilitySet = false;  // its worker's answer is polled while it runs
  // The app's audio output as the window opens it, shut at the first silence.
  OpenAudio(app.App());
  auto* audio = app.App().Instances().Find<platform::AudioDevice>();
  ASSERT_NE(audio, nullptr);
  audio->SetSilenceBeforeClose(0);
  app.Run("wait 2.5");
  app.Run("settle");
  app.Run("wait 3");
  EXPECT_TRUE(audio->IsSuspended());
  EXPECT_EQ(app.App().NextChangeUs(), platform::Time::kNoWake) << "clock still, output shut: nothing is due";
  app.Run("tap-card -100");
  app.Run("wait 0.3");
  const std::int64_t clockUs = StageManager::instance()->GetManagerLogic().timerUs;
  ASSERT_GT(clockUs, 0) << "the clock runs";
  EXPECT_EQ(app.App().NextChangeUs(), 1'000'000 - clockUs % 1'000'000) << "its next whole second";
}

TEST(SceneFlow, OneBackPressDoesOneThingCloseTheTopWindowThenOpenTheMenuThenLeave) {
  FlowSession app(FreshFlowDir("back"), "Stage");
  app.Run("wait 2.5");
  // A window kind that counts for the back key (the rules window, standing in until it exists).
  PopUpManager* popUps = PopUpManager::Instance(app.App());
  popUps->Register(
      PopUpKind::Rule,
      [](platform::Node& holder) {
        platform::Node* rules = holder.AddChild("RulesWindow");
        rules->Stretch();
        return rules;
      },
      PopUpManager::Direction::FromRight, true);
  popUps->ShowRule();
  app.Run("wait 0.5");
  ASSERT_EQ(app.Dump().windows.size(), 1u);
  app.Run("key back");
  app.Run("wait 0.5");
  EXPECT_TRUE(app.Dump().windows.empty()) << "the first press closes the window";
  EXPECT_FALSE(app.App().QuitRequested()) << "and does nothing else";
  app.Run("key back");
  app.Run("wait 0.5");
  EXPECT_TRUE(app.Dump().Bool("menu/shown")) << "on the bare table the menu panel opens";
  EXPECT_FALSE(app.App().QuitRequested());
  app.Run("key back");
  EXPECT_TRUE(app.App().QuitRequested()) << "on the menu panel the app leaves (quits on desktop)";
  EXPECT_EQ(app.App().ExitCode(), 0);
}

TEST(SceneFlow, TheBackKeyOnTheLogoLeavesTheApp) {
  FlowSession app(FreshFlowDir("back-logo"));
  ASSERT_EQ(app.Dump().scene, "Logo");
  app.Run("key back");
  EXPECT_TRUE(app.App().QuitRequested());
  EXPECT_EQ(app.App().ExitCode(), 0);
}

}  // namespace
}  // namespace solitaire::test
