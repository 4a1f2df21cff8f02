#pragma once
// The art gallery through the real renderer: pages that lay out the generated art with ordinary scene
// nodes (canvas, images, texts), so a screenshot shows exactly what the game would draw. Pages:
//   faces/<set>             the 52 faces of a face set, built from their layers as the card objects
//                           build them (blank, court / pips / large sign, corner sign, rank), and
//                           the set's preview
//   backs                   every card back, the pile holders, the stock pictures, shadow and glow
//   backgrounds/portrait    every table background of that orientation, fitted side by side, with
//   backgrounds/landscape   their previews
//   interface/<n>           every other picture with its name (nine-slice ones stretched)
// Everything is drawn at its own size where it fits, else shrunk evenly.

#include <string>
#include <string_view>
#include <vector>

#include "platform/art/ArtCatalogue.h"
#include "platform/core/Geometry.h"

namespace platform {
class Node;
class World;
}  // namespace platform

namespace solitaire {

class ArtGalleryScene {
 public:
  static constexpr const char* kSceneName = "ArtGallery";

  // The pages of this catalogue for a screen of that size, in order.
  static std::vector<std::string> Pages(const platform::ArtCatalogue& art, platform::Vec2 screen);
  // Builds the page as a new root canvas of the world; nullptr (nothing built) for an unknown page.
  static platform::Node* BuildPage(platform::World& world, const platform::ArtCatalogue& art, std::string_view page);
  // One card face built from its layers under `parent`, its top-left corner at x, y (pixels from the
  // parent's top-left corner); nullptr when the set, suit or rank is out of range.
  static platform::Node* BuildFace(platform::Node* parent, const platform::ArtCatalogue& art, int set, int suit,
                                   int rank, float x, float y);
};

}  // namespace solitaire
