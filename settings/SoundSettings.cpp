/*
 * Lays a record of plain pointers over the clips of a sound catalogue, without copying audio.
 * FromCatalogue takes the addresses first and then moves the shared catalogue into the record,
 * which keeps them valid. A null catalogue gives empty lists and null clips.
 */
#include "settings/SoundSettings.h"

#include "settings/RecordLoader.h"

namespace solitaire {
namespace {

std::vector<SoundSettings::Clip> Pointers(const std::vector<platform::AudioClip>& list) {
  std::vector<SoundSettings::Clip> pointers;
  // The loop variable must stay a reference: with a copy, the stored address would point to a
  // local that is gone after each step.
  for (const platform::AudioClip& clip : list) pointers.push_back(&clip);
  return pointers;
}

}  // namespace

SoundSettings SoundSettings::FromCatalogue(std::shared_ptr<const solitaire::SoundCatalogue> catalogue) {
  SoundSettings record;
  if (!catalogue) return record;
  const solitaire::SoundCatalogue& c = *catalogue;
  record.up = Pointers(c.up);
  record.down = Pointers(c.down);
  record.win = Pointers(c.win);
  record.claps = Pointers(c.claps);
  record.buttonClick = &c.buttonClick;
  record.destroyTwoCard = &c.destroyTwoCard;
  record.destroyKCard = &c.destroyKCard;
  record.missCard = &c.missCard;
  record.clearRowCard = &c.clearRowCard;
  record.startNew = &c.startNew;
  record.touchCard = &c.touchCard;
  record.undoCard = &c.undoCard;
  record.drawCard = &c.drawCard;
  record.hintCard = &c.hintCard;
  record.clips = std::move(catalogue);  // the pointers above stay valid as long as the record lives
  return record;
}

const SoundSettings& SoundSettings::Instance() { return Instance(RecordApp()); }

const SoundSettings& SoundSettings::Instance(platform::App& app) {
  return *LoadRequiredRecord<SoundSettings>(app, RESOURCE_NAME);
}

}  // namespace solitaire
