#pragma once
// A one-line text field: a box, the text, and a caret after it. A tap on the box (or Focus) gives
// it the text focus, which makes the system show its text entry; typed characters go in one by one,
// each only if `accepts` takes it and the field holds fewer than `maxLength` characters (the others
// are refused as typed, and counted in Refused). Backspace deletes the last character, Enter runs
// `onSubmit`. SelectAll marks the whole value (a tinted band behind it), as a field opened to change a
// name does: the first accepted character typed then replaces it, Backspace clears it, and a tap on the
// field drops the mark and puts the caret after the text. An input method's composition shows after the text until it
// is committed. The field drops the focus when it is hidden.
//
// The text is drawn in a monospaced font, so the caret's place is the character count times
// `advance` (the font's step at the text's size, in canvas units), and a field sized for
// `maxLength` characters always fits them.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/Component.h"

namespace platform {
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class TextField : public platform::Component,
                  public platform::IPointerClickHandler,
                  public platform::ITextInputHandler {
 public:
  static constexpr const char* FONT = "DejaVuSansMono";
  // The monospaced font's step as a share of its size.
  static constexpr float ADVANCE_PER_SIZE = 0.602f;

  // Builds a field under `parent`: the box (an image that takes taps), "Text" and "Caret", with the
  // text's size in canvas units. The field is as wide as `maxLength` characters need, plus padding.
  static TextField* Make(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                         platform::Vec2 position, float fontSize, std::size_t maxLength);

  platform::Text* text = nullptr;                     // the characters shown
  platform::Node* caret = nullptr;                    // shown while the field has the focus
  platform::Node* selection = nullptr;                // the band behind a selected value
  float padding = 20;                                 // from the box's left edge to the first character
  float advance = 20;                                 // the caret's step per character
  std::size_t maxLength = 12;                         // characters (code points)
  std::function<bool(char32_t)> accepts;              // none: any character
  std::function<void(const std::string&)> onChanged;  // the value after a change
  std::function<void()> onSubmit;                     // Enter

  const std::string& Value() const { return value_; }
  // Sets the value (cut to maxLength characters, every character kept otherwise).
  void SetValue(const std::string& value);
  const std::string& Composition() const { return composition_; }
  int Refused() const { return refused_; }
  void Focus();
  void Blur();
  // Marks the whole value, to be replaced by what is typed next (nothing to mark when it is empty).
  void SelectAll();
  bool Selected() const { return selected_; }
  bool HasFocus() const;

  void OnPointerClick(const platform::PointerEvent& event) override;
  void OnTextInput(const std::string& typed) override;
  void OnTextEditing(const std::string& composition) override;
  void OnTextKey(platform::TextKey key) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  std::string value_;
  std::string composition_;
  int refused_ = 0;
  bool selected_ = false;
};

}  // namespace solitaire
