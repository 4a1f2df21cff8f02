#pragma once
// The scene tree of one app run: its root nodes, the components to update, the deferred
// destruction, the screen size the roots are laid out in, and a counter of visible changes.
// Changes made while the tree is walked (destroy, re-parent, add, enable) are safe: walks use
// snapshots, and nodes and components are freed only by ApplyDestroys at the end of the frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace platform {

class App;
class RoutineScheduler;

class World {
 public:
  // Routines started by components run on `routines` (none: StartRoutine does nothing).
  explicit World(RoutineScheduler* routines = nullptr);
  // Destroys every node (with OnDisable and OnDestroy).
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new node, the last child of `parent`, or the last root when parent is nullptr.
  Node* CreateNode(std::string name, Node* parent = nullptr);
  std::size_t RootCount() const { return roots_.size(); }
  Node* Root(std::size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
  std::vector<Node*> Roots() const;
  // The roots in the order they are drawn and hit: by sorting order, ties in root order.
  std::vector<Node*> RootsInDrawOrder() const;
  // A path from a root ("Canvas/Panel/Button", a leading '/' allowed) or, without '/', the first
  // node of that name, depth first in draw order. Inactive nodes only with includeInactive.
  Node* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  // Calls fn for every node in draw order (parents before children); inactive subtrees only with
  // includeInactive. fn may change the tree: the walk uses a snapshot.
  void ForEachNode(const std::function<void(Node&)>& fn, bool includeInactive = false) const;
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;

  // ---- frame phases (the app calls these in order) ----
  // Calls Start on the components enabled since the last call.
  void RunStarts();
  // Components enabled since the last RunStarts wait for their Start (and first Update).
  bool HasPendingStarts() const { return !pendingStarts_.empty(); }
  void RunFixedUpdate();
  void RunUpdate();
  // Removes what was destroyed during the frame; OnDestroy may destroy more, which goes too. The
  // app calls it at the end of each frame; called from inside an update walk it does nothing.
  void ApplyDestroys();
  // Removes every root not kept across scenes, and its subtree, at once (scene change; not during
  // an update walk).
  void RemoveSceneNodes();
  // Removes everything at once.
  void RemoveAll();

  // ---- visible changes ----
  // Goes up by one for every change that alters the picture (activity, rectangles, order, and
  // what the UI components draw), so a renderer can skip frames in which nothing changed.
  std::uint64_t VisualVersion() const { return visualVersion_; }
  void MarkVisualChange() { ++visualVersion_; }

  // ---- screen ----
  // Size in pixels of the rectangle root nodes are laid out in; listeners (canvases) are told.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size);
  int AddScreenListener(std::function<void()> listener);
  void RemoveScreenListener(int handle);

  // Per-world data that other parts of the layer keep here: one T per world, made on first use and
  // destroyed after the nodes.
  template <class T>
  T& Extension();

  RoutineScheduler* Routines() const { return routines_; }
  App* GetApp() const { return app_; }
  void SetApp(App* app) { app_ = app; }

 private:
  friend class Node;
  friend class Component;

  template <class T>
  void Collect(Node& node, std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  void Invoke(Component& c, void (Component::*call)(), const char* what);
  void RefreshActivity(Node& node);
  void SyncComponent(Component& c);
  void SyncComponents(Node& node);
  void QueueStart(Component& c);
  void AddUpdaters(Component& c);
  void RemoveUpdaters(Component& c);
  void Forget(Component& c);
  void Compact();
  void RemoveNow(Node& node);
  void RemoveComponentNow(Component& c);
  void CallOnDestroy(Node& node);
  std::vector<std::unique_ptr<Node>>& SiblingsOf(Node& node);

  RoutineScheduler* routines_;
  App* app_ = nullptr;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Component*> updaters_;  // nullptr marks a removed entry until compaction
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> pendingStarts_;
  std::vector<Weak<Node>> destroyNodes_;
  std::vector<Weak<Component>> destroyComponents_;
  bool needsCompaction_ = false;
  int walking_ = 0;
  bool applyingDestroys_ = false;
  std::uint64_t visualVersion_ = 1;
  Vec2 screenSize_{1080, 1920};
  int nextListener_ = 1;
  std::map<int, std::function<void()>> screenListeners_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
};

template <class T>
T& World::Extension() {
  auto& slot = extensions_[typeid(T)];
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

template <class T>
void World::Collect(Node& node, std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !node.ActiveInHierarchy()) return;
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    if (auto* t = dynamic_cast<T*>(node.ComponentAt(i))) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (std::size_t i = 0; i < node.ChildCount(); ++i) {
    Collect(*node.Child(i), out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* World::FindComponent(bool includeInactive) const {
  std::vector<T*> found;
  for (Node* root : RootsInDrawOrder()) {
    Collect(*root, found, includeInactive, true);
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindComponents(bool includeInactive) const {
  std::vector<T*> found;
  for (Node* root : RootsInDrawOrder()) Collect(*root, found, includeInactive, false);
  return found;
}

}  // namespace platform
