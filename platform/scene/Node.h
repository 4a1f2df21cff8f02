#pragma once
// A node of the scene tree: a name, ordered children (sibling order is draw order: later siblings
// draw above earlier ones), an active flag, an anchored rectangle (RectTransform) and components.
// Nodes are made by World::CreateNode or AddChild and removed by Destroy at the end of the frame, so
// a pointer to a node stays valid for the rest of the frame in which it was destroyed; keep a
// Weak<Node> across frames. Screen space is pixels with the origin at the bottom-left, y up.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Weak.h"

namespace platform {

class World;

class Node final {
 public:
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // ---- identity and tree ----
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  World& GetWorld() const { return *world_; }
  // Names from the root down, joined by '/'.
  std::string Path() const;
  std::shared_ptr<const void> AliveToken() const { return alive_; }

  Node* Parent() const { return parent_; }
  Node* Root();
  std::size_t ChildCount() const { return children_.size(); }
  Node* Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // A copy of the child list, safe to walk while the tree changes.
  std::vector<Node*> Children() const;
  // Makes a new last child.
  Node* AddChild(std::string name);
  // Moves the node under `parent` (nullptr: to the scene's roots) as its last child. With
  // keepWorldPosition the node stays where it is on the screen at the same world scale.
  // Refused (false) for a parent inside this node's own subtree.
  bool SetParent(Node* parent, bool keepWorldPosition = true);
  bool IsAncestorOf(const Node* other) const;
  int SiblingIndex() const;
  // Moves the node among its siblings (clamped to the valid range).
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Follows a relative path of child names ("Panel/Button"), inactive nodes included.
  Node* Find(std::string_view path) const;
  // The first node of that name below this one, depth first in draw order.
  Node* FindDescendant(std::string_view name, bool includeInactive = true) const;

  // ---- activity ----
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Marks this node's root to survive scene loads.
  void KeepAcrossScenes();
  bool KeptAcrossScenes() const;

  // Removes the node and its subtree at the end of the frame: OnDisable, then OnDestroy for every
  // component, parents first. Until then it stays in the tree but is no longer updated or hit.
  void Destroy();
  bool IsDestroying() const { return destroying_; }

  // ---- components ----
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This node or a descendant (depth first), active ones only unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  // All of them on this node and below, depth first in draw order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This node or its nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const;
  std::size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(std::size_t index) const { return components_[index].get(); }

  // ---- rectangle (local values in the parent's units) ----
  const RectTransform& Transform() const { return rect_; }
  void SetTransform(const RectTransform& rect);
  Vec2 AnchorMin() const { return rect_.anchorMin; }
  Vec2 AnchorMax() const { return rect_.anchorMax; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return rect_.pivot; }
  void SetPivot(Vec2 v);
  Vec2 AnchoredPosition() const { return rect_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 v);
  Vec2 SizeDelta() const { return rect_.sizeDelta; }
  void SetSizeDelta(Vec2 v);
  Vec2 OffsetMin() const { return rect_.OffsetMin(); }
  Vec2 OffsetMax() const { return rect_.OffsetMax(); }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  Vec2 LocalScale() const { return rect_.localScale; }
  void SetLocalScale(Vec2 v);
  float LocalZ() const { return rect_.localZ; }
  void SetLocalZ(float z);
  // Fills the parent exactly.
  void Stretch();

  // The rectangle's size in local units, and setting it with the anchors kept.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  // The pivot relative to the parent's pivot (for a root: screen pixels).
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  // ---- screen (world) values, computed on demand and cached ----
  Vec2 WorldPosition() const;   // the pivot on the screen
  Vec3 WorldPosition3() const;  // with the summed z
  void SetWorldPosition(Vec2 position);
  Vec2 WorldScale() const;
  Rect WorldRect() const;
  // A point given relative to this node's pivot, in its own units, on the screen; and back.
  Vec2 LocalToWorld(Vec2 local) const;
  Vec2 WorldToLocal(Vec2 world) const;

  // A screen root (a canvas) ignores its parent: its rectangle is the screen divided by `scale`,
  // centred, drawn at that scale. A scale of 0 or less makes it an ordinary node again.
  void SetScreenRoot(float scale);
  bool IsScreenRoot() const { return screenRootScale_ > 0; }
  // Orders root nodes for drawing and input (higher above); ties keep the root order.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

 private:
  friend class World;
  friend class Component;

  Node(World& world, std::string name);
  void AttachComponent(std::unique_ptr<Component> component);
  void MarkTransformDirty();
  void RefreshDestroying();
  void Changed();
  void UpdateWorld() const;
  Vec2 ParentSize() const;
  Vec2 ParentPivot() const;

  World* world_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const void> alive_ = std::make_shared<int>(0);
  RectTransform rect_;
  float screenRootScale_ = 0;
  int sortingOrder_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool kept_ = false;
  bool destroyRequested_ = false;  // Destroy was called on this node
  bool destroying_ = false;        // this node or an ancestor is to be removed at the end of the frame
  bool removed_ = false;           // being removed now: counts as inactive

  // Cached screen values; valid while !worldDirty_. A clean node always has a clean parent.
  mutable bool worldDirty_ = true;
  mutable Vec2 worldPosition_{};
  mutable Vec2 worldScale_{1, 1};
  mutable Vec2 size_{};
  mutable float worldZ_ = 0;
};

// ---- templates ----

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  return found;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_)
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (const auto& child : children_)
    for (T* below : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(below);
  return found;
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (T* found = n->GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}

}  // namespace platform
