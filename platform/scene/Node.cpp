/*
 * Keeps the tree of nodes: paths and lookups, moves between parents and among siblings, activity
 * and deferred removal. A node is owned by its parent's child list or by the world's root list,
 * while parent_ is a plain back pointer. Changes are made in the tree first and then reported to
 * the world, which keeps the activity and component lists. Destroy only sets flags and queues the
 * node there.
 */
#include "platform/scene/Node.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace platform {

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() {
  // Components go first: their destructors unhook them from the world's lists.
  components_.clear();
  children_.clear();
}

std::string Node::Path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name_;
  }
  return path;
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> list;
  list.reserve(children_.size());
  for (const auto& c : children_) list.push_back(c.get());
  return list;
}

Node* Node::AddChild(std::string name) { return world_->CreateNode(std::move(name), this); }

bool Node::IsAncestorOf(const Node* other) const {
  // Starts at the parent of other, so a node is not its own ancestor and null gives false.
  for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

bool Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (parent == parent_) return true;
  // A parent inside this subtree would close a loop, and the walks up parent_ would not end. The
  // node itself is tested apart because IsAncestorOf leaves it out.
  if (parent && (parent == this || IsAncestorOf(parent) || parent->world_ != world_)) return false;
  if (removed_ || (parent && parent->removed_)) return false;
  // Read before the move, since these values derive from the old parent.
  Vec2 worldPosition = WorldPosition();
  Vec2 worldScale = WorldScale();
  float worldZ = WorldPosition3().z;

  auto& from = world_->SiblingsOf(*this);
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  // Ownership is taken out of the list first; erasing the slot while it still held the node would
  // delete it.
  std::unique_ptr<Node> self = std::move(*it);
  from.erase(it);
  auto& to = parent ? parent->children_ : world_->roots_;
  to.push_back(std::move(self));
  parent_ = parent;
  MarkTransformDirty();

  if (keepWorldPosition) {
    Vec2 parentScale = parent_ ? parent_->WorldScale() : Vec2{1, 1};
    float parentZ = parent_ ? parent_->WorldPosition3().z : 0.0f;
    // A world scale of 2 under a parent of scale 4 needs a local scale of 0.5. An axis where the
    // parent's scale is 0 keeps its local scale.
    rect_.localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : rect_.localScale.x,
                        parentScale.y != 0 ? worldScale.y / parentScale.y : rect_.localScale.y};
    rect_.localZ = worldZ - parentZ;
    MarkTransformDirty();
    SetWorldPosition(worldPosition);
  }
  // The destroying flag is partly inherited, so leaving a dying parent can clear it and joining
  // one sets it.
  RefreshDestroying();
  Changed();
  world_->RefreshActivity(*this);
  return true;
}

int Node::SiblingIndex() const {
  const auto& siblings = world_->SiblingsOf(const_cast<Node&>(*this));
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return int(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = world_->SiblingsOf(*this);
  int from = SiblingIndex();
  int to = std::clamp(index, 0, int(siblings.size()) - 1);
  if (from < 0 || from == to) return;
  if (from < to) {
    // Moving index 0 to 2 in A B C D gives B C A D; the siblings in between shift by one and keep
    // their order.
    std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
  } else {
    std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
  }
  Changed();
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    // Empty segments are skipped, so "A//B" equals "A/B", and an empty path yields this node.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (segment.empty()) continue;
    const Node* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == segment) {
        next = child.get();
        break;
      }
    current = next;
  }
  return const_cast<Node*>(current);
}

Node* Node::FindDescendant(std::string_view name, bool includeInactive) const {
  for (const auto& child : children_) {
    // Skipping a child here skips its whole subtree too.
    if (!includeInactive && (!child->activeInHierarchy_ || child->destroying_)) continue;
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name, includeInactive)) return found;
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Changed();
  world_->RefreshActivity(*this);
}

void Node::KeepAcrossScenes() { Root()->kept_ = true; }

bool Node::KeptAcrossScenes() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Read from the current root, so a node moved under another root takes that root's answer.
  return n->kept_;
}

void Node::Destroy() {
  // Repeated calls are ignored, so the node is queued once.
  if (destroyRequested_ || removed_) return;
  destroyRequested_ = true;
  RefreshDestroying();
  world_->destroyNodes_.push_back(this);
}

void Node::RefreshDestroying() {
  // The parent's flag is settled before the children read it, so the recursion has to run
  // downwards.
  destroying_ = destroyRequested_ || (parent_ && parent_->destroying_);
  for (auto& child : children_) child->RefreshDestroying();
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before the world sees the component, because its life-cycle calls reach the node through
  // this pointer.
  c.node_ = this;
  components_.push_back(std::move(component));
  world_->SyncComponent(c);
}

void Node::Changed() { world_->MarkVisualChange(); }

void Node::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  Changed();
}

}  // namespace platform
