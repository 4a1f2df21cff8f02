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

class ConsentWidgets {
 public:
  static constexpr Color kInk{0.12f, 0.14f, 0.18f, 1};
  static constexpr Color kMuted{0.32f, 0.35f, 0.42f, 1};
  static constexpr Color kPanel{0.96f, 0.95f, 0.91f, 1};
  static constexpr Color kHeader{0.16f, 0.36f, 0.62f, 1};
  static constexpr Color kLink{0.10f, 0.40f, 0.78f, 1};
  static constexpr Color kWhite{1, 1, 1, 1};
  static constexpr Color kRule{0.80f, 0.79f, 0.74f, 1};
  // The canvas sorting order of the dialogs: above the scene's canvases and its pop-ups.
  static constexpr int kSortingOrder = 1000;

  // The app's art, else the window controls and icons made for the screen's size class (kept in the
  // app's resources as "ConsentControlArt").
  static std::shared_ptr<const ArtCatalogue> Art(App& app);

  // A new screen root named `name` (canvas 1080 x 1920 reference, above everything) with a shade
  // that takes every tap beneath it.
  static Node* Root(App& app, const std::string& name);
  // A child anchored at one point of its parent, centred on `position`, of `size`.
  static Node* Box(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
  // The window body of `size` centred on the root, with a heading band showing `title`.
  static Node* Panel(Node& root, const ArtCatalogue* art, Vec2 size, const std::string& title);
  static Text* Label(Node& node, const std::string& text, float size, Color color,
                     Alignment alignment = Alignment::MiddleCenter);
  // The picture (or, without it, a block of `fallback`) over the node.
  static void Picture(Node& node, const ArtCatalogue* art, std::string_view name, Color fallback,
                      bool takesTaps = false);
  // A skinned button (skin 0 blue, 1 green, 2 orange) with a "Label" text child.
  static Button* TextButton(Node& parent, const ArtCatalogue* art, const std::string& name, const std::string& label,
                            int skin, Vec2 anchor, Vec2 position, Vec2 size);
  // A link: a "Label" text in the link colour, a thin underline, opening `url` when tapped.
  static Button* Link(Node& parent, const std::string& name, const std::string& label, const std::string& url,
                      Vec2 anchor, Vec2 position, Vec2 size, float fontSize = 42);
  // The close cross in the heading band's right end (node "Close").
  static Button* CloseCross(Node& panel, const ArtCatalogue* art);
  // A thin horizontal rule across the panel.
  static void Rule(Node& panel, float y, float inset);
  // About how tall `text` comes out at `fontSize` wrapped at `width` (for stacking sections).
  static float TextHeight(std::string_view text, float fontSize, float width);
};

}  // namespace platform
