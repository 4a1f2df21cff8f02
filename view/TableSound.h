#pragma once
// The table's sounds, played through the app's sound player when the app has one (bare tests run
// without it); the player itself checks the sound setting.

#include "platform/app/App.h"
#include "widgets/Sound.h"

namespace solitaire::TableSound {

// The app's sound player, or null when it has none.
inline Sound* Player() {
  platform::App* app = platform::App::Current();
  if (!app || !app->GetResources().HasTemplate(Sound::SYSTEM_TEMPLATE)) return nullptr;
  return &Sound::Instance(*app);
}

inline void TouchCard() {
  if (Sound* s = Player()) s->TouchCard();
}
inline void MissCard() {
  if (Sound* s = Player()) s->MissCard();
}
inline void Up() {
  if (Sound* s = Player()) s->Up();
}
inline void Down() {
  if (Sound* s = Player()) s->Down();
}
inline void Win() {
  if (Sound* s = Player()) s->Win();
}
inline void Claps() {
  if (Sound* s = Player()) s->Claps();
}
inline void StartNew() {
  if (Sound* s = Player()) s->StartNew();
}

}  // namespace solitaire::TableSound
