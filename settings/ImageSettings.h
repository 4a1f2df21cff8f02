#pragma once
// The appearance record of pictures: the card face sets, table backgrounds for both orientations,
// card backs, the face-set previews and the medals, each list indexed as the settings index it
// (visualCardFacesSet, visualPlayBackgroundSet, visualCardBacksSet, MedalType). Entries are picture
// names of the art catalogue the record was made from; Picture() resolves them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtCatalogue.h"
#include "platform/art/CardFaceSet.h"
#include "platform/core/Bitmap.h"

namespace platform {
class App;
}

namespace solitaire {

// One face set: blank face, suit signs and their insets, rank font or pictures, colours, court
// pictures (the art layer's record of a face set).
using CardFaceGroup = platform::CardFaceSet;

struct ImageSettings {
  static constexpr std::string_view RESOURCE_NAME = "ImageSettings";

  std::vector<CardFaceGroup> cardFaceGroups;          // {}  face sets, by visualCardFacesSet
  std::vector<std::string> background;                // {}  landscape backgrounds, by visualPlayBackgroundSet
  std::vector<std::string> backgroundPortrait;        // {}  portrait backgrounds, same index
  std::vector<std::string> cardbackHiResolurion;      // {}  card backs, by visualCardBacksSet
  std::vector<std::string> cardFacesIcon;             // {}  face-set previews for the card-face screen
  std::vector<std::string> medal;                     // {}  medal pictures, by MedalType (None … Gold)
  std::shared_ptr<const platform::ArtCatalogue> art;  // null  the pictures the names refer to

  // The picture of that name in `art`, or null.
  platform::SpriteRef Picture(std::string_view name) const;

  // The record over a catalogue: every face set, back and background it holds, in index order.
  static ImageSettings FromCatalogue(std::shared_ptr<const platform::ArtCatalogue> catalogue);

  // The app's record (App::Current() / the given app); "Asset can't found" when it is not there.
  static const ImageSettings& Instance();
  static const ImageSettings& Instance(platform::App& app);
};

}  // namespace solitaire
