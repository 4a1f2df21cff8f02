/*
 * Builds the record of picture names from an art catalogue and hands out the app's copy of it.
 * FromCatalogue turns each index of the catalogue into a name, and Picture later looks such a name
 * up in the catalogue the record keeps. Without a catalogue the lists stay empty and each lookup
 * gives null.
 */
#include "settings/ImageSettings.h"

#include "art/ArtNames.h"
#include "settings/GameSettings.h"
#include "settings/RecordLoader.h"

namespace solitaire {

platform::SpriteRef ImageSettings::Picture(std::string_view name) const { return art ? art->Find(name) : nullptr; }

ImageSettings ImageSettings::FromCatalogue(std::shared_ptr<const platform::ArtCatalogue> catalogue) {
  using solitaire::ArtNames;
  ImageSettings record;
  if (!catalogue) return record;
  record.cardFaceGroups = catalogue->FaceSets();
  for (const CardFaceGroup& set : record.cardFaceGroups) record.cardFacesIcon.push_back(set.preview);
  // Both lists grow in the same pass, so one index means the same background in either
  // orientation.
  for (int i = 0; i < catalogue->BackgroundCount(); ++i) {
    record.background.push_back(ArtNames::Background(false, i));
    record.backgroundPortrait.push_back(ArtNames::Background(true, i));
  }
  for (int i = 0; i < catalogue->BackCount(); ++i) record.cardbackHiResolurion.push_back(ArtNames::Back(i));
  for (MedalType type : {MedalType::None, MedalType::Bronze, MedalType::Silver, MedalType::Gold})
    record.medal.push_back(ArtNames::Medal(static_cast<int>(type)));
  // Moved last, because the loops above still read through this pointer.
  record.art = std::move(catalogue);
  return record;
}

const ImageSettings& ImageSettings::Instance() { return Instance(RecordApp()); }

const ImageSettings& ImageSettings::Instance(platform::App& app) {
  // The app's resources keep the loaded record for the rest of the run.
  return *LoadRequiredRecord<ImageSettings>(app, RESOURCE_NAME);
}

}  // namespace solitaire
