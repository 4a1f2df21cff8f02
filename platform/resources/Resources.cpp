/*
 * Finds registered values and node templates by name; what a loader or factory throws becomes a
 * log line and a null result. Values are keyed by type and name together, so one name can serve
 * several types. Templates are keyed by name alone, and a later one replaces the earlier.
 */
#include "platform/resources/Resources.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace platform {

std::shared_ptr<const void> Resources::LoadErased(const Key& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  const Entry& entry = it->second;
  // The result stays in the entry, so later loads skip the loader; after a throw or a null result
  // the next load tries again.
  if (!entry.value && entry.loader) {
    try {
      entry.value = entry.loader();
    } catch (const std::exception& e) {
      Log::Error("loading resource '" + key.second + "' failed: " + e.what());
    } catch (...) {
      Log::Error("loading resource '" + key.second + "' failed");
    }
  }
  return entry.value;
}

void Resources::RegisterTemplate(std::string name, NodeFactory factory) {
  templates_[std::move(name)] = std::move(factory);
}

bool Resources::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

Node* Resources::Instantiate(std::string_view name, World& world, Node* parent) const {
  auto it = templates_.find(name);
  if (it == templates_.end()) {
    Log::Warning("no template called '" + std::string(name) + "'");
    return nullptr;
  }
  try {
    return it->second(world, parent);
  } catch (const std::exception& e) {
    Log::Error("building template '" + std::string(name) + "' failed: " + e.what());
  } catch (...) {
    Log::Error("building template '" + std::string(name) + "' failed");
  }
  return nullptr;
}

}  // namespace platform
