/*
 * Queues pointer, key and text events and turns them into handler calls and key flags when
 * ProcessEvents runs. Pointer events go through Down, Move and Up, which share the press state:
 * Down picks the nodes for the later up, click and drag calls, Move decides when the press becomes
 * a drag, and Up makes the closing calls and clears that state. Text events skip the raycast and
 * go to the focused node. Nodes are held between events as weak references, and Deliver ignores a
 * null one.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/input/Raycaster.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

// A disabled or inactive component does not count, so HandlerNode goes on to the parent when the
// node has no other handler of that kind.
template <class H>
bool Handles(const Node& node) {
  for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
    Component* c = node.ComponentAt(i);
    if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
  }
  return false;
}

// The hit node or its nearest ancestor with an active handler of that kind.
template <class H>
Node* HandlerNode(Node* from) {
  for (Node* n = from; n; n = n->Parent())
    if (Handles<H>(*n)) return n;
  return nullptr;
}

// Calls every active handler of that kind on the node; a handler that throws is logged.
template <class H, class Call>
void Deliver(Node* node, const char* what, Call call) {
  if (!node) return;
  for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
    Component* c = node->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    H* handler = dynamic_cast<H*>(c);
    if (!handler) continue;
    // The try is per handler, so one that throws does not keep the node's other components or the
    // later events from being served.
    try {
      call(*handler);
    } catch (const std::exception& e) {
      Log::Error(std::string(what) + " of " + c->Describe() + " failed: " + e.what());
    } catch (...) {
      Log::Error(std::string(what) + " of " + c->Describe() + " failed: unknown exception");
    }
  }
}

}  // namespace

Input::Input(World& world) : world_(world) {}

void Input::PushPointerDown(Vec2 position) { queue_.push_back({Kind::Down, position, Key::Back, {}}); }
void Input::PushPointerMove(Vec2 position) { queue_.push_back({Kind::Move, position, Key::Back, {}}); }
void Input::PushPointerUp(Vec2 position) { queue_.push_back({Kind::Up, position, Key::Back, {}}); }
void Input::PushKeyDown(Key key) { queue_.push_back({Kind::KeyDown, {}, key, {}}); }
void Input::PushKeyUp(Key key) { queue_.push_back({Kind::KeyUp, {}, key, {}}); }
void Input::PushText(std::string text) { queue_.push_back({Kind::Text, {}, Key::Back, std::move(text), {}}); }
void Input::PushTextEditing(std::string composition) {
  queue_.push_back({Kind::Editing, {}, Key::Back, std::move(composition), {}});
}
void Input::PushTextKey(TextKey key) { queue_.push_back({Kind::TextKeyDown, {}, Key::Back, {}, key}); }

void Input::SetTextFocus(Node* node) { textFocus_ = node; }

void Input::ClearTextFocus(const Node* node) {
  // The comparison keeps a field that lets go late from taking the focus away from the field that
  // has it now.
  if (node && textFocus_.Get() == node) textFocus_.Reset();
}

Node* Input::TextFocus() const {
  Node* node = textFocus_.Get();
  // Inactivity hides the focus without dropping it: textFocus_ stays set, so the node has the
  // focus again once it is active.
  return node && node->ActiveInHierarchy() ? node : nullptr;
}

void Input::DeliverText(const Event& e) {
  Node* focus = TextFocus();
  if (!focus) return;
  switch (e.kind) {
    case Kind::Text:
      Deliver<ITextInputHandler>(focus, "OnTextInput", [&](ITextInputHandler& h) { h.OnTextInput(e.text); });
      break;
    case Kind::Editing:
      Deliver<ITextInputHandler>(focus, "OnTextEditing", [&](ITextInputHandler& h) { h.OnTextEditing(e.text); });
      break;
    default:
      Deliver<ITextInputHandler>(focus, "OnTextKey", [&](ITextInputHandler& h) { h.OnTextKey(e.textKey); });
      break;
  }
}

bool Input::GetKey(Key key) const { return held_[int(key)]; }
bool Input::GetKeyDown(Key key) const { return wentDown_[int(key)]; }
bool Input::GetKeyUp(Key key) const { return cameUp_[int(key)]; }

Node* Input::Raycast(Vec2 point) const { return Raycaster::Raycast(world_, point); }

void Input::ProcessEvents() {
  for (int k = 0; k < kKeys; ++k) wentDown_[k] = cameUp_[k] = false;
  // The swap empties the queue before the loop, so an event pushed by a handler waits for the next
  // call and cannot disturb the iteration.
  std::vector<Event> events;
  events.swap(queue_);
  for (const Event& e : events) {
    switch (e.kind) {
      case Kind::Down: Down(e.position); break;
      case Kind::Move: Move(e.position); break;
      case Kind::Up: Up(e.position); break;
      case Kind::KeyDown:
        // A repeated key-down while the key is held sets no new flag. A press and release in one
        // batch leave both flags set and held_ false, so a quick tap still shows.
        if (!held_[int(e.key)]) wentDown_[int(e.key)] = true;
        held_[int(e.key)] = true;
        break;
      case Kind::KeyUp:
        if (held_[int(e.key)]) cameUp_[int(e.key)] = true;
        held_[int(e.key)] = false;
        break;
      case Kind::Text:
      case Kind::Editing:
      case Kind::TextKeyDown: DeliverText(e); break;
    }
  }
}

PointerEvent Input::MakeEvent(Node* hit) const {
  PointerEvent event;
  event.position = position_;
  event.pressPosition = pressPosition_;
  event.delta = delta_;
  event.pressNode = pressNode_.Get();
  event.hitNode = hit;
  event.dragging = dragging_;
  return event;
}

void Input::Down(Vec2 p) {
  if (pressed_) {  // a second press without a release: finish the first one here
    Up(p);
  }
  delta_ = p - position_;
  position_ = pressPosition_ = p;
  pressed_ = true;
  dragging_ = false;
  Node* hit = Raycast(p);
  pressNode_ = hit;
  // Each kind is looked up on its own, so one press may involve several nodes, such as a child
  // that takes the click and an ancestor that takes the drag.
  upTarget_ = HandlerNode<IPointerUpHandler>(hit);
  clickTarget_ = HandlerNode<IPointerClickHandler>(hit);
  dragTarget_ = HandlerNode<IDragHandler>(hit);
  PointerEvent event = MakeEvent(hit);
  Deliver<IPointerDownHandler>(HandlerNode<IPointerDownHandler>(hit), "OnPointerDown",
                               [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void Input::Move(Vec2 p) {
  delta_ = p - position_;
  position_ = p;
  if (!pressed_) return;
  Node* target = dragTarget_.Get();
  // Without a drag handler dragging_ stays false, so a click can still follow however far the
  // pointer travels.
  if (!target) return;
  // With a threshold of 8, a press at x = 100 does nothing at 105 and starts the drag at 108; that
  // same move then delivers OnDrag as well.
  if (!dragging_ && Distance(p, pressPosition_) >= dragThreshold_) {
    dragging_ = true;
    PointerEvent begin = MakeEvent(Raycast(p));
    Deliver<IBeginDragHandler>(target, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
  }
  if (dragging_) {
    // Looked up again because OnBeginDrag may have destroyed the node.
    target = dragTarget_.Get();
    PointerEvent drag = MakeEvent(Raycast(p));
    Deliver<IDragHandler>(target, "OnDrag", [&](IDragHandler& h) { h.OnDrag(drag); });
  }
}

void Input::Up(Vec2 p) {
  if (!pressed_) return;
  // A release at a new position first runs as a move, so a jump past the threshold begins a drag
  // here and rules out the click.
  if (p != position_) Move(p);
  Node* hit = Raycast(p);
  PointerEvent event = MakeEvent(hit);
  Deliver<IPointerUpHandler>(upTarget_.Get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
  Node* clickTarget = clickTarget_.Get();
  // Handler nodes are compared, not hit nodes: pressing one child of a button and releasing over
  // another still clicks the button.
  if (!dragging_ && clickTarget && HandlerNode<IPointerClickHandler>(hit) == clickTarget)
    Deliver<IPointerClickHandler>(clickTarget, "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
  if (dragging_)
    Deliver<IEndDragHandler>(dragTarget_.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(event); });
  // Cleared last, so the handlers above still see PointerPressed() and Dragging() as they were
  // during the press.
  pressed_ = false;
  dragging_ = false;
  pressNode_.Reset();
  upTarget_.Reset();
  clickTarget_.Reset();
  dragTarget_.Reset();
}

}  // namespace platform
