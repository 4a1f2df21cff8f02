#include "widgets/SoundButton.h"

#include "platform/app/App.h"
#include "widgets/Sound.h"

namespace solitaire {

void SoundButton::OnPointerDown(const platform::PointerEvent&) {
  // An app without the sound system (a bare scene) presses its buttons in silence.
  if (buttonSoundType == ButtonSoundType::None || !GetApp().GetResources().HasTemplate(Sound::SYSTEM_TEMPLATE)) return;
  Sound& sound = Sound::Instance(GetApp());
  switch (buttonSoundType) {
    case ButtonSoundType::Click: sound.ButtonClick(); break;
    case ButtonSoundType::Hint: sound.HintCard(); break;
    case ButtonSoundType::Undo: sound.UndoCard(); break;
    case ButtonSoundType::None: break;
  }
}

}  // namespace solitaire
