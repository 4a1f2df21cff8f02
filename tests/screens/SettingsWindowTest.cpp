// The settings, picker and statistics windows on the real table, the app run in-process and driven
// as a player would: Options, the controls by name, the back key; the effects read from the dump.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/HeadlessSession.h"
#include "game/GameStore.h"
#include "game/StageManager.h"
#include "game/StatsSettings.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "platform/scene/Node.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/RulesScreen.h"
#include "screens/StatsScreen.h"
#include "settings/GameSettings.h"
#include "settings/SoundSettings.h"
#include "tests/support/DriverDump.h"
#include "widgets/Sound.h"

namespace solitaire {
namespace {

using testsupport::DumpState;

// Runs the whole app on a data directory of its own, so a test can close it and start it again on
// what it stored. Tests act through driver commands and read the dump; the direct accessors serve
// to set up states that would take long to reach by play, or to check what is stored.
class Session {
 public:
  explicit Session(const std::string& name, bool keepData = false,
                   platform::ConsentRegionOverride region = platform::ConsentRegionOverride::Outside,
                   std::string firstScene = "Stage")
      : first(std::move(firstScene)) {
    // The directory is told apart by the name, so tests that open several sessions in a loop put
    // the case into it. Leftovers are removed before the app opens unless keepData asks for them.
    dir = std::filesystem::temp_directory_path() /
          ("solitaire-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
    if (!keepData) std::filesystem::remove_all(dir);
    Open(region);
  }
  ~Session() {
    // The app is closed before its directory goes, so that nothing it writes on closing lands in a
    // directory already removed.
    session.reset();
    if (!keep) std::filesystem::remove_all(dir);
  }
  void Open(platform::ConsentRegionOverride region = platform::ConsentRegionOverride::Outside) {
    SessionOptions options;
    options.dataDir = dir;
    // A fixed seed makes the deals repeat from run to run.
    options.seed = 7;
    options.writeLogFile = false;
    options.firstScene = first;
    options.noLogo = true;
    options.consentRegion = region;
    session = std::make_unique<HeadlessSession>(options, out, err);
  }
  // The app closed and started again on the same data.
  void Restart() {
    // The old app must be gone before Open runs. Assigning the new one directly would build it
    // while the old one was still alive, with both on the same data.
    session.reset();
    Open();
  }
  // A failed ASSERT leaves only this helper; the calling test records the failure and goes on with
  // its next line.
  void Run(const std::string& line) {
    ASSERT_NE(session->GetDriver().Execute(line), platform::Driver::Outcome::Failed)
        << line << ": " << session->GetDriver().LastError();
  }
  // For commands whose failure is a valid result, which Run would report as a test failure.
  bool TryRun(const std::string& line) {
    return session->GetDriver().Execute(line) != platform::Driver::Outcome::Failed;
  }
  DumpState Dump() { return testsupport::ReadDump(session->GetDriver()); }
  platform::App& App() { return session->GetApp(); }
  // Looked up anew on each call, as this object belongs to the running app. A reference kept
  // across Restart would point into the app that was closed, and the same goes for the statistics
  // and the manager.
  GameSettings& Settings() { return GameSettings::Instance(App()); }
  StatsSettings& Stats() { return StatsSettings::Instance(App()); }
  // The manager is found only while the table is loaded and the pointer is not checked, so call
  // this after the opening wait.
  StageManager& Manager() { return *App().Instances().Find<StageManager>(); }
  // In the driver's numbering -300 is the waste, and -100, tapped throughout these tests, is the
  // stock.
  std::size_t Waste() { return Dump().ViewPile(-300).size(); }
  // Options, then the window slid in.
  void OpenSettings() {
    Run("tap-node Options");
    Run("wait 0.5");
  }
  void Tap(const std::string& node) {
    // The half second after the tap covers a window's slide, so the next command finds its target
    // in place.
    Run("tap-node " + node);
    Run("wait 0.5");
  }
  void NewDeal() {
    Run("tap-node New");
    // New only opens the menu; this entry deals. The longer wait lets the dealing finish before
    // cards are tapped.
    Run("tap-text Random Shuffle");
    Run("wait 2.5");
  }

  std::string first;
  std::filesystem::path dir;
  bool keep = false;
  std::ostringstream out, err;
  std::unique_ptr<HeadlessSession> session;
};

TEST(SettingsWindow, TheDrawModeChosenDuringAGameActsFromTheNextDeal) {
  Session s("draw");
  s.Run("wait 3");
  ASSERT_FALSE(s.Settings().isOneCardSet);
  s.Run("tap-card -100");
  s.Run("wait 0.6");
  // The game was dealt in draw three, so one tap on the stock turns three cards. The later counts
  // of 6 and 9 show the same step after the setting has changed, and 1 shows the new mode at work.
  EXPECT_EQ(s.Waste(), 3u);
  s.OpenSettings();
  s.Tap("DrawOne");
  EXPECT_EQ(s.Dump().Int("settingsScreen/draw"), 1);
  s.Tap("SettingsBack");
  EXPECT_TRUE(s.Settings().isOneCardSet);
  // The running game keeps drawing three, and stays booked to its own game type.
  s.Run("tap-card -100");
  s.Run("wait 0.6");
  EXPECT_EQ(s.Waste(), 6u);
  // Index 1 is the draw-three standard game and 0 the draw-one one. The running game must keep its
  // index, or its result would be booked to the wrong statistics.
  EXPECT_EQ(s.Manager().GetManagerLogic().GetGameTypeIndex(), 1);
  // So does the same game resumed after a restart of the app.
  s.Restart();
  s.Run("wait 3");
  ASSERT_EQ(s.Waste(), 6u) << "the game is resumed";
  s.Run("tap-card -100");
  s.Run("wait 0.6");
  EXPECT_EQ(s.Waste(), 9u);
  s.NewDeal();
  s.Run("tap-card -100");
  s.Run("wait 0.6");
  EXPECT_EQ(s.Waste(), 1u) << "the next deal draws one";
  // Each type has one game: the new deal under 0, and under 1 the first game, counted once
  // although the app was restarted in the middle of it.
  EXPECT_EQ(s.Stats().Get(StatsType::gamesPlayed, 0), 1);
  EXPECT_EQ(s.Stats().Get(StatsType::gamesPlayed, 1), 1);
}

TEST(SettingsWindow, AScoringChoiceIsPendingUntilItsQuestionIsAnsweredOk) {
  struct Case {
    const char* name;
    const char* answer;  // a dialog button, or "back" for the back key
    bool vegasAfter;
  };
  const Case cases[] = {{"Ok", "Ok", true}, {"Cancel", "Cancel", false}, {"the back key", "back", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each answer gets its own data, so a scoring mode stored by one case cannot reach the next.
    Session s(std::string("scoring-") + c.answer);
    s.Run("wait 3");
    s.Run("tap-card -100");  // the game has started
    s.Run("wait 0.6");
    s.OpenSettings();
    s.Tap("ScoringVegas");
    DumpState asked = s.Dump();
    ASSERT_TRUE(asked.dialog.has_value());
    EXPECT_EQ(asked.dialog->head, "GAME MODE CHANGED");
    EXPECT_EQ(asked.dialog->info, "Would you like to start a new game,\nand play with the new settings?");
    EXPECT_EQ(asked.String("settingsScreen/pendingScoring"), "vegas");
    EXPECT_TRUE(s.Settings().isStandardSet) << "nothing changes before the answer";
    if (std::string(c.answer) == "back") {
      s.Run("key back");
    } else {
      s.Run(std::string("tap-text ") + c.answer);
    }
    s.Run("wait 3");
    EXPECT_EQ(s.Settings().isVegasSet, c.vegasAfter);
    EXPECT_EQ(s.Settings().isStandardSet, !c.vegasAfter);
    // The mode the running game scores by is held apart from the settings: 1 is Vegas and 0
    // standard. Both must agree after each answer.
    EXPECT_EQ(s.Manager().GetManagerLogic().GameModes().scoring, c.vegasAfter ? 1 : 0);
    DumpState after = s.Dump();
    // The single tap on the stock counted as one move, so 1 means the old game is still there and
    // 0 means a fresh deal.
    EXPECT_EQ(after.counters.moves, c.vegasAfter ? 0 : 1) << "Ok deals a new game, the others keep this one";
    // Every opening shows what is in force.
    if (!c.vegasAfter) s.Tap("SettingsBack");
    // After Ok the settings window has already gone with the new deal, so only the other two cases
    // needed to leave it before it is opened again.
    s.OpenSettings();
    EXPECT_EQ(s.Dump().String("settingsScreen/scoring"), c.vegasAfter ? "vegas" : "standard");
    EXPECT_EQ(s.Dump().Int("settingsScreen/prevScoringMode"), c.vegasAfter ? 1 : 0);
  }
}

TEST(SettingsWindow, EachSwitchChangesItsSettingAndTheCountersFollowTheirs) {
  struct Case {
    const char* node;
    // A pointer to the member lets one loop read and compare every switch's setting without a
    // branch for each.
    bool GameSettings::*field;
    const char* shownFlag;  // the HUD field it hides, or null
  };
  const Case cases[] = {
      {"SoundSwitch", &GameSettings::isSoundSet, nullptr},
      {"TapMoveSwitch", &GameSettings::isAutoTapMoveSet, nullptr},
      {"AutoHintSwitch", &GameSettings::isAutoHintSet, nullptr},
      {"AutoCompleteSwitch", &GameSettings::isAutoCompleteSet, nullptr},
      {"HandSwitch", &GameSettings::isHandSet, nullptr},
      {"TimeMovesSwitch", &GameSettings::isMoveTimeSet, "hud/movesShown"},
      {"ScoreSwitch", &GameSettings::isScoreSet, "hud/scoreShown"},
      {"EffectsSwitch", &GameSettings::isEffectSet, nullptr},
      {"CongratsSwitch", &GameSettings::isCongratsScreenSet, nullptr},
      {"WinnabilitySwitch", &GameSettings::isWinnabilitySet, nullptr},
  };
  Session s("switches");
  s.Run("wait 3");
  s.OpenSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    // The starting value is read, not assumed, so a case holds whatever the setting's default is.
    const bool before = s.Settings().*c.field;
    if (c.shownFlag) {
      EXPECT_EQ(s.Dump().Bool(c.shownFlag), before);
    }
    s.Tap(c.node);
    EXPECT_EQ(s.Settings().*c.field, !before);
    EXPECT_EQ(s.Dump().Bool(std::string("settingsScreen/switches/") + c.node), !before);
    if (c.shownFlag) {
      EXPECT_EQ(s.Dump().Bool(c.shownFlag), !before) << "the counter follows at once";
    }
  }
  // The time counter goes with the moves counter: both follow TimeMovesSwitch, which the loop has
  // turned off.
  EXPECT_FALSE(s.Dump().Bool("hud/timeShown"));
  EXPECT_EQ(s.Dump().String("winnability/state"), "off") << "the note goes with its switch";
  // A switch tapped twice within its 0.2 s slide reverses and ends as it was.
  s.Run("tap-node EffectsSwitch");
  // Three frames are 0.06 s, so the second tap arrives while the knob is still moving. The picture
  // and the stored setting must agree once it comes to rest.
  s.Run("frames 3");
  s.Run("tap-node EffectsSwitch");
  s.Run("wait 0.5");
  EXPECT_EQ(s.Dump().Bool("settingsScreen/switches/EffectsSwitch"), s.Settings().isEffectSet);
  // Kept over a restart.
  s.Tap("SettingsBack");
  // A copy, because Restart destroys the app that owns the original.
  const GameSettings kept = s.Settings();
  s.Restart();
  s.Run("wait 3");
  for (const Case& c : cases) EXPECT_EQ(s.Settings().*c.field, kept.*c.field) << c.node;
  EXPECT_FALSE(s.Dump().Bool("hud/scoreShown"));
  EXPECT_FALSE(s.Dump().Bool("hud/movesShown"));
}

TEST(SettingsWindow, ButtonsSoundTheirPressAndSoundOffSilencesThem) {
  Session s("sounds");
  s.Run("wait 3");
  Sound& player = Sound::Instance(s.App());
  const SoundSettings& clips = SoundSettings::Instance(s.App());
  struct Case {
    const char* node;
    SoundSettings::Clip clip;
  };
  // The sound of the press (what the button's action plays afterwards may follow it).
  for (const Case& c : {Case{"Hints", clips.hintCard}, Case{"Options", clips.buttonClick}}) {
    // Options has to stay the last case: it leaves the settings window open, and the sound switch
    // tapped after the loop is in that window.
    SCOPED_TRACE(c.node);
    const int before = player.Source()->PlayCount();
    s.Run(std::string("tap-node ") + c.node);
    EXPECT_GT(player.Source()->PlayCount(), before);
    s.Run("wait 0.5");
  }
  // Options is open now: sound off, then no button plays anything.
  s.Tap("SoundSwitch");
  ASSERT_FALSE(s.Settings().isSoundSet);
  s.Tap("SettingsBack");
  // The count is taken after sound was switched off and the window left, so earlier presses do not
  // enter into it. The three presses below must then add nothing.
  const int silent = player.Source()->PlayCount();
  for (const char* node : {"Hints", "Undo", "Options"}) {
    s.Run(std::string("tap-node ") + node);
    s.Run("wait 0.5");
  }
  EXPECT_EQ(player.Source()->PlayCount(), silent);
}

TEST(SettingsWindow, PickersStoreTheChoiceAndMarkIt) {
  struct Case {
    const char* thumb;
    const char* window;
    int GameSettings::*field;
    int pick;
  };
  const Case cases[] = {{"BackgroundThumb", "BackgroundWindow", &GameSettings::visualPlayBackgroundSet, 3},
                        {"CardBackThumb", "CardBackWindow", &GameSettings::visualCardBacksSet, 4},
                        {"CardFaceThumb", "CardFaceWindow", &GameSettings::visualCardFacesSet, 0}};
  Session s("pickers");
  s.Run("wait 3");
  s.OpenSettings();
  // These names run parallel to the cases, matched by index, so both lists must keep the same
  // order.
  const char* thumbNames[] = {"background", "cardBack", "cardFace"};
  for (std::size_t i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.window);
    s.Tap(c.thumb);
    // The picker opens on top of the settings, and the last name in the list is the topmost
    // window.
    ASSERT_EQ(s.Dump().windows.back(), c.window);
    const std::string picker = std::string("settingsScreen/pickers/") + c.window;
    // Before anything is picked the mark must already stand on the stored choice, not on the first
    // item.
    EXPECT_EQ(s.Dump().Int(picker + "/marked"), s.Settings().*c.field);
    s.Tap("PickerItem" + std::to_string(c.pick));
    EXPECT_EQ(s.Settings().*c.field, c.pick);
    EXPECT_EQ(s.Dump().Int(picker + "/marked"), c.pick);
    s.Tap("PickerBack");
    // The thumbnail is checked once the picker is closed, since it belongs to the settings window
    // beneath.
    EXPECT_EQ(s.Dump().Int(std::string("settingsScreen/thumbnails/") + thumbNames[i]), c.pick);
  }
  s.Tap("SettingsBack");
  s.Restart();
  s.Run("wait 3");
  for (const Case& c : cases) EXPECT_EQ(s.Settings().*c.field, c.pick) << c.window;
}

TEST(SettingsWindow, TheDialogsOfTheSettingsSayWhatTheySay) {
  struct Case {
    const char* name;
    // Prepares the state with the settings window already open, right before the tap that must
    // raise the dialog.
    std::function<void(Session&)> before;
    const char* tap;
    const char* head;
    const char* info;
  };
  const Case cases[] = {
      {"a draw change during a daily challenge",
       [](Session& s) {
         // The running game is turned into a daily challenge by its flags alone. This challenge
         // draws three, so tapping DrawOne asks for a change it does not allow.
         s.Settings().isCalendarGame = true;
         s.Settings().calendarIsOneCardSet = false;
       },
       "DrawOne", "Can not be changed!",
       "You cannot change the score\nor draw method\nin the middle of Daily Challenge."},
      {"back with another draw mode than the challenge's",
       [](Session& s) {
         // Here the challenge draws one while the stored mode is still draw three. Leaving the
         // settings finds the difference and raises the dialog.
         s.Settings().isCalendarGame = true;
         s.Settings().calendarIsOneCardSet = true;
       },
       "SettingsBack", "CAN NOT BE CHANGED!", "You cannot change game mode of Daily Challenge."},
      {"the cumulative reset",
       [](Session& s) {
         // The question raised by this choice is cancelled, so the scoring flags are set by hand
         // below. The window is then left and opened again, because it reads the mode in force
         // when it opens.
         s.Tap("ScoringCumulative");
         s.Run("tap-text Cancel");
         s.Run("wait 0.5");
         s.Settings().isStandardSet = false;
         s.Settings().isCumulativeVegasSet = true;
         s.Tap("SettingsBack");
         s.OpenSettings();
       },
       "ResetCumulative", "RESET CUMULATIVE SCORE", "Delete current cumulative scores.\nAre you sure?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s(std::string("dialogs-") + c.tap);
    s.Run("wait 3");
    s.OpenSettings();
    c.before(s);
    s.Tap(c.tap);
    DumpState d = s.Dump();
    ASSERT_TRUE(d.dialog.has_value());
    EXPECT_EQ(d.dialog->head, c.head);
    EXPECT_EQ(d.dialog->info, c.info);
  }
  // The challenge's draw mode comes back with "Close", and the settings stay open.
  Session s("dialogs-close");
  s.Run("wait 3");
  s.OpenSettings();
  s.Settings().isCalendarGame = true;
  // The window opened with draw three stored, so only the dialog's Close can have brought
  // isOneCardSet to true. It must not close the settings along with the dialog.
  s.Settings().calendarIsOneCardSet = true;
  s.Tap("SettingsBack");
  s.Run("tap-text Close");
  s.Run("wait 0.5");
  EXPECT_TRUE(s.Settings().isOneCardSet);
  EXPECT_EQ(s.Dump().windows, std::vector<std::string>{"SettingsWindow"});
}

TEST(SettingsWindow, TheCumulativeResetHoldsAndLeavingForANewDealCarriesThePot) {
  Session s("cumulative");
  s.Run("wait 3");
  s.Settings().isStandardSet = false;
  s.Settings().isCumulativeVegasSet = true;
  // The pot starts at -30 and the deal below shows it as the opening score. The 5 points make -25,
  // which the next deal stores and carries on.
  s.Settings().scoreComulativeVegasThree = -30;
  s.NewDeal();
  EXPECT_EQ(s.Dump().counters.score, -30);
  s.Run("tap-card -100");
  s.Run("wait 0.6");
  // A card reaching a foundation brings 5 (the points come through the controller's scoring).
  s.Manager().Score(5);
  s.NewDeal();
  EXPECT_EQ(s.Settings().scoreComulativeVegasThree, -25) << "New carries the pot of the game left";
  EXPECT_EQ(s.Dump().counters.score, -25);
  // The stock tap starts this game, so the reset below happens in the middle of play, when a score
  // is still waiting to be carried over.
  s.Run("tap-card -100");
  s.Run("wait 0.6");
  s.OpenSettings();
  s.Tap("ResetCumulative");
  s.Run("tap-text Ok");
  s.Run("wait 0.5");
  // The reset clears the running game's counter at once as well as the stored pot. If only the pot
  // were cleared, the next deal would write the old score back.
  EXPECT_EQ(s.Dump().counters.score, 0);
  s.Tap("SettingsBack");
  s.NewDeal();
  EXPECT_EQ(s.Settings().scoreComulativeVegasThree, 0) << "the reset is not undone by the game's end";
  EXPECT_EQ(s.Dump().counters.score, 0);
}

TEST(SettingsWindow, TheRecycleCountBelongsToItsGameAcrossARestart) {
  Session s("recycles");
  s.Run("wait 3");
  s.Settings().isStandardSet = false;
  s.Settings().isVegasSet = true;
  s.NewDeal();
  // The deal leaves 24 cards in the stock and each tap turns three, so eight taps empty it and the
  // ninth turns the waste back over.
  auto recycle = [&s] {
    for (int i = 0; i < 8; ++i) {
      s.Run("tap-card -100");
      s.Run("wait 0.4");
    }
    s.Run("tap-card -100");  // the empty stock: the waste goes back
    s.Run("wait 0.6");
  };
  recycle();
  recycle();
  ASSERT_EQ(s.Settings().countDeckTurn, 2);
  s.Run("tap-node New");
  // The same deal begins again, which must also start its recycles from zero. The app is then
  // restarted to see that the stored count agrees.
  s.Run("tap-text Restart This Game");
  s.Run("wait 2.5");
  s.Restart();
  s.Run("wait 3");
  recycle();
  EXPECT_EQ(s.Waste(), 0u) << "the restarted game's first recycle is allowed";
  // Exactly 1: the two recycles made before the restart must not be added to this one.
  EXPECT_EQ(s.Settings().countDeckTurn, 1);
}

TEST(SettingsWindow, AutoCompleteSwitchedOnMayOfferTheButtonAgain) {
  Session s("autocomplete");
  s.Run("wait 3");
  s.OpenSettings();
  s.Tap("AutoCompleteSwitch");                                // off
  // Set by hand in place of playing until all cards are face up. Switching the option on again
  // must undo it, or the button would not be offered for the rest of the game.
  s.Manager().GetManagerLogic().isAllowAutoComplete = false;  // the all-face-up check has fired
  s.Tap("AutoCompleteSwitch");                                // on
  EXPECT_TRUE(s.Manager().GetManagerLogic().isAllowAutoComplete);
}

TEST(SettingsWindow, ThePrivacyButtonIsOfferedOnlyWhereConsentLawApplies) {
  for (auto region : {platform::ConsentRegionOverride::Inside, platform::ConsentRegionOverride::Outside}) {
    const bool inside = region == platform::ConsentRegionOverride::Inside;
    SCOPED_TRACE(inside ? "inside" : "outside");
    // The whole start, consent step included.
    Session s(inside ? "privacy-in" : "privacy-out", false, region, "");
    s.Run("wait 2");
    // The consent question comes up only inside the region and has to be accepted before the table
    // can be reached.
    if (inside) s.Run("tap-text Accept");
    s.Run("wait 4");
    s.OpenSettings();
    EXPECT_EQ(s.Dump().Bool("settingsScreen/privacy"), inside);
    // Outside the region there must be no node to tap, so the command itself has to fail.
    EXPECT_EQ(s.TryRun("tap-node Privacy"), inside);
    if (inside) {
      s.Run("wait 0.5");
      EXPECT_FALSE(s.Dump().IsNull("consent/dialog")) << "the detailed consent dialog opens";
    }
  }
}

TEST(RulesWindow, ItsLinesFitAndTheRestIsReachedByDragging) {
  // A rule line may have at most 48 characters to fit the width of the window.
  for (const std::string& line : RulesScreen::Lines()) EXPECT_LE(line.size(), 48u) << line;
  Session s("rules");
  s.Run("wait 3");
  s.OpenSettings();
  s.Tap("HowToPlay");
  platform::Node* window = s.App().GetWorld().Find(RulesScreen::NODE_NAME);
  ASSERT_NE(window, nullptr);
  // Lines are numbered from 0, so the last node's number is one less than the count.
  const std::string last = "Line" + std::to_string(RulesScreen::Lines().size() - 1);
  platform::Node* first = window->FindDescendant("Line0");
  platform::Node* end = window->FindDescendant(last);
  EXPECT_TRUE(first->ActiveSelf());
  // Lines outside the visible part are switched off, so a line's active state tells whether it is
  // in view.
  EXPECT_FALSE(end->ActiveSelf()) << "the text is longer than the window at phone size";
  // Each drag moves 1100 units, from y 1400 to y 300, and several are needed to reach the end of
  // the text.
  for (int i = 0; i < 4; ++i) s.Run("drag 540 1400 540 300 0.3");
  EXPECT_TRUE(end->ActiveSelf());
  EXPECT_FALSE(first->ActiveSelf());
  s.Tap("RulesBack");
  EXPECT_EQ(s.Dump().windows, std::vector<std::string>{"SettingsWindow"});
}

TEST(SettingsWindow, DamagedStoredChoicesShowAsTheNearestValidOnes) {
  Session s("damaged");
  s.Run("wait 3");
  // The app is closed before its record is edited, since a running app could save its own values
  // over the change.
  s.session.reset();
  {
    // The stored record changed while the app is closed: values no choice of the screens makes.
    platform::KeyValueStore store(s.dir / platform::KeyValueStore::kFileName);
    std::string text = store.GetString("Setting");
    for (const auto& [field, value] : {std::pair<std::string, std::string>{"orientationType", "7"},
                                       {"visualCardBacksSet", "99"},
                                       {"visualCardFacesSet", "5"}}) {
      const std::size_t at = text.find("\"" + field + "\":");
      ASSERT_NE(at, std::string::npos) << field;
      // Skips the field's name, its two quotes and the colon. For orientationType, 15 characters
      // long, the value starts 18 after the opening quote. It ends at the next comma or closing
      // brace, which suits plain numbers only.
      const std::size_t from = at + field.size() + 3;
      text.replace(from, text.find_first_of(",}", from) - from, value);
    }
    store.SetString("Setting", text);
  }
  // The session was already reset above, so Open is enough here.
  s.Open();
  s.Run("wait 3");
  s.OpenSettings();
  DumpState shown = s.Dump();
  // Each value falls back to the end of its range: orientation 7 shows as landscape, card back 99
  // as 4 and card face 5 as 1.
  EXPECT_EQ(shown.String("settingsScreen/orientation"), "landscape");
  EXPECT_EQ(shown.Int("settingsScreen/thumbnails/cardBack"), 4);
  EXPECT_EQ(shown.Int("settingsScreen/thumbnails/cardFace"), 1);
}

// ---- statistics -----------------------------------------------------------------------------------

TEST(StatsWindow, TheWinRateIsExactInWholePercent) {
  struct Case {
    int played, won, rate;  // rate -1: not recomputed
  };
  // The rate is cut, not rounded: 2 of 3 is 66.7 and gives 66. For 69 of 115 the answer is exactly
  // 60, and a fraction a hair too small would be cut to 59. No games played, or more won than
  // played, gives -1.
  const Case cases[] = {{97, 97, 100}, {99, 99, 100}, {115, 69, 60}, {135, 81, 60}, {185, 111, 60},
                        {3, 2, 66},    {1, 1, 100},   {7, 0, 0},     {0, 0, -1},    {2, 3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.won) + " of " + std::to_string(c.played));
    EXPECT_EQ(StatsScreen::WinRate(c.played, c.won), c.rate);
  }
  // Through the window: the rate shown, and a rate not recomputed keeps the stored one.
  Session s("winrate");
  s.Run("wait 3");
  s.Stats().UpdateStats(0, StatsType::gamesPlayed, 97);
  s.Stats().UpdateStats(0, StatsType::gamesWon, 97);
  // No game of type 2 has been played, so its rate is not worked out and the stored 42 must be
  // shown as it is.
  s.Stats().UpdateStats(2, StatsType::winRate, 42);
  s.Run("tap-node New");
  s.Run("tap-text Stats");
  s.Run("wait 0.5");
  EXPECT_EQ(s.Dump().String("stats/groups/0/WinRate"), "100%");
  EXPECT_EQ(s.Dump().String("stats/groups/2/WinRate"), "42%");
}

TEST(StatsWindow, CrownsAndTrophiesCountTheMonthsOfDailyResults) {
  struct Case {
    const char* name;
    int wonDays;
    int value;  // the stored result of a won day
    int crowns, trophies;
  };
  // Each day stored as 1 gives a crown. The first trophy comes with ten crowns, nine bring none,
  // and a full May of 31 brings three. Days stored as 2 count for neither.
  const Case cases[] = {{"every day of May", 31, 1, 31, 3},
                        {"ten days", 10, 1, 10, 1},
                        {"nine days", 9, 1, 9, 0},
                        {"results of 2 are not crowns", 31, 2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two cases have 31 days, so the value is part of the name as well to keep their data apart.
    Session s(std::string("daily-") + std::to_string(c.wonDays) + "-" + std::to_string(c.value));
    // The date is set before the app has finished starting. It puts May 2021 in the past and 2022
    // in the future.
    s.Run("set-date 2021-06-15");
    s.Run("wait 3");
    s.Settings().startYear = 2021;
    platform::KeyValueStore& store = GameStore::Of(s.App());
    for (int day = 1; day <= c.wonDays; ++day) {
      // The result key: day index and month with a "0" before 0-8, then the year ("00052021").
      const int i = day - 1;
      // Day 1 gives "00052021" and day 9 "08052021", but day 10 has index 9 and no zero in front,
      // so its key is "9052021". Day 11 follows with "10052021".
      store.SetInt((i <= 8 ? "0" : "") + std::to_string(i) + "052021", c.value);
    }
    store.SetInt("0062022", 1);  // a later year is not counted yet
    s.Run("tap-node New");
    s.Run("tap-text Stats");
    s.Run("wait 0.5");
    EXPECT_EQ(s.Dump().Int("stats/crowns"), c.crowns);
    EXPECT_EQ(s.Dump().Int("stats/trophies"), c.trophies);
  }
}

TEST(StatsWindow, AResetDuringAStartedGameKeepsItCountedAsPlayed) {
  Session s("reset");
  s.Run("wait 3");
  s.Run("tap-card -100");  // the game starts: played 1 in draw three, standard
  s.Run("wait 0.6");
  // These wins are put under another game type than the running one, so the reset can be seen to
  // clear them while the running game stays counted.
  s.Stats().UpdateStats(0, StatsType::gamesWon, 4);
  s.Run("tap-node New");
  s.Run("tap-text Stats");
  s.Run("wait 0.5");
  s.Tap("ResetStats");
  DumpState asked = s.Dump();
  ASSERT_TRUE(asked.dialog.has_value());
  EXPECT_EQ(asked.dialog->head, "RESET STATS");
  EXPECT_EQ(asked.dialog->info, "Delete all stats data.\nAre you sure?");
  EXPECT_EQ(asked.dialog->buttons, (std::vector<std::string>{"Ok", "Cancel"}));
  s.Run("tap-text Ok");
  s.Run("wait 0.5");
  DumpState after = s.Dump();
  EXPECT_EQ(after.String("stats/groups/1/GamesPlayed"), "1") << "the running game stays counted";
  EXPECT_EQ(after.String("stats/groups/0/GamesWon"), "0");
  EXPECT_EQ(after.String("stats/groups/0/ShortestTime"), "00:00");
  // A reset does not put every figure to zero: the moves go to 9999.
  EXPECT_EQ(s.Stats().Get(StatsType::moves, 3), 9999);
}

}  // namespace
}  // namespace solitaire
