// Daily challenges on the real binary: the calendar opened from the main menu on a set date, a day
// chosen and played with its stored solution to a win, the app killed during the win window, and
// the day found won at the next start with the month's progress counted; and an interrupted
// challenge resumed at the next start as that challenge, won and credited.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/KeyValueStore.h"
#include "tests/e2e/Subprocess.h"
#include "tests/support/DumpState.h"
#include "tests/support/SolutionInput.h"
#include "tests/support/TempFolder.h"

namespace {

using e2e::Subprocess;
using testsupport::DumpState;
namespace fs = std::filesystem;

constexpr const char* kToday = "2020-03-15";

// A data folder whose calendar started a month before kToday, as a first start then would make it.
fs::path DataDir(const std::string& name) {
  fs::path dir = testsupport::ProcessTempPath("solitaire-e2e-calendar-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  platform::KeyValueStore(dir / platform::KeyValueStore::kFileName).SetString("StartCallendarDate", "2020:2:15");
  return dir;
}

struct App {
  explicit App(const fs::path& dir)
      : process({SOLITAIRE_BINARY, "--headless", "--size", "1080x1920", "--data-dir", dir.string(), "--script", "-",
                 "--seed", "5", "--no-logo", "--consent-region", "outside"}) {
    Send("set-date " + std::string(kToday));
    Send("wait 3");
  }
  void Send(const std::string& line) { process.WriteLine(line); }
  DumpState Dump() {
    Send("dump -");
    std::optional<DumpState> state = testsupport::TryParseDump(process.ReadLine(20000));
    EXPECT_TRUE(state.has_value()) << "no dump";
    return state.value_or(DumpState{});
  }
  // The main menu (the HUD's back control), then its "Daily Challenge".
  DumpState OpenCalendarFromMenu() {
    Send("tap-node Back");
    Send("tap-text Daily Challenge");
    return Dump();
  }
  // The chosen day's cell, then Play; the deal's solution line once it is dealt.
  std::string PlayDay(const DumpState& calendar, int day) {
    for (std::size_t i = 0; i < calendar.Size("calendar/cells"); ++i)
      if (calendar.Int("calendar/cells/" + std::to_string(i) + "/day") == day)
        Send("tap-node Cell" + std::to_string(calendar.Int("calendar/cells/" + std::to_string(i) + "/cell")));
    Send("tap-node CalendarPlay");
    Send("wait 3");
    return Dump().String("settings/data2");
  }
  // Player inputs `from` … `to` (exclusive; -1 the end) of a stored solution, each left to land.
  void Play(const std::string& solution, int from, int to) {
    std::vector<testsupport::SolutionStep> steps = testsupport::SolutionInput(solution);
    for (int i = from; i < (to < 0 ? static_cast<int>(steps.size()) : to); ++i) {
      Send(steps[static_cast<std::size_t>(i)].line);
      Send("wait 0.3");
    }
  }
  int Kill() {
    process.Signal(SIGKILL);
    return process.Wait();
  }
  int Quit() {
    Send("quit");
    return process.Wait();
  }
  Subprocess process;
};

bool DayWon(const DumpState& calendar, int day) {
  for (std::size_t i = 0; i < calendar.Size("calendar/cells"); ++i)
    if (calendar.Int("calendar/cells/" + std::to_string(i) + "/day") == day)
      return calendar.Bool("calendar/cells/" + std::to_string(i) + "/won");
  ADD_FAILURE() << "no cell of day " << day;
  return false;
}

TEST(CalendarE2e, AChallengeWonIsKeptWhenTheAppIsKilledDuringTheWinWindow) {
  fs::path dir = DataDir("killed-win");
  {
    App app(dir);
    DumpState calendar = app.OpenCalendarFromMenu();
    ASSERT_TRUE(calendar.Bool("calendar/shown"));
    EXPECT_EQ(calendar.String("calendar/title"), "MARCH 2020");
    EXPECT_EQ(calendar.Int("calendar/selected/day"), 15);
    const std::string solution = app.PlayDay(calendar, 10);
    ASSERT_FALSE(solution.empty());
    EXPECT_EQ(app.Dump().String("hud/mode"), "DAILY");
    app.Play(solution, 0, -1);
    app.Send("wait 1");
    DumpState won = app.Dump();
    ASSERT_TRUE(won.isGameWin);
    ASSERT_EQ(won.windows, std::vector<std::string>{"WinWindow"}) << "killed while the win window is up";
    app.Kill();
  }
  App again(dir);
  DumpState calendar = again.OpenCalendarFromMenu();
  ASSERT_TRUE(calendar.Bool("calendar/shown"));
  EXPECT_TRUE(DayWon(calendar, 10));
  EXPECT_EQ(calendar.String("calendar/progress"), "1/31");
  EXPECT_EQ(again.Quit(), 0);
}

TEST(CalendarE2e, AnInterruptedChallengeResumesAsThatChallengeAndItsWinIsCredited) {
  fs::path dir = DataDir("resumed");
  std::string solution;
  {
    App app(dir);
    solution = app.PlayDay(app.OpenCalendarFromMenu(), 12);
    ASSERT_FALSE(solution.empty());
    app.Play(solution, 0, 3);
    EXPECT_EQ(app.Dump().counters.moves, 3) << "the moves are made before the kill";
    app.Kill();
  }
  App again(dir);
  DumpState resumed = again.Dump();
  EXPECT_EQ(resumed.String("hud/mode"), "DAILY");
  EXPECT_EQ(resumed.String("settings/data2"), solution) << "the challenge's own deal";
  again.Play(solution, 3, -1);
  again.Send("wait 1");
  ASSERT_TRUE(again.Dump().isGameWin);
  // The win window's 4 s, the dance ended by a tap, then the daily result window.
  again.Send("wait 5");
  again.Send("tap 540 700");
  again.Send("wait 1");
  EXPECT_EQ(again.Dump().String("result/kind"), "daily");
  again.Send("tap-text Continue");
  DumpState calendar = again.Dump();
  ASSERT_TRUE(calendar.Bool("calendar/shown"));
  EXPECT_TRUE(DayWon(calendar, 12));
  EXPECT_EQ(calendar.String("calendar/progress"), "1/31");
  EXPECT_EQ(again.Quit(), 0);
}

// The name written in the calendar's name editor on the binary is the one shown after a restart.
TEST(CalendarE2e, ANameSavedInTheEditorIsShownAfterARestart) {
  fs::path dir = DataDir("name");
  {
    App app(dir);
    ASSERT_TRUE(app.OpenCalendarFromMenu().Bool("calendar/shown"));
    app.Send("tap-node PlayerName");
    for (int i = 0; i < 12; ++i) app.Send("key backspace");
    app.Send("type Ann 3");
    app.Send("tap-node NameSave");
    EXPECT_EQ(app.Dump().String("calendar/name"), "Ann3");
    EXPECT_EQ(app.Quit(), 0);
  }
  App again(dir);
  EXPECT_EQ(again.OpenCalendarFromMenu().String("calendar/name"), "Ann3");
  EXPECT_EQ(again.Quit(), 0);
}

}  // namespace
