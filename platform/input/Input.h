#pragma once
// Pointer and key input for one app run. Back ends (the window, the headless driver) push events;
// the app delivers them at the start of each frame, in order, through the raycast to the handler
// components of PointerEvents.h. One pointer: mouse and touch are the same. A press becomes a drag
// once the pointer has moved DragThreshold pixels from where it went down (8 dp by default; the app
// sets it from the screen density); a drag rules out the click.

#include <functional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/Weak.h"

namespace platform {

class Node;
class World;

enum class Key {
  Back,     // the device's back button; Escape on desktop
  Undo,     // Ctrl+Z or Backspace on desktop
  Hint,     // H on desktop
  NewGame,  // N on desktop
  Draw,     // Space on desktop: turn over the stock
};

class Input {
 public:
  explicit Input(World& world);

  // ---- the queue, filled by the back ends ----
  void PushPointerDown(Vec2 position);
  void PushPointerMove(Vec2 position);
  void PushPointerUp(Vec2 position);
  void PushKeyDown(Key key);
  void PushKeyUp(Key key);
  bool HasQueuedEvents() const { return !queue_.empty(); }

  // Delivers the queued events and sets this frame's key flags (the app calls it once per frame).
  void ProcessEvents();

  // Key state: held now; went down / came up during this frame.
  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;
  bool GetKeyUp(Key key) const;

  bool PointerPressed() const { return pressed_; }
  bool Dragging() const { return dragging_; }
  Vec2 PointerPosition() const { return position_; }

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels > 0 ? pixels : 0; }

  // The node the pointer would hit at this point (see Raycaster).
  Node* Raycast(Vec2 point) const;

 private:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp };
  struct Event {
    Kind kind;
    Vec2 position;
    Key key;
  };
  static constexpr int kKeys = int(Key::Draw) + 1;

  void Down(Vec2 p);
  void Move(Vec2 p);
  void Up(Vec2 p);
  PointerEvent MakeEvent(Node* hit) const;

  World& world_;
  std::vector<Event> queue_;
  float dragThreshold_ = 8;
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 position_{};
  Vec2 pressPosition_{};
  Vec2 delta_{};
  Weak<Node> pressNode_;
  Weak<Node> upTarget_;
  Weak<Node> clickTarget_;
  Weak<Node> dragTarget_;
  bool held_[kKeys] = {};
  bool wentDown_[kKeys] = {};
  bool cameUp_[kKeys] = {};
};

}  // namespace platform
