#pragma once
// The table's sounds, played through the sound player of the calling component's app when it has
// one (bare tests run without it); the player itself checks the sound setting.

#include "platform/app/App.h"
#include "widgets/Sound.h"

namespace solitaire::TableSound {

// The app's sound player, or null when it has none.
inline Sound* Player(platform::App& app) {
  if (!app.GetResources().HasTemplate(Sound::SYSTEM_TEMPLATE)) return nullptr;
  return &Sound::Instance(app);
}

inline void TouchCard(platform::App& app) {
  if (Sound* s = Player(app)) s->TouchCard();
}
inline void MissCard(platform::App& app) {
  if (Sound* s = Player(app)) s->MissCard();
}
inline void Up(platform::App& app) {
  if (Sound* s = Player(app)) s->Up();
}
inline void Down(platform::App& app) {
  if (Sound* s = Player(app)) s->Down();
}
inline void Win(platform::App& app) {
  if (Sound* s = Player(app)) s->Win();
}
inline void Claps(platform::App& app) {
  if (Sound* s = Player(app)) s->Claps();
}
inline void StartNew(platform::App& app) {
  if (Sound* s = Player(app)) s->StartNew();
}

}  // namespace solitaire::TableSound
