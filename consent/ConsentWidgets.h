#pragma once
// The building blocks of the consent dialogs, drawn like the game's own windows: a shaded
// full-screen canvas above everything, a light panel with a coloured heading band, skinned buttons,
// links and an on/off switch. Pictures come from the app's art catalogue ("ArtCatalogue"); before
// it exists the dialogs make the controls' and icons' part of the art themselves.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/ui/Alignment.h"

namespace platform {
class App;
class ArtCatalogue;
class Button;
class Node;
class Text;
}  // namespace platform

namespace solitaire {

class ConsentWidgets {
 public:
  static constexpr platform::Color kInk{0.12f, 0.14f, 0.18f, 1};
  static constexpr platform::Color kMuted{0.32f, 0.35f, 0.42f, 1};
  static constexpr platform::Color kPanel{0.96f, 0.95f, 0.91f, 1};
  static constexpr platform::Color kHeader{0.16f, 0.36f, 0.62f, 1};
  static constexpr platform::Color kLink{0.10f, 0.40f, 0.78f, 1};
  static constexpr platform::Color kWhite{1, 1, 1, 1};
  static constexpr platform::Color kRule{0.80f, 0.79f, 0.74f, 1};
  // The canvas sorting order of the dialogs: above the scene's canvases and its pop-ups.
  static constexpr int kSortingOrder = 1000;

  // The app's art, else the window controls and icons made for the screen's size class (kept in the
  // app's resources as "ConsentControlArt").
  static std::shared_ptr<const platform::ArtCatalogue> Art(platform::App& app);

  // A new screen root named `name` (canvas 1080 x 1920 reference, above everything) with a shade
  // that takes every tap beneath it.
  static platform::Node* Root(platform::App& app, const std::string& name);
  // A child anchored at one point of its parent, centred on `position`, of `size`.
  static platform::Node* Box(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                             platform::Vec2 position, platform::Vec2 size);
  // The window body of `size` centred on the root, with a heading band showing `title`.
  static platform::Node* Panel(platform::Node& root, const platform::ArtCatalogue* art, platform::Vec2 size,
                               const std::string& title);
  static platform::Text* Label(platform::Node& node, const std::string& text, float size, platform::Color color,
                               platform::Alignment alignment = platform::Alignment::MiddleCenter);
  // The picture (or, without it, a block of `fallback`) over the node.
  static void Picture(platform::Node& node, const platform::ArtCatalogue* art, std::string_view name,
                      platform::Color fallback, bool takesTaps = false);
  // A skinned button (skin 0 blue, 1 green, 2 orange) with a "Label" text child.
  static platform::Button* TextButton(platform::Node& parent, const platform::ArtCatalogue* art,
                                      const std::string& name, const std::string& label, int skin,
                                      platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);
  // A link: a "Label" text in the link colour, a thin underline, opening `url` when tapped.
  static platform::Button* Link(platform::Node& parent, const std::string& name, const std::string& label,
                                const std::string& url, platform::Vec2 anchor, platform::Vec2 position,
                                platform::Vec2 size, float fontSize = 42);
  // The close cross in the heading band's right end (node "Close").
  static platform::Button* CloseCross(platform::Node& panel, const platform::ArtCatalogue* art);
  // A thin horizontal rule across the panel.
  static void Rule(platform::Node& panel, float y, float inset);
  // About how tall `text` comes out at `fontSize` wrapped at `width` (for stacking sections).
  static float TextHeight(std::string_view text, float fontSize, float width);
};

}  // namespace solitaire
