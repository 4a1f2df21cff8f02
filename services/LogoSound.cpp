#include "services/LogoSound.h"

#include <memory>
#include <string>

#include "platform/app/App.h"
#include "platform/audio/Synth.h"

namespace solitaire {

platform::AudioClip LogoSound::Chime() {
  platform::Synth synth(44100, 1.25);
  // The swell under the notes: a quiet fifth that rises in and fades.
  platform::ToneSpec pad;
  pad.duration = 1.2;
  pad.frequency = 261.63;
  pad.amplitude = 0.12;
  pad.envelope = {0.35, 1.0, 0.6, 0.4};
  synth.AddTone(pad);
  pad.frequency = 392.0;
  pad.amplitude = 0.08;
  synth.AddTone(pad);
  // Three bell notes up a major triad (C5, E5, G5), the last one ringing on.
  const double starts[] = {0.05, 0.20, 0.35};
  const double notes[] = {523.25, 659.25, 783.99};
  const double lengths[] = {0.6, 0.6, 0.88};
  for (int i = 0; i < 3; ++i) {
    platform::ToneSpec bell;
    bell.start = starts[i];
    bell.duration = lengths[i];
    bell.frequency = notes[i];
    bell.amplitude = i == 2 ? 0.5 : 0.4;
    bell.envelope = {0.002, 1.0, 0.35, 0.2};
    synth.AddPartials(bell, {1.0, 2.0, 2.76, 4.07}, {1.0, 0.35, 0.18, 0.06}, {0.45, 0.25, 0.16, 0.1});
  }
  return synth.Render(std::string(CLIP), -3.0);
}

void LogoSound::Register(platform::App& app) {
  app.GetResources().RegisterLoader<platform::AudioClip>(
      std::string(CLIP), [] { return std::make_shared<const platform::AudioClip>(Chime()); });
}

}  // namespace solitaire
