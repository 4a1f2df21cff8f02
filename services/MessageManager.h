#pragma once
// The framework's publish/subscribe bus, keyed by message id. Observers of one id are called in the
// order they were added, synchronously, on the posting thread. The bus is not locked: it is used on
// the main thread, and work from other threads reaches it through Dispatcher::InvokeAsync. Observers
// added or removed while a message is delivered take effect from the next message; an observer that
// throws is logged and the others still run.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Message.h"

namespace platform {
class App;
}

namespace solitaire {

using MessageObserver = std::function<void(const Message&)>;

class MessageManager {
 public:
  using ObserverId = int;

  // The bus of the app running now (App::Current), for calls that have no app to hand; throws
  // std::logic_error when no app exists.
  static MessageManager& main();
  // The app's bus: one for each app, made on first use and kept across its scenes, so nothing
  // observed by one app (or one test) reaches another.
  static MessageManager& Of(platform::App& app);

  // Adds the observer to the id's observers (making the entry); the handle removes it again.
  ObserverId AddObserver(std::string_view messageID, MessageObserver observer);
  // Removes that observer from the id if the id is known; an id left without observers keeps its
  // (empty) entry.
  void RemoveObserver(std::string_view messageID, ObserverId observer);
  // An empty id does nothing. Otherwise logs "MessageManager:Posting Notification [id]" and, when
  // the id has observers, "MessageManager:Notification posted!" and calls them; else the message is
  // dropped. `mustDeliver` does not change delivery.
  void PostNotification(std::string_view messageID, std::weak_ptr<const void> sender = {},
                        std::optional<MessageData> data = std::nullopt, bool mustDeliver = false);

  // Whether the id has an entry, and how many observers it has (for tests and diagnostics).
  bool HasEntry(std::string_view messageID) const;
  std::size_t ObserverCount(std::string_view messageID) const;

 private:
  struct Entry {
    ObserverId id;
    std::shared_ptr<MessageObserver> observer;
  };
  std::map<std::string, std::vector<Entry>, std::less<>> observers;
  ObserverId nextId_ = 1;
};

}  // namespace solitaire
