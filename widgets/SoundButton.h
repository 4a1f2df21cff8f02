#pragma once
// Gives a button its sound: on a pointer press on its node it plays the sound of its type.

#include "platform/input/PointerEvents.h"
#include "platform/scene/Component.h"

namespace solitaire {

enum class ButtonSoundType { None = 0, Click = 1, Hint = 2, Undo = 3 };

class SoundButton : public platform::Component, public platform::IPointerDownHandler {
 public:
  explicit SoundButton(ButtonSoundType type = ButtonSoundType::Click) : buttonSoundType(type) {}

  // Click: ButtonClick, Hint: HintCard, Undo: UndoCard, None: nothing.
  void OnPointerDown(const platform::PointerEvent& event) override;

  ButtonSoundType buttonSoundType;  // Click  which sound a press plays
};

}  // namespace solitaire
