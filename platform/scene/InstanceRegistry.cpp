/*
 * Drops a claimed entry whose component has died when it is next looked up, which is why entries_
 * is mutable, and sweeps out the ending scene's entries.
 */
#include "platform/scene/InstanceRegistry.h"

#include "platform/scene/Node.h"

namespace platform {

const InstanceRegistry::Entry* InstanceRegistry::Live(std::type_index type) const {
  auto it = entries_.find(type);
  if (it == entries_.end()) return nullptr;
  if (!it->second.owned && !it->second.component) {  // the component has been destroyed
    entries_.erase(it);
    return nullptr;
  }
  return &it->second;
}

void InstanceRegistry::ClearScene() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    const Entry& e = it->second;
    bool keep = e.owned ? e.keep : (e.component && e.component->GetNode().KeptAcrossScenes());
    // erase returns the next valid iterator, so the walk never steps from a removed entry.
    it = keep ? std::next(it) : entries_.erase(it);
  }
}

}  // namespace platform
