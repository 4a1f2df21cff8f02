/*
 * Maps names to scene builders and swaps the whole scene when asked. Load only notes the name, and
 * ApplyPendingLoad later passes it to Switch; LoadNow goes there directly and drops any noted
 * request. Both check the name first, which Switch relies on when it looks up the builder.
 */
#include "platform/app/SceneManager.h"

#include <stdexcept>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/ui/LayoutSystem.h"

namespace platform {

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

bool SceneManager::Load(std::string_view name) {
  if (!Has(name)) {
    Log::Error("no scene called '" + std::string(name) + "'");
    return false;
  }
  pending_ = std::string(name);
  return true;
}

bool SceneManager::LoadNow(std::string_view name) {
  if (app_.InFrame()) throw std::logic_error("LoadNow during a frame; use Load");
  if (!Has(name)) {
    Log::Error("no scene called '" + std::string(name) + "'");
    return false;
  }
  pending_.clear();
  Switch(std::string(name));
  return true;
}

void SceneManager::ApplyPendingLoad() {
  if (pending_.empty()) return;
  // Emptied before the switch, so a Load made by the new scene's builder survives as the next
  // pending request.
  std::string name = std::move(pending_);
  pending_.clear();
  Switch(name);
}

void SceneManager::Switch(const std::string& name) {
  World& world = app_.GetWorld();
  world.ApplyDestroys();
  world.RemoveSceneNodes();
  app_.Instances().ClearScene();
  active_ = name;
  auto it = builders_.find(name);
  // A builder that throws leaves its partly built scene in place, still named as active and still
  // laid out.
  try {
    it->second(app_);
  } catch (const std::exception& e) {
    Log::Error("building scene '" + name + "' failed: " + e.what());
  } catch (...) {
    Log::Error("building scene '" + name + "' failed");
  }
  LayoutSystem::Run(world);
}

}  // namespace platform
