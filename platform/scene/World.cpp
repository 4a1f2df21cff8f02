/*
 * Keeps a tree of nodes and drives the life of their components: Awake, OnEnable, Start, the
 * updates, OnDisable and OnDestroy. A change of activity goes through RefreshActivity and
 * SyncComponent, which call the component and keep its place in the updater lists and the queue
 * for Start. RunStarts has to come before the update walks, as these skip a component that has not
 * started. The walks raise walking_, which holds back Compact and ApplyDestroys so that list
 * positions stay put. Removal switches a subtree off, calls OnDestroy and then frees it.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {
namespace {

// Bounds the follow-up rounds (a Start that enables more components, an OnDestroy that destroys
// more nodes) so that a component that always makes more cannot hang the frame.
constexpr int kMaxRounds = 64;

// Parents come before children; without includeInactive an inactive node ends its whole branch.
void Gather(Node& node, std::vector<Node*>& out, bool includeInactive) {
  if (!includeInactive && !node.ActiveInHierarchy()) return;
  out.push_back(&node);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Gather(*node.Child(i), out, includeInactive);
}

}  // namespace

World::World(RoutineScheduler* routines) : routines_(routines) {
  if (routines_) {
    // The scheduler hands owners back as const void*, so a routine's owner has to be stored as
    // exactly a Component pointer; the cast would misread any other address.
    routines_->SetOwnerDescriber([](const void* owner) {
      return owner ? static_cast<const Component*>(owner)->Describe() : std::string("a routine without owner");
    });
  }
}

World::~World() { RemoveAll(); }

Node* World::CreateNode(std::string name, Node* parent) {
  if (parent && parent->world_ != this) throw std::logic_error("CreateNode: the parent belongs to another world");
  std::unique_ptr<Node> node(new Node(*this, std::move(name)));
  Node* raw = node.get();
  if (parent) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    raw->removed_ = parent->removed_;
    raw->destroying_ = parent->destroying_;
    parent->children_.push_back(std::move(node));
  } else {
    raw->activeInHierarchy_ = true;
    roots_.push_back(std::move(node));
  }
  MarkVisualChange();
  return raw;
}

std::vector<Node*> World::Roots() const {
  std::vector<Node*> list;
  for (const auto& r : roots_) list.push_back(r.get());
  return list;
}

std::vector<Node*> World::RootsInDrawOrder() const {
  std::vector<Node*> list = Roots();
  std::stable_sort(list.begin(), list.end(),
                   [](const Node* a, const Node* b) { return a->SortingOrder() < b->SortingOrder(); });
  return list;
}

Node* World::Find(std::string_view nameOrPath, bool includeInactive) const {
  auto usable = [&](const Node* n) { return n && (includeInactive || (n->ActiveInHierarchy() && !n->IsDestroying())); };
  if (nameOrPath.find('/') != std::string_view::npos) {
    while (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    // "Canvas/Panel/Button" gives first "Canvas" and rest "Panel/Button". Roots may share a name,
    // so one without a usable match does not end the search.
    std::size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    for (Node* root : RootsInDrawOrder()) {
      if (root->Name() != first) continue;
      Node* found = root->Find(rest);
      if (usable(found)) return found;
    }
    return nullptr;
  }
  for (Node* root : RootsInDrawOrder()) {
    if (!usable(root)) continue;
    if (root->Name() == nameOrPath) return root;
    if (Node* found = root->FindDescendant(nameOrPath, includeInactive)) return found;
  }
  return nullptr;
}

void World::ForEachNode(const std::function<void(Node&)>& fn, bool includeInactive) const {
  std::vector<Node*> nodes;
  for (Node* root : RootsInDrawOrder()) Gather(*root, nodes, includeInactive);
  for (Node* n : nodes) fn(*n);
}

// An exception ends here, so one failing callback costs neither the other components their turn
// nor a walk its matching --walking_, without which Compact and ApplyDestroys would stay blocked.
void World::Invoke(Component& c, void (Component::*call)(), const char* what) {
  try {
    (c.*call)();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " of " + c.Describe() + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " of " + c.Describe() + " failed: unknown exception");
  }
}

// ---- activity ----------------------------------------------------------------------------------

void World::RefreshActivity(Node& node) {
  bool parentActive = node.parent_ ? node.parent_->activeInHierarchy_ : true;
  bool active = node.activeSelf_ && !node.removed_ && parentActive;
  // The children depend on this node only through activeInHierarchy_, so when that stays the same
  // nothing below can change.
  if (active == node.activeInHierarchy_) return;
  // Parents first. Each node is judged again from its parent when its turn comes, since callbacks
  // of the nodes before it may have moved or switched it.
  std::vector<Node*> nodes;
  Gather(node, nodes, true);
  for (Node* n : nodes) {
    bool pa = n->parent_ ? n->parent_->activeInHierarchy_ : true;
    bool now = n->activeSelf_ && !n->removed_ && pa;
    if (now == n->activeInHierarchy_) continue;
    n->activeInHierarchy_ = now;
    SyncComponents(*n);
  }
}

void World::SyncComponents(Node& node) {
  for (std::size_t i = 0; i < node.components_.size(); ++i) {
    Component& c = *node.components_[i];
    // Routines end before OnDisable runs. This happens for an inactive node, not for a component
    // that is merely disabled: SyncComponent leaves routines alone.
    if (!node.activeInHierarchy_ && routines_) routines_->StopAll(&c);
    SyncComponent(c);
  }
}

void World::SyncComponent(Component& c) {
  Node& node = *c.node_;
  // Awake needs just an active node, not an enabled component. The flag is set before the call so
  // that a nested sync cannot call it again.
  if (node.activeInHierarchy_ && !c.awoken_) {
    c.awoken_ = true;
    Invoke(c, &Component::Awake, "Awake");
  }
  // Worked out after Awake, which may have changed enabled_ or the node's activity. applied_ is
  // the state last told to the component, so OnEnable and OnDisable alternate and repeated syncs
  // do nothing.
  bool should = c.enabled_ && node.activeInHierarchy_;
  if (should == c.applied_) return;
  c.applied_ = should;
  if (should) {
    AddUpdaters(c);
    Invoke(c, &Component::OnEnable, "OnEnable");
    if (!c.started_) QueueStart(c);
  } else {
    RemoveUpdaters(c);
    Invoke(c, &Component::OnDisable, "OnDisable");
  }
}

void World::QueueStart(Component& c) {
  if (c.startQueued_) return;
  c.startQueued_ = true;
  pendingStarts_.push_back(&c);
}

void World::AddUpdaters(Component& c) {
  if (c.usesUpdate_ && c.updateSlot_ < 0) {
    c.updateSlot_ = int(updaters_.size());
    updaters_.push_back(&c);
  }
  if (c.usesFixedUpdate_ && c.fixedSlot_ < 0) {
    c.fixedSlot_ = int(fixedUpdaters_.size());
    fixedUpdaters_.push_back(&c);
  }
}

void World::RemoveUpdaters(Component& c) {
  if (c.updateSlot_ >= 0) {
    // The entry is nulled, not erased, since erasing would shift later components under a running
    // walk and make it skip one. Compact closes the gap at once if nothing is walking.
    updaters_[c.updateSlot_] = nullptr;
    c.updateSlot_ = -1;
    needsCompaction_ = true;
  }
  if (c.fixedSlot_ >= 0) {
    fixedUpdaters_[c.fixedSlot_] = nullptr;
    c.fixedSlot_ = -1;
    needsCompaction_ = true;
  }
  Compact();
}

void World::Compact() {
  if (walking_ > 0 || !needsCompaction_) return;
  needsCompaction_ = false;
  auto squeeze = [](std::vector<Component*>& list, int Component::*slot) {
    std::size_t out = 0;
    for (Component* c : list) {
      if (!c) continue;
      // Slots follow the components as they move up: [a, null, b] becomes [a, b] and b's slot goes
      // from 2 to 1. out never passes the entry being read, so nothing unread is overwritten.
      c->*slot = int(out);
      list[out++] = c;
    }
    list.resize(out);
  };
  squeeze(updaters_, &Component::updateSlot_);
  squeeze(fixedUpdaters_, &Component::fixedSlot_);
}

void World::Forget(Component& c) {
  RemoveUpdaters(c);
  if (c.startQueued_) {
    pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), &c), pendingStarts_.end());
    c.startQueued_ = false;
  }
  if (routines_) routines_->StopAll(&c);
}

// ---- frame phases ------------------------------------------------------------------------------

void World::RunStarts() {
  for (int round = 0; round < kMaxRounds && !pendingStarts_.empty(); ++round) {
    std::vector<Component*> list;
    // Swapping leaves an empty queue for components enabled by these Starts; they get theirs in
    // the next round of the same call. What is left after the last round waits for the next call.
    list.swap(pendingStarts_);
    ++walking_;
    for (Component* c : list) c->startQueued_ = false;
    for (Component* c : list) {
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      Invoke(*c, &Component::Start, "Start");
    }
    --walking_;
  }
  Compact();
}

void World::RunUpdate() {
  ++walking_;
  // The count is taken first, so components added during the walk wait for the next one. Access is
  // by index because an addition may reallocate the vector.
  std::size_t n = updaters_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = updaters_[i];
    if (!c || !c->started_ || c->IsDestroying()) continue;
    Invoke(*c, &Component::Update, "Update");
    // For a component that gave up updates inside its own Update. The slot is read again, not
    // taken as i, because being disabled and enabled during the call moves it to the end of the
    // list.
    if (!c->usesUpdate_ && c->updateSlot_ >= 0) {
      updaters_[c->updateSlot_] = nullptr;
      c->updateSlot_ = -1;
      needsCompaction_ = true;
    }
  }
  --walking_;
  Compact();
}

void World::RunFixedUpdate() {
  ++walking_;
  std::size_t n = fixedUpdaters_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = fixedUpdaters_[i];
    if (!c || !c->started_ || c->IsDestroying()) continue;
    Invoke(*c, &Component::FixedUpdate, "FixedUpdate");
    if (!c->usesFixedUpdate_ && c->fixedSlot_ >= 0) {
      fixedUpdaters_[c->fixedSlot_] = nullptr;
      c->fixedSlot_ = -1;
      needsCompaction_ = true;
    }
  }
  --walking_;
  Compact();
}

// ---- removal -----------------------------------------------------------------------------------

std::vector<std::unique_ptr<Node>>& World::SiblingsOf(Node& node) {
  return node.parent_ ? node.parent_->children_ : roots_;
}

void World::ApplyDestroys() {
  // Freeing nodes under a running walk would pull them from under it; the app calls this between.
  if (applyingDestroys_ || walking_ > 0) return;
  applyingDestroys_ = true;
  for (int round = 0; round < kMaxRounds; ++round) {
    if (destroyNodes_.empty() && destroyComponents_.empty()) break;
    // Weak handles, since one removal can free others in the list: with a parent and its child
    // both destroyed, removing the parent frees the child, and the child's handle then gives null.
    std::vector<Weak<Component>> components;
    components.swap(destroyComponents_);
    std::vector<Weak<Node>> nodes;
    nodes.swap(destroyNodes_);
    for (auto& weak : components)
      if (Component* c = weak.Get()) RemoveComponentNow(*c);
    for (auto& weak : nodes)
      if (Node* n = weak.Get()) RemoveNow(*n);
  }
  applyingDestroys_ = false;
  Compact();
}

void World::CallOnDestroy(Node& node) {
  // Parents first; a component added by an OnDestroy is never awoken, so it needs no call.
  std::vector<Node*> nodes;
  Gather(node, nodes, true);
  for (Node* n : nodes) {
    for (std::size_t i = 0; i < n->components_.size(); ++i) {
      Component& c = *n->components_[i];
      if (!c.awoken_ || c.destroyCalled_) continue;
      c.destroyCalled_ = true;
      Invoke(c, &Component::OnDestroy, "OnDestroy");
    }
  }
}

void World::RemoveNow(Node& node) {
  std::vector<Node*> subtree;
  Gather(node, subtree, true);
  // The whole subtree is marked before any callback runs, so callbacks see it as going; removed_
  // is also what makes RefreshActivity find each node inactive.
  for (Node* n : subtree) {
    n->removed_ = true;
    n->destroying_ = true;
  }
  RefreshActivity(node);  // OnDisable, parents first; routines end
  CallOnDestroy(node);
  // Looked up after the callbacks, which may have changed the siblings or the parent.
  auto& siblings = SiblingsOf(node);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &node; });
  if (it != siblings.end()) {
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    owned.reset();
  }
  MarkVisualChange();
}

void World::RemoveComponentNow(Component& c) {
  Node& node = *c.node_;
  c.enabled_ = false;
  SyncComponent(c);
  if (routines_) routines_->StopAll(&c);
  if (c.awoken_ && !c.destroyCalled_) {
    c.destroyCalled_ = true;
    Invoke(c, &Component::OnDestroy, "OnDestroy");
  }
  auto it =
      std::find_if(node.components_.begin(), node.components_.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != node.components_.end()) {
    std::unique_ptr<Component> owned = std::move(*it);
    node.components_.erase(it);
  }
  MarkVisualChange();
}

void World::RemoveSceneNodes() {
  if (walking_ > 0) return;
  // Handles are collected first because RemoveNow erases from roots_, which would break a loop
  // over it.
  std::vector<Weak<Node>> doomed;
  for (const auto& root : roots_)
    if (!root->kept_) doomed.emplace_back(root.get());
  for (auto& weak : doomed)
    if (Node* n = weak.Get()) RemoveNow(*n);
}

void World::RemoveAll() {
  // An OnDestroy may create new roots, hence the rounds.
  for (int round = 0; round < kMaxRounds && !roots_.empty(); ++round) {
    std::vector<Weak<Node>> doomed;
    for (const auto& root : roots_) doomed.emplace_back(root.get());
    for (auto& weak : doomed)
      if (Node* n = weak.Get()) RemoveNow(*n);
  }
  roots_.clear();
  destroyNodes_.clear();
  destroyComponents_.clear();
}

// ---- screen ------------------------------------------------------------------------------------

void World::SetScreenSize(Vec2 size) {
  if (size == screenSize_) return;
  screenSize_ = size;
  for (auto& root : roots_) root->MarkTransformDirty();
  MarkVisualChange();
  // A listener may add or remove listeners, so the loop runs over a copy. One removed by an
  // earlier listener is skipped; one added now waits for the next change.
  auto listeners = screenListeners_;
  for (auto& [handle, listener] : listeners)
    if (screenListeners_.count(handle)) listener();
}

int World::AddScreenListener(std::function<void()> listener) {
  int handle = nextListener_++;
  screenListeners_.emplace(handle, std::move(listener));
  return handle;
}

void World::RemoveScreenListener(int handle) { screenListeners_.erase(handle); }

}  // namespace platform
