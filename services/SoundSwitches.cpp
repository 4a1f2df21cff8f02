/*
 * Reads and writes the two switches directly in the store passed in, keeping no copy, so a change
 * shows at the next read; an unset switch reads as on.
 */
#include "services/SoundSwitches.h"

#include "platform/storage/FrameworkStore.h"

namespace solitaire {

bool SoundSwitches::SoundsOn(const platform::FrameworkStore& store) { return store.GetBool(SOUNDS_KEY, true); }

void SoundSwitches::SetSoundsOn(platform::FrameworkStore& store, bool on) { store.SetBool(SOUNDS_KEY, on); }

bool SoundSwitches::MusicOn(const platform::FrameworkStore& store) { return store.GetBool(MUSIC_KEY, true); }

void SoundSwitches::SetMusicOn(platform::FrameworkStore& store, bool on) { store.SetBool(MUSIC_KEY, on); }

}  // namespace solitaire
