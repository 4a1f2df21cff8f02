// The toast host's queue and timings, and the come-back reminders: their schedule across two starts
// of the real app and the desktop channel's argument lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "services/DevelopmentOnly.h"
#include "services/NotificationsManager.h"
#include "services/OstraToast.h"
#include "tests/support/TempFolder.h"

namespace solitaire {
namespace {

using platform::LogLevel;

// The text the host shows, sampled every frame, as (text, first time, last time) spans.
struct Span {
  std::string text;
  double from = 0, to = 0;
};

TEST(Toast, QueuedToastsShowOneAfterAnotherForTheirTimeAndTheHideInRealSeconds) {
  platform::LogCapture log;
  platform::App app;
  platform::HeadlessLoop loop{app};
  OstraToast::Register(app);
  // Creating the template in the world is what supplies the host that instance() returns;
  // ShowMessage needs it to have anywhere to queue.
  ASSERT_NE(app.GetResources().Instantiate(OstraToast::TEMPLATE, app.GetWorld()), nullptr);
  loop.RunFrames(1);
  app.GetTime().SetTimeScale(0);  // a paused game holds no toast on screen
  OstraToast::ShowMessage("one", 2);
  OstraToast::ShowMessage("two", 1);
  OstraToast::ShowMessage("three", 0.5f);
  ASSERT_NE(OstraToast::instance(), nullptr);
  // Two, not three: "one" went straight on screen and no longer waits.
  EXPECT_EQ(OstraToast::instance()->Queue().size(), 2u);
  std::vector<Span> spans;
  // The loop's own clock keeps running at time scale 0, so it can measure toasts while game time
  // stands still.
  const double start = double(loop.ElapsedUs()) / 1e6;
  // The 600 frames have to outlast the 6.5 s that the three toasts take (3 + 2 + 1.5), so that the
  // empty text afterwards is sampled too.
  for (int frame = 0; frame < 60 * 10; ++frame) {
    const double t = double(loop.ElapsedUs()) / 1e6 - start;
    const std::string shown = OstraToast::instance()->Shown();
    // A span ends only when the text changes, so each toast needs a text of its own; two equal
    // ones in a row would merge. The text stays during the hide, which is why that second counts.
    if (spans.empty() || spans.back().text != shown) spans.push_back({shown, t, t});
    spans.back().to = t;
    loop.RunFrames(1);
  }
  // one: 2 s + 1 s hide, two: 1 s + 1 s, three: 0.5 s + 1 s, then nothing.
  ASSERT_EQ(spans.size(), 4u);
  const struct {
    const char* text;
    double seconds;
  } expected[] = {{"one", 3}, {"two", 2}, {"three", 1.5}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(spans[i].text, expected[i].text);
    // A span ends at the last frame that still showed its text, so it can come out slightly short;
    // the tolerance covers that.
    EXPECT_NEAR(spans[i].to - spans[i].from, expected[i].seconds, 0.05);
  }
  EXPECT_EQ(spans[3].text, "");
  EXPECT_FALSE(OstraToast::instance()->IsShowing());
}

TEST(Toast, WithoutAHostAMessageIsDroppedWithOneWarning) {
  platform::LogCapture log;
  platform::App app;
  OstraToast::ShowMessage("lost", 3);
  OstraToast::ShowMessage("lost too", 3);
  EXPECT_LE(log.Count(LogLevel::Warning), 1);  // once per run: an earlier test may have warned already
  EXPECT_EQ(OstraToast::instance(), nullptr);
}

TEST(Reminders, TheDesktopChannelRunsTimersByArgumentListAndDoesNothingWithoutAUserManager) {
  std::vector<std::vector<std::string>> runs;
  // Records the argument list and reports success without starting a process.
  auto runner = [&](const std::vector<std::string>& argv) {
    runs.push_back(argv);
    return 0;
  };
  DesktopNotificationChannel channel(runner, /*available=*/true);
  EXPECT_EQ(channel.Send("3days", 259200, "We miss you!", "Come \"play\"; $(rm -rf ~)"), "solitaire-reminder-3days");
  ASSERT_EQ(runs.size(), 2u);
  // The old timer is stopped before a new one is made under the same name, so sending an id again
  // replaces its reminder; systemd-run refuses a unit name that is already in use.
  EXPECT_EQ(runs[0],
            (std::vector<std::string>{"systemctl", "--user", "--quiet", "stop", "solitaire-reminder-3days.timer"}));
  // Title and body are separate arguments and no shell reads them, so the quotes and the $( )
  // arrive as plain text. The "--" keeps a title that starts with a dash from being taken as an
  // option. The delay of 259200 s is 3 × 86400.
  EXPECT_EQ(runs[1], (std::vector<std::string>{"systemd-run", "--user", "--quiet", "--collect",
                                               "--unit=solitaire-reminder-3days", "--on-active=259200s",
                                               "--timer-property=AccuracySec=1s", "notify-send", "--app-name=Solitaire",
                                               "--", "We miss you!", "Come \"play\"; $(rm -rf ~)"}));
  channel.CancelAll();
  // Stops by pattern instead of by remembered ids, which also reaches timers left by an earlier
  // run.
  EXPECT_EQ(runs.back(),
            (std::vector<std::string>{"systemctl", "--user", "--quiet", "stop", "solitaire-reminder-*.timer"}));

  platform::LogCapture log;
  runs.clear();
  DesktopNotificationChannel absent(runner, /*available=*/false);
  EXPECT_EQ(absent.Send("1days", 86400, "t", "b"), "");
  absent.CancelAll();
  EXPECT_TRUE(runs.empty());
  // Send and CancelAll were both called, yet only one line is logged.
  EXPECT_EQ(log.Lines().size(), 1u);
}

// One start of the app: the reminders module under the record's settings, its pending reminders kept
// by the recording channel in the data folder.
std::vector<RecordingNotificationChannel::Entry> StartOnce(const std::filesystem::path& folder, long long now,
                                                           const std::string& reminders) {
  platform::App app;
  platform::HeadlessLoop loop{app};
  auto record = std::make_shared<OstraSettings>();
  record->LoadNotificationsModule = true;
  record->productName = "Solitaire";
  record->notificationsSettings = reminders;
  auto* manager = app.GetWorld().CreateNode("Managers")->AddComponent<NotificationsManager>();
  manager->settings = record;
  // Must be in place before the first frame, when the manager starts. The pending.json in the
  // folder carries reminders from one call to the next, and the fixed clock makes the fire times
  // exact.
  manager->channelForTests =
      std::make_unique<RecordingNotificationChannel>(folder / "pending.json", [now] { return now; });
  loop.RunFrames(1);
  // The cast relies on the channel handed over above being the one in use. The list is returned by
  // value because the app and its channel end with this function.
  return static_cast<RecordingNotificationChannel*>(manager->Channel())->Pending();
}

TEST(Reminders, TwoStartsLeaveOnePendingPerIdCountedFromTheLatestStart) {
  platform::LogCapture log;
  // Pins the release scale, where an hour is 3600 s.
  DevelopmentOnly::SetDevelopmentBuildForTests(false);
  testsupport::TempFolder folder;
  const std::string record = R"({"ReminderNotifications": [
      {"ID": "1days", "Title": "", "Text": "Come play with us!", "Hours": 24},
      {"ID": "now", "Title": "At once", "Text": "x", "Hours": 0},
      {"ID": "7days", "Title": "We really miss you!", "Text": "Come play with us!", "Hours": 168}],
      "notificationChannel": "recording"})";
  // Only the file it leaves behind matters, so the result is dropped.
  StartOnce(folder.Path(), 1000, record);
  const auto pending = StartOnce(folder.Path(), 5000, record);
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].id, "1days");
  // 5000 + 86400 = 91400. The first start had set 1000 + 86400 = 87400, and that entry must be
  // replaced, not joined by a second one.
  EXPECT_EQ(pending[0].fireAt, 5000 + 24 * 3600);
  EXPECT_EQ(pending[0].title, "Solitaire") << "an empty title is the product name";
  EXPECT_EQ(pending[1].id, "7days");
  EXPECT_EQ(pending[1].fireAt, 5000 + 168 * 3600);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "the reminder now has 0 hours; it is skipped"));
  // The development build counts an hour as 5 seconds.
  DevelopmentOnly::SetDevelopmentBuildForTests(true);
  // 24 hours at 5 s each is 120 s, so the first reminder falls at 9120.
  EXPECT_EQ(StartOnce(folder.Path(), 9000, record)[0].fireAt, 9000 + 24 * 5);
  // The override holds for the whole process, so it is cleared for the tests that follow.
  DevelopmentOnly::SetDevelopmentBuildForTests(std::nullopt);
}

}  // namespace
}  // namespace solitaire
