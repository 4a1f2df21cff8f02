#pragma once
// The single instances of a scene (the stage controller, the HUD, the pop-up manager...), found by
// type. A component claims its type's place; an object the scene owns can be placed here too. The
// app clears the scene's entries when another scene is loaded (and a test gets a fresh app), so no
// instance outlives its scene. Entries of components on nodes kept across scenes, and objects
// placed with keepAcrossScenes, survive the clear.

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/Component.h"
#include "platform/scene/TypeName.h"
#include "platform/scene/Weak.h"

namespace platform {

class InstanceRegistry {
 public:
  // Makes `component` the instance of T. Returns false, changing nothing, when another live
  // instance holds the place; the caller then removes itself.
  template <class T>
  bool Claim(T* component);
  // Makes `component` the instance of the interface I it implements, so that a lower layer finds it
  // by the interface alone (Find<I>). Same rules as Claim.
  template <class I, class T>
  bool ClaimAs(T* component);
  // Gives up the place if `instance` holds it.
  template <class T>
  void Release(const T* instance);
  // Gives up the interface's place if `component` holds it.
  template <class I, class T>
  void ReleaseAs(const T* component) {
    Release<I>(static_cast<const I*>(component));
  }
  // The instance of T, or nullptr.
  template <class T>
  T* Find() const;
  // The instance of T; throws std::logic_error when there is none.
  template <class T>
  T& Get() const;
  // Makes and owns the instance of T (replacing an owned one of the same type).
  template <class T, class... Args>
  T& Emplace(Args&&... args);
  // Owns an existing object as the instance of T.
  template <class T>
  T& Adopt(std::shared_ptr<T> object, bool keepAcrossScenes = false);

  // Drops what belongs to the scene that is ending.
  void ClearScene();
  void Clear() { entries_.clear(); }
  std::size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    void* object = nullptr;
    Weak<Component> component;    // set for claimed components
    std::shared_ptr<void> owned;  // set for owned objects
    bool keep = false;
  };
  const Entry* Live(std::type_index type) const;

  mutable std::unordered_map<std::type_index, Entry> entries_;
};

template <class T>
bool InstanceRegistry::Claim(T* component) {
  static_assert(std::is_base_of_v<Component, T>, "Claim takes a component; use Emplace or Adopt for others");
  if (const Entry* e = Live(typeid(T))) return e->object == static_cast<void*>(component);
  Entry entry;
  entry.object = component;
  entry.component = Weak<Component>(component);
  entries_[typeid(T)] = std::move(entry);
  return true;
}

template <class I, class T>
bool InstanceRegistry::ClaimAs(T* component) {
  static_assert(std::is_base_of_v<Component, T>, "ClaimAs takes a component");
  static_assert(std::is_base_of_v<I, T>, "the component must implement the interface");
  void* object = static_cast<void*>(static_cast<I*>(component));
  if (const Entry* e = Live(typeid(I))) return e->object == object;
  Entry entry;
  entry.object = object;
  entry.component = Weak<Component>(component);
  entries_[typeid(I)] = std::move(entry);
  return true;
}

template <class T>
void InstanceRegistry::Release(const T* instance) {
  auto it = entries_.find(typeid(T));
  if (it != entries_.end() && it->second.object == static_cast<const void*>(instance)) entries_.erase(it);
}

template <class T>
T* InstanceRegistry::Find() const {
  const Entry* e = Live(typeid(T));
  return e ? static_cast<T*>(e->object) : nullptr;
}

template <class T>
T& InstanceRegistry::Get() const {
  T* found = Find<T>();
  if (!found) throw std::logic_error("no instance of " + TypeName(typeid(T)) + " in this scene");
  return *found;
}

template <class T, class... Args>
T& InstanceRegistry::Emplace(Args&&... args) {
  return Adopt(std::make_shared<T>(std::forward<Args>(args)...));
}

template <class T>
T& InstanceRegistry::Adopt(std::shared_ptr<T> object, bool keepAcrossScenes) {
  Entry entry;
  entry.object = object.get();
  entry.owned = std::move(object);
  entry.keep = keepAcrossScenes;
  Entry& placed = entries_[typeid(T)] = std::move(entry);
  return *static_cast<T*>(placed.object);
}

}  // namespace platform
