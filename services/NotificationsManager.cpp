/*
 * Schedules the reminders listed in the settings through a channel: either systemd user timers
 * that run notify-send, or a JSON file of pending entries. Awake claims the app's single instance;
 * Start then finds the settings, picks the channel, cancels what is pending and schedules the
 * reminders. A channel's Send returns its own id for the reminder, or an empty string on failure.
 * The manager keeps that id under the reminder's ID, to cancel it when the same ID is scheduled
 * again.
 */
#include "services/NotificationsManager.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/json/JsonReader.h"
#include "platform/scene/Node.h"
#include "services/DevelopmentOnly.h"
#include "services/LogoSceneManager.h"

extern char** environ;

namespace solitaire {

// ---- desktop channel ----

DesktopNotificationChannel::DesktopNotificationChannel(Runner runner, bool available)
    : runner_(runner ? std::move(runner) : Runner(&Spawn)), available_(available) {}

// Takes the systemd/private entry in the user's runtime folder as the sign of a user service
// manager. The error_code overload turns a file system error into false instead of an exception.
bool DesktopNotificationChannel::Available() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ec);
}

int DesktopNotificationChannel::Spawn(const std::vector<std::string>& argv) {
#if defined(__EMSCRIPTEN__)
  // A browser page starts no programs (and has no systemd to schedule with: Available() is false).
  (void)argv;
  return -1;
#else
  // The pointers borrow argv's strings, which outlive the call; posix_spawnp needs the list to end
  // in null and searches PATH for args[0].
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  // Blocks until the program ends, which also collects its exit status. A program ended by a
  // signal gives -1, so 0 alone means success.
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

// Each value is an argument of its own and no shell is involved, so spaces and quotes in the title
// or body need no escaping. The "--" keeps a title that starts with a dash from being read as an
// option. For 10800 seconds the delay reads --on-active=10800s.
std::vector<std::string> DesktopNotificationChannel::SendArguments(const std::string& unit, long long seconds,
                                                                   const std::string& title, const std::string& body) {
  return {"systemd-run",
          "--user",
          "--quiet",
          "--collect",
          "--unit=" + unit,
          "--on-active=" + std::to_string(seconds) + "s",
          "--timer-property=AccuracySec=1s",
          "notify-send",
          "--app-name=Solitaire",
          "--",
          title,
          body};
}

// Takes the unit name without its suffix and stops the timer, so the reminder does not fire. A
// pattern works too: systemctl itself expands the "*" that CancelAll passes.
std::vector<std::string> DesktopNotificationChannel::CancelArguments(const std::string& unit) {
  return {"systemctl", "--user", "--quiet", "stop", unit + ".timer"};
}

bool DesktopNotificationChannel::Usable() {
  // The notice is logged once for each channel object, however many reminders are refused.
  if (available_) return true;
  if (!warned_) platform::Log::Info("Notifications: no user service manager runs here; reminders are not scheduled");
  warned_ = true;
  return false;
}

std::string DesktopNotificationChannel::Send(const std::string& id, long long seconds, const std::string& title,
                                             const std::string& body) {
  if (!Usable()) return "";
  const std::string unit = UNIT_PREFIX + id;
  runner_(CancelArguments(unit));  // a timer of that name from an earlier run would block the new one
  if (runner_(SendArguments(unit, seconds, title, body)) != 0) {
    platform::Log::Warning("Notifications: the reminder " + id + " could not be scheduled");
    return "";
  }
  return unit;
}

void DesktopNotificationChannel::Cancel(const std::string& platformId) {
  if (!platformId.empty() && Usable()) runner_(CancelArguments(platformId));
}

void DesktopNotificationChannel::CancelAll() {
  if (Usable()) runner_(CancelArguments(std::string(UNIT_PREFIX) + "*"));
}

// ---- recording channel ----

RecordingNotificationChannel::RecordingNotificationChannel(std::filesystem::path file, std::function<long long()> now)
    : file_(std::move(file)), now_(std::move(now)) {}

std::vector<RecordingNotificationChannel::Entry> RecordingNotificationChannel::Pending() const {
  std::vector<Entry> out;
  std::ifstream in(file_);
  if (!in) return out;
  // With exceptions off, malformed text gives a discarded value, which is not an array, so it
  // counts as no entries, like a missing file.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_array()) return out;
  for (const auto& e : j) {
    if (!e.is_object()) continue;
    out.push_back({e.value("platformId", ""), e.value("id", ""), e.value("title", ""), e.value("body", ""),
                   e.value("fireAt", 0LL)});
  }
  return out;
}

void RecordingNotificationChannel::Write(const std::vector<Entry>& entries) const {
  nlohmann::json j = nlohmann::json::array();
  for (const Entry& e : entries)
    j.push_back(
        {{"platformId", e.platformId}, {"id", e.id}, {"title", e.title}, {"body", e.body}, {"fireAt", e.fireAt}});
  std::ofstream out(file_, std::ios::trunc);
  out << j.dump() << "\n";
}

std::string RecordingNotificationChannel::Send(const std::string& id, long long seconds, const std::string& title,
                                               const std::string& body) {
  std::vector<Entry> entries = Pending();
  long long next = 1;
  // The new id is one above the highest stored: "1" and "3" give "4", an empty list gives "1".
  // Text that is not a number counts as 0.
  for (const Entry& e : entries) next = std::max(next, std::atoll(e.platformId.c_str()) + 1);
  // The entry stores the moment it is due, not the delay, so it still holds when read in a later
  // run.
  Entry entry{std::to_string(next), id, title, body, now_() + seconds};
  entries.push_back(entry);
  Write(entries);
  return entry.platformId;
}

void RecordingNotificationChannel::Cancel(const std::string& platformId) {
  std::vector<Entry> entries = Pending();
  std::erase_if(entries, [&](const Entry& e) { return e.platformId == platformId; });
  Write(entries);
}

void RecordingNotificationChannel::CancelAll() { Write({}); }

// ---- the manager ----

NotificationsManager* NotificationsManager::Instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<NotificationsManager>() : nullptr;
}

NotificationsSettings NotificationsManager::ParseSettings(const std::string& text) {
  NotificationsSettings record;
  if (text.empty()) return record;
  platform::JsonReadResult result = platform::FromJson(text, record);
  if (!result.Ok()) {
    platform::Log::Warning("notifications settings cannot be read (" + result.error + "); the defaults are used");
    // A fresh record is returned because a failed read may have filled part of the other one.
    return NotificationsSettings{};
  }
  return record;
}

void NotificationsManager::Awake() {
  // A second manager removes its own node and leaves claimed_ false, so its Start does nothing and
  // its OnDestroy does not release the first one's claim.
  if (!GetApp().Instances().Claim(this)) {
    GetNode().Destroy();
    return;
  }
  claimed_ = true;
}

void NotificationsManager::OnDestroy() {
  if (claimed_) GetApp().Instances().Release(this);
}

void NotificationsManager::Start() {
  if (!claimed_) return;
  // A record set beforehand wins; next comes the logo manager above this node, then the running
  // app's. The record is copied, so it does not depend on that manager's lifetime.
  if (!settings) {
    auto* logo = GetNode().GetComponentInParent<LogoSceneManager>();
    if (!logo) logo = LogoSceneManager::Instance();
    if (logo && logo->settings()) settings = std::make_shared<OstraSettings>(*logo->settings());
  }
  if (!settings || !settings->LoadNotificationsModule) {
    // Leaving here keeps channel_ null, so later calls to schedule or cancel have no channel to
    // reach.
    GetNode().SetActive(false);
    return;
  }
  const NotificationsSettings record = ParseSettings(settings->notificationsSettings);
  if (channelForTests) {
    channel_ = std::move(channelForTests);
  } else if (record.notificationChannel == "recording") {
    const std::filesystem::path folder = GetApp().HasDevice() ? GetApp().GetDevice().DataFolder() : ".";
    platform::App* app = &GetApp();
    channel_ = std::make_unique<RecordingNotificationChannel>(folder / FILE_NAME, [app] {
      using namespace std::chrono;
      const auto now = app->HasDevice() ? app->GetDevice().GetClock().Now().time_since_epoch()
                                        : duration_cast<microseconds>(system_clock::now().time_since_epoch());
      return (long long)duration_cast<seconds>(now).count();
    });
  } else {
    channel_ = std::make_unique<DesktopNotificationChannel>();
  }
  // Timers and the file outlast the process, so reminders from an earlier run are cleared before
  // the new set is made. The channel must already be chosen.
  CancelAllNotifications();
  const bool development = DevelopmentOnly::IsDevelopmentBuild();
  for (const Notification& n : record.ReminderNotifications) {
    if (n.Hours <= 0) {
      // Zero or fewer hours would remind at once at every start.
      platform::Log::Warning("Notifications: the reminder " + n.ID + " has " + std::to_string(n.Hours) +
                             " hours; it is skipped");
      continue;
    }
    const std::string title = n.Title.empty() ? settings->productName : n.Title;
    // Three hours become 3 * 3600 = 10800 s, or 3 * 5 = 15 s in a development build. The cast
    // comes first so that the product is computed as long long.
    ScheduleNotification(n.ID, (long long)n.Hours * (development ? 5 : 3600), title, n.Text);
  }
}

void NotificationsManager::CancelAllNotifications() {
  if (channel_) channel_->CancelAll();
  scheduledIDs_.clear();
  delays_.clear();
}

void NotificationsManager::ScheduleNotification(const std::string& ID, long long seconds, const std::string& title,
                                                const std::string& body) {
  if (!channel_) return;
  // One ID has at most one pending reminder: when two share an ID, the later one replaces the
  // earlier.
  if (auto it = scheduledIDs_.find(ID); it != scheduledIDs_.end()) {
    channel_->Cancel(it->second);
    scheduledIDs_.erase(it);
  }
  const std::string platformId = channel_->Send(ID, seconds, title, body);
  // A refused reminder is not recorded, so there is no empty platform id to cancel later.
  if (platformId.empty()) return;
  scheduledIDs_[ID] = platformId;
  delays_[ID] = seconds;
  if (DevelopmentOnly::IsDevelopmentBuild())
    platform::Log::Info("[OSTRA.DEBUG] Notificatión " + ID + " planificada para " + std::to_string(seconds) + " s");
}

}  // namespace solitaire
