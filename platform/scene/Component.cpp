/*
 * Ties a component to the world of its node, which is told when the component is enabled, disabled
 * or deleted. Destroy marks the component at once and queues it with the world. Routines start
 * with the component as their owner, which lets StopAllRoutines end them together.
 */
#include "platform/scene/Component.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/scene/TypeName.h"
#include "platform/scene/World.h"

namespace platform {

Component::~Component() {
  if (node_) node_->world_->Forget(*this);
}

World& Component::GetWorld() const { return *node_->world_; }

App& Component::GetApp() const {
  App* app = node_ ? node_->world_->GetApp() : nullptr;
  if (!app) throw std::logic_error("component is not part of a running app");
  return *app;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (node_) node_->world_->SyncComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy_ && !IsDestroying(); }

void Component::Destroy() {
  if (destroying_ || !node_) return;
  destroying_ = true;
  node_->world_->destroyComponents_.push_back(this);
}

bool Component::IsDestroying() const { return destroying_ || (node_ && node_->destroying_); }

// A refused routine frees its frame unrun, and the id is 0. A disabled component on an active node
// can still start one, as enabled_ is not asked.
RoutineId Component::StartRoutine(Routine routine) {
  if (!node_ || !node_->activeInHierarchy_ || IsDestroying()) return 0;
  RoutineScheduler* scheduler = node_->world_->Routines();
  if (!scheduler) return 0;
  return scheduler->Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) {
  if (RoutineScheduler* scheduler = node_ ? node_->world_->Routines() : nullptr) scheduler->Stop(id);
}

void Component::StopAllRoutines() {
  if (RoutineScheduler* scheduler = node_ ? node_->world_->Routines() : nullptr) scheduler->StopAll(this);
}

std::string Component::Describe() const {
  std::string where = node_ ? "node '" + node_->Path() + "'" : std::string("a detached component");
  return where + " (" + TypeName(typeid(*this)) + ")";
}

// Reaching this base version clears the flag, so a component without an override marks itself on
// its first call.
void Component::Update() { usesUpdate_ = false; }

void Component::FixedUpdate() { usesFixedUpdate_ = false; }

}  // namespace platform
