#pragma once
// Come-back reminders. At every start the notifications module cancels what it scheduled before and
// schedules the record's reminders (`notificationsSettings`, three by default: after 1, 3 and 7 days)
// from now, through a notification channel:
// - "desktop": a per-user timer of the system's user service manager (systemd-run --user) that shows
//   a desktop notification (notify-send) when due, one timer unit per reminder id; started with an
//   argument list, never through a shell. Without a user service manager it logs once and does nothing.
// - "recording": keeps the pending reminders in `notifications.json` in the data folder, as the
//   system would (tests and the driver's dump read it; two starts replace, never add).
// The channel is the record's `notificationChannel` (an addition of this app, "desktop" by default).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "services/OstraSettings.h"

namespace solitaire {

struct Notification {
  std::string ID;
  std::string Title;
  std::string Text;
  int Hours = 0;

  template <class Io>
  void Fields(Io& io) {
    io("ID", ID);
    io("Title", Title);
    io("Text", Text);
    io("Hours", Hours);
  }
};

struct NotificationsSettings {
  std::vector<Notification> ReminderNotifications{{"1days", "We miss you!", "Come play with us!", 24},
                                                  {"3days", "We miss you!", "Come play with us!", 72},
                                                  {"7days", "We really miss you!", "Come play with us!", 168}};
  std::string notificationChannel = "desktop";

  template <class Io>
  void Fields(Io& io) {
    io("ReminderNotifications", ReminderNotifications);
    io("notificationChannel", notificationChannel);
  }
};

// Where reminders go. Ids returned by Send are the channel's own.
class INotificationChannel {
 public:
  virtual ~INotificationChannel() = default;
  virtual std::string Name() const = 0;
  // Sends a reminder due in `seconds`; "" when it could not be scheduled.
  virtual std::string Send(const std::string& id, long long seconds, const std::string& title,
                           const std::string& body) = 0;
  virtual void Cancel(const std::string& platformId) = 0;
  virtual void CancelAll() = 0;
};

// The system user service manager's timers. The program runner is replaceable for tests.
class DesktopNotificationChannel : public INotificationChannel {
 public:
  using Runner = std::function<int(const std::vector<std::string>& argv)>;
  static constexpr const char* UNIT_PREFIX = "solitaire-reminder-";
  explicit DesktopNotificationChannel(Runner runner = nullptr, bool available = Available());
  std::string Name() const override { return "desktop"; }
  std::string Send(const std::string& id, long long seconds, const std::string& title,
                   const std::string& body) override;
  void Cancel(const std::string& platformId) override;
  void CancelAll() override;
  // The argument lists, for the record and the tests.
  static std::vector<std::string> SendArguments(const std::string& unit, long long seconds, const std::string& title,
                                                const std::string& body);
  static std::vector<std::string> CancelArguments(const std::string& unit);
  // Whether a user service manager runs for this user (its private socket exists).
  static bool Available();
  // Runs a program with arguments (no shell) and waits; its exit status, or -1.
  static int Spawn(const std::vector<std::string>& argv);

 private:
  bool Usable();
  Runner runner_;
  bool available_;
  bool warned_ = false;
};

// The pending reminders kept in a file, as a system's notification centre holds them.
class RecordingNotificationChannel : public INotificationChannel {
 public:
  struct Entry {
    std::string platformId;
    std::string id;
    std::string title;
    std::string body;
    long long fireAt = 0;  // seconds since the epoch, device clock
  };
  RecordingNotificationChannel(std::filesystem::path file, std::function<long long()> now);
  std::string Name() const override { return "recording"; }
  std::string Send(const std::string& id, long long seconds, const std::string& title,
                   const std::string& body) override;
  void Cancel(const std::string& platformId) override;
  void CancelAll() override;
  std::vector<Entry> Pending() const;

 private:
  void Write(const std::vector<Entry>& entries) const;
  std::filesystem::path file_;
  std::function<long long()> now_;
};

// The policy: cancel all, then schedule each reminder.
class NotificationsManager : public platform::Component {
 public:
  static constexpr const char* FILE_NAME = "notifications.json";
  static NotificationsManager* Instance();
  static NotificationsSettings ParseSettings(const std::string& text);

  // Replaces a reminder of the same id, then sends this one.
  void ScheduleNotification(const std::string& ID, long long seconds, const std::string& title,
                            const std::string& body);
  void CancelAllNotifications();
  void RescheduleNotification(const std::string&) {}

  INotificationChannel* Channel() const { return channel_.get(); }
  const std::map<std::string, std::string>& ScheduledIDs() const { return scheduledIDs_; }
  // Reminder id -> delay in seconds of the latest schedule.
  const std::map<std::string, long long>& Delays() const { return delays_; }

  std::shared_ptr<const OstraSettings> settings;
  // A channel used instead of the record's (tests).
  std::unique_ptr<INotificationChannel> channelForTests;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool claimed_ = false;
  std::unique_ptr<INotificationChannel> channel_;
  std::map<std::string, std::string> scheduledIDs_;
  std::map<std::string, long long> delays_;
};

}  // namespace solitaire
