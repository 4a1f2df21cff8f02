#pragma once
// A behaviour attached to a node. Subclasses override the life-cycle calls they need:
//   Awake       once, when the node is first active in the hierarchy (even if this is disabled)
//   OnEnable    each time the component becomes enabled on an active node (after Awake)
//   Start       once, before the first Update or FixedUpdate after the component was enabled
//   Update      every frame; FixedUpdate every fixed-rate step (0.02 s of game time)
//   OnDisable   each time it stops being enabled on an active node (also before destruction)
//   OnDestroy   once, when it or its node is removed at the end of the frame (if it was awoken)
// Use Awake, not the constructor, to reach the node and the app. Do not call Component::Update or
// Component::FixedUpdate from an override: the base versions mean "not used" and unhook the call.
// An exception escaping any of these calls is logged with the node's name; the frame goes on.

#include <memory>
#include <string>

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {

class App;
class Node;
class World;

class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  World& GetWorld() const;
  // The app running this component's world; fails (std::logic_error) in a world without an app.
  App& GetApp() const;

  bool Enabled() const { return enabled_; }
  // Enabling or disabling calls OnEnable / OnDisable when the node is active; routines go on.
  void SetEnabled(bool enabled);
  // Enabled, on a node active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;

  // Removes this component at the end of the frame (OnDisable, then OnDestroy).
  void Destroy();
  bool IsDestroying() const;

  // Starts a routine owned by this component and runs it up to its first wait. Does nothing (and
  // returns 0) when the node is not active in the hierarchy or the component is being destroyed.
  // The routine ends silently when the node is deactivated or the component destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

  // "node 'Deck' (solitaire::CardMove)", for log lines.
  std::string Describe() const;
  std::shared_ptr<const void> AliveToken() const { return alive_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void FixedUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class World;

  Node* node_ = nullptr;
  std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
  int updateSlot_ = -1;
  int fixedSlot_ = -1;
  bool enabled_ = true;
  bool awoken_ = false;
  bool applied_ = false;  // OnEnable has run and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  bool destroyCalled_ = false;
  bool usesUpdate_ = true;  // cleared the first time the base Update runs
  bool usesFixedUpdate_ = true;
};

}  // namespace platform

// Node.h completes Component (GetComponent) and is what users of either need.
#include "platform/scene/Node.h"
