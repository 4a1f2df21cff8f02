#pragma once
// Scenes registered by name and loaded by name. A scene is a builder that makes its nodes (and the
// scene's single instances). Loading replaces the current scene at the end of the frame: every
// root not kept across scenes is removed (OnDisable, OnDestroy), the scene's instance registry is
// cleared, then the new scene is built and laid out.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class App;

class SceneManager {
 public:
  using Builder = std::function<void(App& app)>;

  explicit SceneManager(App& app) : app_(app) {}

  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Asks for the scene to replace the current one at the end of this frame (the last request of a
  // frame wins). False, with an error logged, for a name that is not registered.
  bool Load(std::string_view name);
  // Replaces the current scene at once. Only between frames (start-up, tests): during a frame it
  // throws std::logic_error. False, with an error logged, for a name that is not registered.
  bool LoadNow(std::string_view name);
  const std::string& ActiveScene() const { return active_; }
  bool HasPendingLoad() const { return !pending_.empty(); }
  // Carries out a pending load (the app calls this at the end of each frame).
  void ApplyPendingLoad();

 private:
  void Switch(const std::string& name);

  App& app_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::string active_;
  std::string pending_;
};

}  // namespace platform
