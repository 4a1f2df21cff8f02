/*
 * Finds or makes an app's message bus and delivers posted messages to the observers of their id.
 * Calls without an app go through main(), which passes the running app to Of(). A post looks up
 * the id, copies its observer pointers and calls them one after another before it returns.
 */
#include "services/MessageManager.h"

#include <algorithm>
#include <exception>

#include <stdexcept>

#include "platform/app/App.h"
#include "platform/core/Log.h"

namespace solitaire {

MessageManager& MessageManager::main() {
  platform::App* app = platform::App::Current();
  if (!app) throw std::logic_error("MessageManager: no app is running");
  return Of(*app);
}

MessageManager& MessageManager::Of(platform::App& app) {
  // Looking before adopting makes a second call for the same app return the first bus, with its
  // observers.
  if (MessageManager* bus = app.Instances().Find<MessageManager>()) return *bus;
  return app.Instances().Adopt(std::make_shared<MessageManager>(), /*keepAcrossScenes=*/true);
}

MessageManager::ObserverId MessageManager::AddObserver(std::string_view messageID, MessageObserver observer) {
  auto it = observers.find(messageID);
  // The string_view is looked up as it is; a std::string key is built only for a new entry.
  if (it == observers.end()) it = observers.emplace(std::string(messageID), std::vector<Entry>{}).first;
  // Handles count up across message ids: two observers added first get 1 and 2, whatever ids they
  // name. None gets 0.
  ObserverId id = nextId_++;
  it->second.push_back({id, std::make_shared<MessageObserver>(std::move(observer))});
  return id;
}

void MessageManager::RemoveObserver(std::string_view messageID, ObserverId observer) {
  auto it = observers.find(messageID);
  if (it == observers.end()) return;
  auto& list = it->second;
  // An unknown handle erases nothing, and the remaining observers keep their order.
  list.erase(std::remove_if(list.begin(), list.end(), [observer](const Entry& e) { return e.id == observer; }),
             list.end());
}

void MessageManager::PostNotification(std::string_view messageID, std::weak_ptr<const void> sender,
                                      std::optional<MessageData> data, bool /*mustDeliver*/) {
  if (messageID.empty()) return;
  Message message;
  message.ID = std::string(messageID);
  message.data = std::move(data);
  message.sender = std::move(sender);
  platform::Log::Info("MessageManager:Posting Notification [" + message.ID + "]");
  auto it = observers.find(messageID);
  if (it == observers.end() || it->second.empty()) return;
  platform::Log::Info("MessageManager:Notification posted!");
  // A snapshot: observers may add or remove observers (of this id too) while being called.
  std::vector<std::shared_ptr<MessageObserver>> snapshot;
  // Sharing the callables keeps one alive even if it removes itself while running. A removed
  // observer still in the snapshot is called this time, so what it captures must outlive the
  // delivery.
  for (const Entry& e : it->second) snapshot.push_back(e.observer);
  for (const auto& observer : snapshot) {
    try {
      // An empty std::function would throw when called, so it is passed over.
      if (*observer) (*observer)(message);
    } catch (const std::exception& e) {
      platform::Log::Error("MessageManager: an observer of [" + message.ID + "] failed: " + e.what());
    } catch (...) {
      platform::Log::Error("MessageManager: an observer of [" + message.ID + "] failed");
    }
  }
}

bool MessageManager::HasEntry(std::string_view messageID) const { return observers.find(messageID) != observers.end(); }

std::size_t MessageManager::ObserverCount(std::string_view messageID) const {
  auto it = observers.find(messageID);
  return it == observers.end() ? 0 : it->second.size();
}

}  // namespace solitaire
