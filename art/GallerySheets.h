#pragma once
// The art gallery's sheets: pictures of a catalogue laid out on PNG pages for looking at.

#include <filesystem>
#include <vector>

#include "platform/art/ArtCatalogue.h"

namespace solitaire::art {

class GallerySheets {
 public:
  // Writes every sheet into the folder; returns the paths written (empty when nothing could be).
  static std::vector<std::filesystem::path> WriteAll(const platform::ArtCatalogue& catalogue,
                                                     const std::filesystem::path& dir);

  // One face set: all 52 faces composed, suit by suit, plus its preview.
  static bool WriteFaces(const platform::ArtCatalogue& catalogue, int set, const std::filesystem::path& file);
  // Card backs, pile holders, stock pictures, card shadow and highlight.
  static bool WriteBacks(const platform::ArtCatalogue& catalogue, const std::filesystem::path& file);
  // Every background of one orientation, scaled down side by side, with the previews.
  static bool WriteBackgrounds(const platform::ArtCatalogue& catalogue, bool portrait,
                               const std::filesystem::path& file);
  // Buttons, panels, switches, medals, calendar pictures, icons, particles.
  static bool WriteInterface(const platform::ArtCatalogue& catalogue, const std::filesystem::path& file);
  // A screen-size mock of the table: a background, the seven piles, stock, waste and foundations.
  static bool WriteTable(const platform::ArtCatalogue& catalogue, int faceSet, int back, int background,
                         const std::filesystem::path& file);
};

}  // namespace solitaire::art
