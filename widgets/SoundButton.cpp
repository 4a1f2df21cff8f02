#include "widgets/SoundButton.h"

#include "widgets/Sound.h"

namespace solitaire {

void SoundButton::OnPointerDown(const platform::PointerEvent&) {
  switch (buttonSoundType) {
    case ButtonSoundType::Click: Sound::Instance(GetApp()).ButtonClick(); break;
    case ButtonSoundType::Hint: Sound::Instance(GetApp()).HintCard(); break;
    case ButtonSoundType::Undo: Sound::Instance(GetApp()).UndoCard(); break;
    case ButtonSoundType::None: break;
  }
}

}  // namespace solitaire
