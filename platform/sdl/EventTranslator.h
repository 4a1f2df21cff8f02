#pragma once
// Turns SDL events into the layer's input: the mouse and the first finger on a touch screen are the
// one pointer (further fingers are ignored, and touches are not also seen as mouse clicks); window
// points become screen pixels with y up; Escape (and the Android back button) is the back key,
// Ctrl+Z and Backspace undo, H a hint, N a new game, Space turns the stock. While a text field has
// the focus, typed text and the composition go to it, Backspace and Enter edit it, and only the back
// key keeps its meaning. Other things the window loop must act on (quit, a resize, lost textures,
// the screenshot key F12) are reported back.
// Internal to the window back end (it includes SDL headers).

#include <SDL.h>

#include <map>

#include "platform/core/Geometry.h"
#include "platform/input/Input.h"

namespace platform {

class EventTranslator {
 public:
  // What an event asks of the window loop besides input.
  struct Outcome {
    bool quit = false;          // the window was closed or the system asks the app to end
    bool resized = false;       // the window's size in pixels may have changed
    bool redraw = false;        // the window's contents were lost (uncovered, restored)
    bool texturesLost = false;  // the renderer lost its textures
    bool screenshot = false;    // the screenshot key was pressed
    int focus = 0;              // the last focus change: -1 minimised, hidden or unfocused; 1 back; 0 none
    int events = 0;             // events handled: input keeps the frame rate up
  };

  explicit EventTranslator(Input& input) : input_(input) {}

  // How window points map to the screen: the window's size in points and the screen's in pixels.
  void SetGeometry(int windowWidth, int windowHeight, int screenWidth, int screenHeight);
  // Handles one event; adds what the loop must do to `outcome`.
  void Handle(const SDL_Event& event, Outcome& outcome);

  // Window points (origin top-left, y down) to screen pixels (origin bottom-left, y up).
  Vec2 FromWindow(float x, float y) const;
  // A touch position (0..1 across the window, y down) to screen pixels.
  Vec2 FromTouch(float x, float y) const;
  bool PointerDown() const { return mouseDown_ || fingerDown_; }
  // Starts the system's text entry (the on-screen keyboard on a phone) when a field has taken the
  // focus, and stops it when none has; the window loop calls it once a pass.
  void SyncTextInput();

 private:
  void Keyboard(const SDL_KeyboardEvent& key, bool down, Outcome& outcome);
  void Release();

  Input& input_;
  float windowWidth_ = 1, windowHeight_ = 1;
  float screenWidth_ = 1, screenHeight_ = 1;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  int textInput_ = -1;  // the system's text entry: -1 not known yet, 0 stopped, 1 started
  SDL_FingerID finger_ = 0;
  Vec2 last_{};
  std::map<SDL_Scancode, Key> held_;  // the key each physical key went down as, so its release matches
};

}  // namespace platform
