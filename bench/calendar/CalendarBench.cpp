// The calendar window's own cost on the real table scene: opening it (a month shown again with its
// tournament list read from the store: 21 ranked months here) and a month step (the arrow and the
// month shown again). Targets: an opening under 5 ms, a step under 3 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/HeadlessSession.h"
#include "calendar/CalendarScreen.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "settings/GameSettings.h"

namespace {

namespace fs = std::filesystem;

struct OpenCalendar {
  OpenCalendar() {
    fs::path dir = fs::temp_directory_path() / "solitaire-bench-calendar";
    fs::remove_all(dir);
    solitaire::SessionOptions options;
    options.dataDir = dir;
    options.seed = 1;
    options.firstScene = "Stage";
    options.noLogo = true;
    options.consentRegion = platform::ConsentRegionOverride::Outside;
    options.writeLogFile = false;
    session = std::make_unique<solitaire::HeadlessSession>(options, out, err);
    for (const char* line : {"set-date 2021-06-15", "wait 2.5", "tap-text New", "tap-text Daily Challenge"})
      session->GetDriver().Execute(line);
    screen = session->GetApp().GetWorld().FindComponent<solitaire::CalendarScreen>();
    // Every month from October 2019 is shown once, so each has its ranking in the store.
    GameSettingsStart();
    screen->Refresh();
    for (int i = 0; i < 21; ++i) screen->OnPrevMonthClick();
    for (int i = 0; i < 21; ++i) screen->OnNextMonthClick();
  }
  void GameSettingsStart() {
    solitaire::GameSettings& s = solitaire::GameSettings::Instance(session->GetApp());
    s.startDay = 1;
    s.startMonth = 10;
    s.startYear = 2019;
  }
  std::ostringstream out, err;
  std::unique_ptr<solitaire::HeadlessSession> session;
  solitaire::CalendarScreen* screen = nullptr;
};

void CalendarOpen(benchmark::State& state) {
  platform::LogCapture quiet;
  OpenCalendar c;
  if (!c.screen) {
    state.SkipWithError("no calendar window");
    return;
  }
  for (auto _ : state) c.screen->Refresh();
  state.counters["tournamentMonths"] = static_cast<double>(c.screen->tournamentData.size());
}
BENCHMARK(CalendarOpen)->Unit(benchmark::kMillisecond);

void CalendarMonthStep(benchmark::State& state) {
  platform::LogCapture quiet;
  OpenCalendar c;
  if (!c.screen) {
    state.SkipWithError("no calendar window");
    return;
  }
  c.screen->OnPrevMonthClick();  // May 2021: both arrows usable
  bool back = true;
  for (auto _ : state) {
    if (back) {
      c.screen->OnPrevMonthClick();
    } else {
      c.screen->OnNextMonthClick();
    }
    back = !back;
  }
  state.counters["month"] = c.screen->currentMonth;
}
BENCHMARK(CalendarMonthStep)->Unit(benchmark::kMillisecond);

}  // namespace
