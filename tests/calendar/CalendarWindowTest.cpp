// The calendar window on the real table scene, in-process, driven through the headless driver as
// a player: opened from the HUD's menu, days tapped, months stepped, Play, the win credited, the
// ways out of the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calendar/CalendarIOManager.h"
#include "calendar/CalendarNameWindow.h"
#include "game/GameStore.h"
#include "platform/device/Device.h"
#include "platform/headless/Driver.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/game/TableFixture.h"

namespace solitaire::test {
namespace {

using testsupport::DumpState;

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The table, started on `today` with the calendar starting at `start` (day, month, year).
struct CalendarTable {
  TableSession table;
  // A fresh data folder, or `dir` as a previous run left it (a restart).
  explicit CalendarTable(const std::string& today, int startDay = 1, int startMonth = 10, int startYear = 2019,
                         const std::filesystem::path& dir = {})
      : table(dir.empty() ? FreshDir("calendar-" + TestName()) : dir) {
    table.Run("set-date " + today);
    table.Run("wait 2.5");
    GameSettings& s = table.Settings();
    s.startDay = startDay;
    s.startMonth = startMonth;
    s.startYear = startYear;
    s.isCongratsScreenSet = false;
  }
  void Open() {
    table.Run("tap-text New");
    table.Run("tap-text Daily Challenge");
  }
  void Close() { table.Run("tap-node CalendarClose"); }
  // The name editor opened from the calendar's name, its text cleared.
  void EditName() {
    table.Run("tap-node PlayerName");
    for (std::size_t i = 0; i < CalendarNameScreen::NAME_LENGTH; ++i) table.Run("key backspace");
  }
  DumpState Dump() { return table.Dump(); }
  platform::KeyValueStore& Store() { return GameStore::Of(table.App()); }
  void Win(int day, int month, int year) { Store().SetInt(CalendarIOManager::ResultKey(day, month, year), 1); }
  bool Failed(const std::string& line) { return table.Try(line) == platform::Driver::Outcome::Failed; }
  int Won(int day, int month, int year) { return Store().GetInt(CalendarIOManager::ResultKey(day, month, year), 0); }
};

// The dump's cell of a day of the shown month.
int CellOf(const DumpState& d, int day) {
  for (std::size_t i = 0; i < d.Size("calendar/cells"); ++i)
    if (d.Int("calendar/cells/" + std::to_string(i) + "/day") == day)
      return d.Int("calendar/cells/" + std::to_string(i) + "/cell");
  return -1;
}
bool CellFlag(const DumpState& d, int day, const char* flag) {
  for (std::size_t i = 0; i < d.Size("calendar/cells"); ++i)
    if (d.Int("calendar/cells/" + std::to_string(i) + "/day") == day)
      return d.Bool("calendar/cells/" + std::to_string(i) + "/" + flag);
  ADD_FAILURE() << "no cell of day " << day;
  return false;
}

TEST(CalendarWindow, EachMonthLaysItsDaysOutFromMondayWithTheRightTitleAtMonthAndYearEdges) {
  CalendarTable c("2019-10-05");
  struct Case {
    const char* today;
    const char* title;
    int firstCell;  // the weekday of the 1st, Monday 0
    int days;
  };
  const Case cases[] = {
      {"2024-01-10", "JANUARY 2024", 0, 31},   // the 1st a Monday
      {"2023-10-10", "OCTOBER 2023", 6, 31},   // the 1st a Sunday
      {"2024-02-29", "FEBRUARY 2024", 3, 29},  // leap year
      {"2100-02-28", "FEBRUARY 2100", 0, 28},  // a century that is no leap year
      {"2099-12-31", "DECEMBER 2099", 1, 31}, {"2100-01-01", "JANUARY 2100", 4, 31},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.today);
    c.table.Run(std::string("set-date ") + k.today);
    c.Open();
    DumpState d = c.Dump();
    EXPECT_TRUE(d.Bool("calendar/shown"));
    EXPECT_EQ(d.String("calendar/title"), k.title);
    EXPECT_EQ(d.Size("calendar/cells"), static_cast<std::size_t>(k.days));
    EXPECT_EQ(CellOf(d, 1), k.firstCell);
    EXPECT_EQ(CellOf(d, k.days), k.firstCell + k.days - 1);
    c.Close();
  }
}

TEST(CalendarWindow, PlayableDaysRunFromTheStartToTodayAndTheLatestUnwonIsChosen) {
  // The first start's calendar: the start one month before today.
  CalendarTable c("2020-03-15", 15, 2, 2020);
  for (int d = 1; d <= 4; ++d) c.Win(d, 3, 2020);
  c.Win(15, 3, 2020);
  c.Open();
  DumpState march = c.Dump();
  EXPECT_TRUE(CellFlag(march, 1, "playable"));
  EXPECT_TRUE(CellFlag(march, 4, "won"));
  EXPECT_TRUE(CellFlag(march, 15, "won"));
  EXPECT_TRUE(CellFlag(march, 15, "playable"));
  EXPECT_FALSE(CellFlag(march, 16, "playable"));
  EXPECT_EQ(march.Int("calendar/selected/day"), 14) << "the latest playable day not yet won";
  EXPECT_TRUE(CellFlag(march, 14, "halo"));
  EXPECT_EQ(march.String("calendar/progress"), "5/31");
  EXPECT_TRUE(march.Bool("calendar/arrows/prev"));
  EXPECT_FALSE(march.Bool("calendar/arrows/next"));
  c.table.Run("tap-node ArrowPrev");
  DumpState february = c.Dump();
  EXPECT_EQ(february.String("calendar/title"), "FEBRUARY 2020");
  EXPECT_FALSE(CellFlag(february, 14, "playable"));
  EXPECT_TRUE(CellFlag(february, 15, "playable"));
  EXPECT_TRUE(CellFlag(february, 29, "playable"));
  EXPECT_FALSE(february.Bool("calendar/arrows/prev"));
  EXPECT_TRUE(february.Bool("calendar/arrows/next"));
  EXPECT_EQ(february.Int("calendar/selected/day"), 29);
  // A locked day takes no tap; on a playable one it becomes the chosen day.
  EXPECT_TRUE(c.Failed("tap-node Cell" + std::to_string(CellOf(february, 14))));
  EXPECT_EQ(c.Dump().Int("calendar/selected/day"), 29);
  c.table.Run("tap-node Cell" + std::to_string(CellOf(february, 20)));
  EXPECT_EQ(c.Dump().Int("calendar/selected/day"), 20);
}

TEST(CalendarWindow, TodayIsPlayableBeforeTheStartAndAStartDayPastItsMonthsEndCountsAsItsLastDay) {
  {
    CalendarTable c("2020-03-15", 20, 3, 2020);
    c.Open();
    DumpState d = c.Dump();
    EXPECT_TRUE(CellFlag(d, 15, "playable"));
    EXPECT_FALSE(CellFlag(d, 14, "playable"));
    EXPECT_FALSE(d.Bool("calendar/arrows/prev"));
  }
  // 31 February, as a start made on 31 March stores it: the start month's last day is playable.
  CalendarTable c("2024-03-31", 31, 2, 2024);
  c.Open();
  c.table.Run("tap-node ArrowPrev");
  DumpState d = c.Dump();
  EXPECT_EQ(d.String("calendar/title"), "FEBRUARY 2024");
  EXPECT_TRUE(CellFlag(d, 29, "playable"));
  EXPECT_FALSE(CellFlag(d, 28, "playable"));
  EXPECT_EQ(d.Int("calendar/selected/day"), 29);
}

TEST(CalendarWindow, WithEveryPlayableDayWonNothingIsChosenAndPlayCannotBeUsed) {
  CalendarTable c("2020-03-03", 1, 3, 2020);
  for (int d = 1; d <= 3; ++d) c.Win(d, 3, 2020);
  c.Open();
  DumpState d = c.Dump();
  EXPECT_TRUE(d.IsNull("calendar/selected"));
  EXPECT_FALSE(d.Bool("calendar/play"));
  EXPECT_TRUE(c.Failed("tap-node CalendarPlay"));
  EXPECT_FALSE(c.table.Settings().isCalendarGame);
}

TEST(CalendarWindow, AMonthAfterAGapShowsItsOwnProgress) {
  CalendarTable c("2020-02-10", 1, 11, 2019);
  c.Win(1, 11, 2019);  // November ranked, December never shown: February lies after a gap
  for (int d = 1; d <= 6; ++d) c.Win(d, 2, 2020);
  c.Open();
  DumpState d = c.Dump();
  EXPECT_EQ(d.String("calendar/progress"), "6/29");
  EXPECT_NEAR(d.Number("calendar/fill"), 6.0 / 29.0, 1e-4);
}

TEST(CalendarWindow, TheHudsDailyChallengeUnderVegasAsksToChangeTheScoringFirst) {
  CalendarTable c("2020-03-15");
  c.table.Settings().isStandardSet = false;
  c.table.Settings().isVegasSet = true;
  c.table.Settings().isOneCardSet = false;
  c.Open();
  DumpState asked = c.Dump();
  ASSERT_TRUE(asked.dialog.has_value());
  EXPECT_EQ(asked.dialog->head, "CHANGE SCORING");
  EXPECT_FALSE(asked.Bool("calendar/shown"));
  c.table.Run("tap-text Cancel");
  EXPECT_TRUE(c.table.Settings().isVegasSet);
  EXPECT_FALSE(c.Dump().dialog.has_value());
  c.Open();
  c.table.Run("tap-text Ok");
  EXPECT_TRUE(c.table.Settings().isStandardSet);
  EXPECT_FALSE(c.table.Settings().isVegasSet);
  EXPECT_TRUE(c.table.Settings().isOneCardSet);
  EXPECT_TRUE(c.Dump().Bool("calendar/shown"));
}

// Play starts the chosen day; its win is in the store while the win window is still up; the
// calendar's later choice of a day moves no credit; closing it after the win goes to the menu.
TEST(CalendarWindow, AWonChallengeIsCreditedAtTheWinToItsOwnDayAndClosingAfterItGoesToTheMenu) {
  CalendarTable c("2020-03-15", 1, 3, 2020);
  c.Open();
  DumpState before = c.Dump();
  c.table.Run("tap-node Cell" + std::to_string(CellOf(before, 10)));
  c.table.Run("tap-node CalendarPlay");
  c.table.Run("wait 2.5");
  GameSettings& s = c.table.Settings();
  ASSERT_TRUE(s.isCalendarGame);
  ASSERT_EQ(s.calendarGameDay, 10);
  EXPECT_EQ(c.Dump().String("hud/mode"), "DAILY");
  EXPECT_EQ(c.table.Manager().CurrentDeal().data1, c.Store().GetString("10032020D1"));
  PlaySolution(c.table, [] { return false; });
  c.table.Run("wait 1");
  ASSERT_TRUE(c.table.Manager().GetManagerLogic().isGameWin);
  EXPECT_EQ(c.Won(10, 3, 2020), 1) << "credited while the win window is up";
  c.table.Run("wait 5");
  c.table.Run("tap-text Continue");
  DumpState calendar = c.Dump();
  EXPECT_TRUE(calendar.Bool("calendar/shown"));
  EXPECT_TRUE(CellFlag(calendar, 10, "won"));
  EXPECT_EQ(calendar.Int("calendar/selected/day"), 15);
  EXPECT_EQ(s.calendarGameDay, 10) << "the chosen day is not the challenge in play";
  c.Close();
  DumpState menu = c.Dump();
  EXPECT_TRUE(menu.Bool("menu/shown"));
  EXPECT_FALSE(s.isCalendarGame);
  EXPECT_EQ(c.Won(15, 3, 2020), 0);
  c.table.Run("tap-text Play");
  c.table.Run("wait 2.5");
  EXPECT_EQ(c.Dump().String("hud/mode"), "WINNING");
  std::size_t cards = 0;
  for (const auto& pile : c.table.TableState().view) cards += pile.second.size();
  EXPECT_EQ(cards, 52u) << "a fresh deal on the table";
}

// The name editor opened from the calendar's name: letters and digits go in up to the cap, any
// other character is refused as it is typed, Backspace takes the last one back.
TEST(CalendarWindow, TheNameEditorTakesLettersAndDigitsUpToItsCap) {
  CalendarTable c("2020-03-15", 1, 3, 2020);
  c.Open();
  const std::string old = c.Dump().String("calendar/name");
  ASSERT_FALSE(old.empty());
  c.table.Run("tap-node PlayerName");
  DumpState opened = c.Dump();
  EXPECT_EQ(opened.windows, (std::vector<std::string>{"CalendarWindow", "CalendarNameWindow"}));
  EXPECT_EQ(opened.String("calendar/nameEditor/value"), old) << "the editor starts from the current name";
  EXPECT_TRUE(opened.Bool("calendar/nameEditor/focused")) << "the field has the focus (the keyboard shows)";
  c.table.Run("type -");
  EXPECT_EQ(c.Dump().String("calendar/nameEditor/value"), old) << "a refused character leaves the name marked";
  c.table.Run("type Zed");
  EXPECT_EQ(c.Dump().String("calendar/nameEditor/value"), "Zed") << "the first letter typed replaces the name";
  c.table.Run("tap-node NameCancel");
  c.table.Run("tap-node PlayerName");
  c.table.Run("tap-node NameField");
  c.table.Run("key backspace");
  c.table.Run("type 7");
  EXPECT_EQ(c.Dump().String("calendar/nameEditor/value"), old.substr(0, old.size() - 1) + "7")
      << "after a tap on the field, Backspace and typing change the end of the name";
  c.table.Run("tap-node NameCancel");

  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* value;
    int refused;
  };
  const Case cases[] = {
      {"letters and digits", {"type Ann3"}, "Ann3", 0},
      {"a space, a hyphen and an accented letter", {"type Jo-\xC3\xA9 7"}, "Jo7", 3},
      {"typed in several goes", {"type Ab", "type -", "type 12"}, "Ab12", 1},
      {"past the cap", {"type ABCDEFGHIJKLMNOP"}, "ABCDEFGHIJKL", 4},
      {"backspace", {"type Abc", "key backspace"}, "Ab", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    c.EditName();
    const int before = c.Dump().Int("calendar/nameEditor/refused");
    for (const std::string& line : k.lines) c.table.Run(line);
    DumpState d = c.Dump();
    EXPECT_EQ(d.String("calendar/nameEditor/value"), k.value);
    EXPECT_EQ(d.Int("calendar/nameEditor/refused") - before, k.refused);
    c.table.Run("tap-node NameCancel");
  }
  EXPECT_EQ(c.Dump().String("calendar/name"), old) << "nothing saved";
}

// Save and Enter keep the name (stored at once); an empty name, Cancel and the back key keep the old
// one; every way out leaves the calendar open, and the field has no focus left to type into.
TEST(CalendarWindow, TheNameEditorsWaysOutKeepTheRightName) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool saved;
  };
  const Case cases[] = {
      {"Save", {"type Ann3", "tap-node NameSave"}, true},    {"Enter", {"type Zed9", "key enter"}, true},
      {"an empty name saved", {"tap-node NameSave"}, false}, {"Cancel", {"type Bob", "tap-node NameCancel"}, false},
      {"the back key", {"type Bob", "key back"}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CalendarTable c("2020-03-15", 1, 3, 2020);
    c.Open();
    const std::string old = c.Dump().String("calendar/name");
    c.EditName();
    for (const std::string& line : k.lines) c.table.Run(line);
    DumpState d = c.Dump();
    EXPECT_EQ(d.windows, std::vector<std::string>{"CalendarWindow"});
    const std::string typed = k.lines.size() > 1 ? k.lines[0].substr(5) : std::string();
    const std::string expected = k.saved ? typed : old;
    EXPECT_EQ(d.String("calendar/name"), expected);
    EXPECT_EQ(c.table.Settings().playerName, expected);
    EXPECT_EQ(c.Store().GetString("Name"), expected);
    EXPECT_TRUE(c.Failed("type abc")) << "no field has the focus once the editor is closed";
  }
}

// The win of a challenge stores its day's result once, through the table view's
// SaveMedalCurrentMonth; winning the same day again leaves it as it was; a restart finds it.
TEST(CalendarWindow, AChallengesWinIsStoredOnceAndSurvivesARestart) {
  std::filesystem::path dir;
  auto playDay = [](CalendarTable& c, int day, bool fromMenu) {
    if (fromMenu)
      c.table.Run("tap-text Daily Challenge");
    else
      c.Open();
    c.table.Run("tap-node Cell" + std::to_string(CellOf(c.Dump(), day)));
    c.table.Run("tap-node CalendarPlay");
    c.table.Run("wait 2.5");
    PlaySolution(c.table, [] { return false; });
    c.table.Run("wait 1");
    ASSERT_TRUE(c.table.Manager().GetManagerLogic().isGameWin);
    c.table.Run("wait 5");
    c.table.Run("tap-text Continue");
  };
  {
    CalendarTable c("2020-03-15", 1, 3, 2020);
    dir = c.table.App().GetDevice().DataFolder();
    CalendarIOManager::MonthRanking march{};
    march[10] = 2;  // the 11th won with the value 2, which counts 2 toward the medals
    CalendarIOManager(c.Store(), c.table.Settings()).SaveMonthRanking(3, 2020, march);
    playDay(c, 10, false);
    EXPECT_EQ(c.Won(10, 3, 2020), 1);
    EXPECT_EQ(c.Dump().String("calendar/progress"), "3/31");
    c.Close();
    playDay(c, 10, true);
    EXPECT_EQ(c.Won(10, 3, 2020), 1) << "a day won twice is stored once";
    c.Close();
    playDay(c, 11, true);
    EXPECT_EQ(c.Won(11, 3, 2020), 2) << "a day already won keeps its value";
    EXPECT_EQ(c.Dump().String("calendar/progress"), "3/31");
  }
  CalendarTable again("2020-03-15", 1, 3, 2020, dir);
  again.Open();
  DumpState calendar = again.Dump();
  EXPECT_TRUE(CellFlag(calendar, 10, "won"));
  EXPECT_EQ(calendar.String("calendar/progress"), "3/31");
}

}  // namespace
}  // namespace solitaire::test
