/*
 * Fills a SoundCatalogue by running each synthesiser once at one sample rate, then hands the clips
 * out by field name. Field turns a name into pointers to the clips stored under it, and All goes
 * through FIELD_NAMES and asks Field for each. The pointers lead into the catalogue itself, so
 * they hold only while it lives and its lists stay unchanged.
 */
#include "sounds/SoundCatalogue.h"

#include "sounds/CardSounds.h"
#include "sounds/JingleSounds.h"

namespace solitaire {

using namespace platform;

SoundCatalogue SoundCatalogue::Synthesise(int sampleRate) {
  SoundCatalogue c;
  for (int v = 0; v < JingleSounds::UP_VARIANTS; ++v) c.up.push_back(JingleSounds::Up(v, sampleRate));
  for (int v = 0; v < JingleSounds::DOWN_VARIANTS; ++v) c.down.push_back(JingleSounds::Down(v, sampleRate));
  for (int v = 0; v < JingleSounds::WIN_VARIANTS; ++v) c.win.push_back(JingleSounds::Win(v, sampleRate));
  for (int v = 0; v < JingleSounds::CLAPS_VARIANTS; ++v) c.claps.push_back(JingleSounds::Claps(v, sampleRate));
  c.buttonClick = CardSounds::ButtonClick(sampleRate);
  c.destroyTwoCard = CardSounds::DestroyTwoCard(sampleRate);
  c.destroyKCard = CardSounds::DestroyKCard(sampleRate);
  c.missCard = CardSounds::MissCard(sampleRate);
  c.clearRowCard = CardSounds::ClearRowCard(sampleRate);
  c.startNew = CardSounds::StartNew(sampleRate);
  c.touchCard = CardSounds::TouchCard(sampleRate);
  c.undoCard = CardSounds::UndoCard(sampleRate);
  c.drawCard = CardSounds::DrawCard(sampleRate);
  c.hintCard = CardSounds::HintCard(sampleRate);
  return c;
}

std::vector<const AudioClip*> SoundCatalogue::Field(std::string_view name) const {
  auto list = [](const std::vector<AudioClip>& clips) {
    std::vector<const AudioClip*> out;
    for (const AudioClip& clip : clips) out.push_back(&clip);
    return out;
  };
  if (name == "up") return list(up);
  if (name == "down") return list(down);
  if (name == "win") return list(win);
  if (name == "claps") return list(claps);
  // A single clip is returned as a list of one, so callers can treat it like a field with one
  // variant.
  const std::pair<std::string_view, const AudioClip*> singles[] = {
      {"buttonClick", &buttonClick},   {"destroyTwoCard", &destroyTwoCard},
      {"destroyKCard", &destroyKCard}, {"missCard", &missCard},
      {"clearRowCard", &clearRowCard}, {"startNew", &startNew},
      {"touchCard", &touchCard},       {"undoCard", &undoCard},
      {"drawCard", &drawCard},         {"hintCard", &hintCard}};
  for (const auto& [field, clip] : singles) {
    if (field == name) return {clip};
  }
  return {};
}

std::vector<const AudioClip*> SoundCatalogue::All() const {
  std::vector<const AudioClip*> out;
  // The lists give 3 + 3 + 3 + 2 clips and the single fields ten more, 21 in all. A name in
  // FIELD_NAMES that Field does not know would add nothing here and raise no error.
  for (std::string_view name : FIELD_NAMES) {
    for (const AudioClip* clip : Field(name)) out.push_back(clip);
  }
  return out;
}

}  // namespace solitaire
