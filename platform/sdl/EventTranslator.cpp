/*
 * Maps SDL events to calls on Input and notes in Outcome what is left for the window loop. Mouse
 * and finger share one press: PointerDown blocks a second one, and last_ keeps its latest place so
 * that Release can end it when the window loses focus. A key is entered in held_ when it goes
 * down, and the entry decides what its release means. SetGeometry has to run before positions make
 * sense, and again after a resize.
 */
#include "platform/sdl/EventTranslator.h"

#include <algorithm>
#include <optional>

namespace platform {
namespace {

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Undo;
    case SDLK_z: return command ? std::optional<Key>(Key::Undo) : std::nullopt;
    case SDLK_h: return command ? std::nullopt : std::optional<Key>(Key::Hint);
    case SDLK_n: return command ? std::nullopt : std::optional<Key>(Key::NewGame);
    case SDLK_SPACE: return Key::Draw;
    default: return std::nullopt;
  }
}

}  // namespace

void EventTranslator::SetGeometry(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  // At least 1 each, since the window sizes are divisors in FromWindow and a size of 0 would break
  // it.
  windowWidth_ = float(std::max(1, windowWidth));
  windowHeight_ = float(std::max(1, windowHeight));
  screenWidth_ = float(std::max(1, screenWidth));
  screenHeight_ = float(std::max(1, screenHeight));
}

Vec2 EventTranslator::FromWindow(float x, float y) const {
  // With a window of 400x800 points and a screen of 800x1600 pixels, (100, 200) gives x = 200 and
  // y = 1600 - 400 = 1200.
  return {x * screenWidth_ / windowWidth_, screenHeight_ - y * screenHeight_ / windowHeight_};
}

Vec2 EventTranslator::FromTouch(float x, float y) const {
  return {x * screenWidth_, screenHeight_ - y * screenHeight_};
}

void EventTranslator::SyncTextInput() {
  const int wanted = input_.TextInputActive() ? 1 : 0;
  // textInput_ starts at -1, which equals neither value, so the first call reaches SDL whatever is
  // wanted; later ones do so on a change.
  if (wanted == textInput_) return;
  // SDL starts the text entry by itself on a desktop: the first pass stops it unless a field wants it.
  if (wanted)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
  textInput_ = wanted;
}

void EventTranslator::Release() {
  // The pointer cannot stay pressed once the window has lost it: finish the press where it was.
  if (!PointerDown()) return;
  input_.PushPointerUp(last_);
  mouseDown_ = fingerDown_ = false;
}

void EventTranslator::Handle(const SDL_Event& e, Outcome& outcome) {
  // Ignored events count too. Nothing in here resets outcome, so its flags add up until the caller
  // starts a fresh one.
  ++outcome.events;
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: outcome.quit = true; break;

    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report touches as mouse events with this id; taking them would press twice
      // for one touch.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || PointerDown()) break;
      mouseDown_ = true;
      last_ = FromWindow(float(e.button.x), float(e.button.y));
      input_.PushPointerDown(last_);
      break;
    case SDL_MOUSEMOTION:
      if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) break;
      last_ = FromWindow(float(e.motion.x), float(e.motion.y));
      input_.PushPointerMove(last_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (!mouseDown_ || e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      last_ = FromWindow(float(e.button.x), float(e.button.y));
      input_.PushPointerUp(last_);
      break;

    case SDL_FINGERDOWN:
      if (PointerDown()) break;  // one pointer: later fingers are ignored
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      last_ = FromTouch(e.tfinger.x, e.tfinger.y);
      input_.PushPointerDown(last_);
      break;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
      last_ = FromTouch(e.tfinger.x, e.tfinger.y);
      input_.PushPointerMove(last_);
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      last_ = FromTouch(e.tfinger.x, e.tfinger.y);
      input_.PushPointerUp(last_);
      break;

    case SDL_TEXTINPUT:
      if (input_.TextInputActive()) input_.PushText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      if (input_.TextInputActive()) input_.PushTextEditing(e.edit.text);
      break;

    case SDL_KEYDOWN: Keyboard(e.key, true, outcome); break;
    case SDL_KEYUP: Keyboard(e.key, false, outcome); break;

    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          outcome.resized = true;
          outcome.redraw = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED: outcome.redraw = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          outcome.redraw = true;
          outcome.focus = 1;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          // The button may be let go outside the window, so the press is ended now; a button-up
          // that still comes finds mouseDown_ false and is ignored.
          Release();
          outcome.focus = -1;
          break;
        default: break;
      }
      break;

    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      outcome.texturesLost = true;
      outcome.redraw = true;
      break;
    default: break;
  }
}

void EventTranslator::Keyboard(const SDL_KeyboardEvent& key, bool down, Outcome& outcome) {
  if (down) {
    if (input_.TextInputActive()) {
      // A field is being edited: the editing keys (Backspace repeats while held) go to it, letters
      // arrive as text, and of the shortcuts only the back key is left.
      switch (key.keysym.sym) {
        case SDLK_BACKSPACE: input_.PushTextKey(TextKey::Backspace); return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          if (!key.repeat) input_.PushTextKey(TextKey::Enter);
          return;
        case SDLK_ESCAPE:
        // Leaves the inner switch and goes on to the shortcut code below; every other key has
        // returned by then, F12 included.
        case SDLK_AC_BACK: break;
        default: return;
      }
    }
    if (key.repeat) return;  // held keys do not repeat their action
    if (key.keysym.sym == SDLK_F12) {
      outcome.screenshot = true;
      return;
    }
    std::optional<Key> k = KeyOf(key.keysym);
    if (!k || held_.count(key.keysym.scancode)) return;
    // After Ctrl+Z goes down, Ctrl may be let go first; KeyOf would then give nothing for Z, but
    // this entry still releases Undo. The scancode names the physical key, so two keys for the
    // same action are kept apart.
    held_[key.keysym.scancode] = *k;
    input_.PushKeyDown(*k);
  } else {
    // The release answers the key it went down as, whatever the modifiers are by now.
    auto it = held_.find(key.keysym.scancode);
    // No entry means the press was not passed on, as with F12 or keys used by a text field.
    if (it == held_.end()) return;
    input_.PushKeyUp(it->second);
    held_.erase(it);
  }
}

}  // namespace platform
