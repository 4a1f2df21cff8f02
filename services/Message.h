#pragma once
// One message of the framework's bus: its id ("AdvertisementManager.PauseMusic"), optional data by
// name, and a weak reference to the object that posted it (a component's AliveToken(), say).

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace solitaire {

using MessageData = std::map<std::string, std::any>;

struct Message {
  std::string ID;                    // ""    the message id
  std::optional<MessageData> data;   // none  values by name, when the poster gave some
  std::weak_ptr<const void> sender;  // empty the posting object, while it lives
};

}  // namespace solitaire
