// The HUD and its windows on the real table, in the app run in-process: a game played to the win
// with the Solution button, the win window, the dance ended by a tap, the result window and its
// "New Game" button dealing the next game; the windows' requests reaching the table's controller.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/HeadlessSession.h"
#include "app/HudDriverExtensions.h"
#include "calendar/CalendarIOManager.h"
#include "game/GameStore.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/PopUpManager.h"
#include "settings/GameSettings.h"
#include "tests/support/DriverDump.h"

namespace solitaire {
namespace {

class StageSession {
 public:
  StageSession() {
    SessionOptions options;
    options.dataDir = std::filesystem::temp_directory_path() /
                      ("solitaire-hud-session-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                       "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(options.dataDir);
    options.seed = 7;
    options.writeLogFile = false;
    // The table directly, without the start-up scenes.
    options.firstScene = "Stage";
    options.noLogo = true;
    options.consentRegion = platform::ConsentRegionOverride::Outside;
    dir = options.dataDir;
    session = std::make_unique<HeadlessSession>(options, out, err);
    RegisterHudDriverExtensions(session->GetDriver());
  }
  ~StageSession() {
    session.reset();
    std::filesystem::remove_all(dir);
  }
  bool Run(const std::string& line) { return session->GetDriver().Execute(line) != platform::Driver::Outcome::Failed; }
  testsupport::DumpState Dump() { return testsupport::ReadDump(session->GetDriver()); }
  bool WindowOpen(const std::string& name) {
    for (const std::string& w : Dump().windows)
      if (w == name) return true;
    return false;
  }

  std::filesystem::path dir;
  std::ostringstream out, err;
  std::unique_ptr<HeadlessSession> session;
};

TEST(StageHud, SolutionReplayEndsInItsDialogWhoseNewGameButtonDealsAgain) {
  StageSession s;
  ASSERT_TRUE(s.Run("wait 3"));
  testsupport::DumpState first = s.Dump();
  ASSERT_FALSE(first.IsNull("hud"));
  EXPECT_EQ(first.String("hud/layout"), "portrait");
  EXPECT_EQ(first.String("hud/moves"), "Moves:0");
  ASSERT_TRUE(s.Run("tap-node Solution")) << s.session->GetDriver().LastError();
  ASSERT_TRUE(s.Run("frames 2"));
  // The replay's controls stand in for the main buttons while it plays.
  EXPECT_FALSE(s.Run("tap-node Undo"));
  ASSERT_TRUE(s.Run("tap-node SolutionX3")) << s.session->GetDriver().LastError();
  bool asked = false;
  for (int i = 0; i < 150 && !asked; ++i) {
    ASSERT_TRUE(s.Run("wait 2"));
    asked = s.Dump().dialog.has_value();
  }
  ASSERT_TRUE(asked) << "the replay did not end in its dialog";
  ASSERT_TRUE(s.Run("wait 0.5"));  // its slide in
  auto dump = s.Dump();
  EXPECT_EQ(dump.windows, std::vector<std::string>{"DialogWindow"});
  ASSERT_TRUE(dump.dialog.has_value());
  EXPECT_EQ(dump.dialog->buttons, (std::vector<std::string>{"New Game", "Restart"}));
  // The table's buttons are out of reach under the dialog.
  EXPECT_FALSE(s.Run("tap-text 2x"));
  ASSERT_TRUE(s.Run("tap-text New Game")) << s.session->GetDriver().LastError();
  ASSERT_TRUE(s.Run("wait 4"));
  dump = s.Dump();
  EXPECT_TRUE(dump.windows.empty());
  EXPECT_FALSE(dump.dialog.has_value());
  EXPECT_EQ(dump.String("hud/moves"), "Moves:0");
  // The main buttons are back and usable.
  std::map<std::string, bool> usable;
  for (std::size_t i = 0; i < dump.Size("hud/buttons"); ++i) {
    const std::string button = "hud/buttons/" + std::to_string(i);
    usable[dump.String(button + "/name")] = dump.Bool(button + "/usable") && dump.Bool(button + "/shown");
  }
  EXPECT_TRUE(usable["New"]);
  EXPECT_TRUE(usable["Undo"]);
  EXPECT_FALSE(usable["SolutionPause"]);
  int tableCards = 0;
  for (const auto& [id, pile] : dump.engine)
    if (id != -101 && id != -102 && id != -103 && id != -104) tableCards += int(pile.size());
  EXPECT_EQ(tableCards, 52);  // a fresh deal, nothing on the foundations
}

TEST(StageHud, TheResultWindowSavesTheSettingsRecordAndTheDailyWindowAsksTheCalendarsSeam) {
  StageSession s;
  ASSERT_TRUE(s.Run("wait 3"));
  platform::App& app = s.session->GetApp();
  GameSettings& settings = GameSettings::Instance(app);
  PopUpManager& popUps = *PopUpManager::Instance(app);
  // A setting changed in memory only: the result window writes the record as it is.
  settings.isAutoHintSet = !settings.isAutoHintSet;
  const std::string changed = std::string("\"isAutoHintSet\":") + (settings.isAutoHintSet ? "true" : "false");
  ASSERT_EQ(GameStore::Of(app).GetString("Setting").find(changed), std::string::npos);
  popUps.ShowResult("", {}, false, {ResultButtonData("New Game", 2, nullptr)});
  ASSERT_TRUE(s.Run("frames 2"));
  EXPECT_NE(GameStore::Of(app).GetString("Setting").find(changed), std::string::npos) << "the record was saved";
  popUps.Close();
  ASSERT_TRUE(s.Run("wait 0.5"));

  // A won daily challenge: its window shows the day; the credit was written when the game was won,
  // so the window writes no result of its own.
  settings.isGameWon = true;
  settings.calendarGameDay = 5;
  settings.calendarGameMonth = 3;
  settings.calendarGameYear = 2026;
  popUps.ShowScroll("Total Score", {}, true, {ResultButtonData("Continue", 1, nullptr)});
  ASSERT_TRUE(s.Run("frames 2"));
  EXPECT_FALSE(GameStore::Of(app).HasKey(CalendarIOManager::ResultKey(5, 3, 2026)));
  EXPECT_EQ(s.Dump().String("result/date"), "MARCH 5");
}

}  // namespace
}  // namespace solitaire
