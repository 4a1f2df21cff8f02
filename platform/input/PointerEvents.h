#pragma once
// What pointer handlers receive, and the handler interfaces. A component implements the interfaces
// it needs; Input finds the handlers on the node hit by the raycast or its nearest ancestor that has
// one, and calls every active, enabled component of that node that implements the interface.
//   down        the pointer went down over the node
//   up          the pointer that went down here came up (wherever it is now)
//   click       down and up over the same handler, with no drag in between
//   begin drag  the pointer moved past the drag threshold while down (a click can no longer follow)
//   drag        every later move while dragging
//   end drag    the pointer came up after a drag
// One pointer only: mouse and touch are the same pointer.

#include "platform/core/Geometry.h"

namespace platform {

class Node;

struct PointerEvent {
  Vec2 position;              // screen pixels, origin bottom-left
  Vec2 pressPosition;         // where the pointer went down
  Vec2 delta;                 // movement since the previous pointer event
  Node* pressNode = nullptr;  // what the raycast hit when the pointer went down (may be null)
  Node* hitNode = nullptr;    // what the raycast hits now (may be null)
  bool dragging = false;
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace platform
