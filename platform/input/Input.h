#pragma once
// Pointer and key input for one app run. Back ends (the window, the headless driver) push events;
// the app delivers them at the start of each frame, in order, through the raycast to the handler
// components of PointerEvents.h. One pointer: mouse and touch are the same. A press becomes a drag
// once the pointer has moved DragThreshold pixels from where it went down (8 dp by default; the app
// sets it from the screen density); a drag rules out the click.
//
// Text entry: a text field takes the text focus (SetTextFocus) while it is edited. Committed text,
// the composition in progress (an input method's pending characters) and the editing keys
// (Backspace, Enter) are queued like the pointer events and delivered, in order, to the
// ITextInputHandler components of the focused node. The window back end shows the system's text
// entry (the on-screen keyboard on a phone) exactly while a field has the focus.

#include <functional>
#include <string>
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

// The keys that edit a focused text field.
enum class TextKey {
  Backspace,  // deletes the character before the caret
  Enter,      // ends the entry (the field's submit action)
};

// A component that takes typed text while its node has the text focus.
struct ITextInputHandler {
  virtual ~ITextInputHandler() = default;
  // Committed text, UTF-8 (one or more characters).
  virtual void OnTextInput(const std::string& text) = 0;
  // The composition in progress, UTF-8 ("" when it ends); it is replaced by the next one.
  virtual void OnTextEditing(const std::string& composition) = 0;
  virtual void OnTextKey(TextKey key) = 0;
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
  void PushText(std::string text);
  void PushTextEditing(std::string composition);
  void PushTextKey(TextKey key);
  bool HasQueuedEvents() const { return !queue_.empty(); }

  // ---- the text focus ----
  // The node whose ITextInputHandler components take typed text (null: none). A node that is
  // destroyed or inactive has no focus; its text events are dropped.
  void SetTextFocus(Node* node);
  // Drops the focus if `node` has it.
  void ClearTextFocus(const Node* node);
  Node* TextFocus() const;
  // A field takes text now: the back end shows its text entry while this holds.
  bool TextInputActive() const { return TextFocus() != nullptr; }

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
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Text, Editing, TextKeyDown };
  struct Event {
    Kind kind;
    Vec2 position;
    Key key;
    std::string text;
    TextKey textKey = TextKey::Enter;
  };
  static constexpr int kKeys = int(Key::Draw) + 1;

  void Down(Vec2 p);
  void Move(Vec2 p);
  void Up(Vec2 p);
  PointerEvent MakeEvent(Node* hit) const;
  void DeliverText(const Event& e);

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
  Weak<Node> textFocus_;
  bool held_[kKeys] = {};
  bool wentDown_[kKeys] = {};
  bool cameUp_[kKeys] = {};
};

}  // namespace platform
