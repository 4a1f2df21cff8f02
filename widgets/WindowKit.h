#pragma once
// Small builders shared by the windows and the HUD: pictures from the art catalogue (none when the
// app has no art), labelled boxes and the button template of dialogs and result windows.

#include <string>
#include <string_view>

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "platform/ui/Alignment.h"

namespace platform {
class App;
class Node;
class Text;
}  // namespace platform

namespace solitaire {

// The windows' palette: the text's ink, white, the panel's paper and the heading band's blue. A
// window's code says `using namespace WindowPalette;` and names them.
namespace WindowPalette {
inline constexpr platform::Color INK{0.12f, 0.14f, 0.18f, 1};
inline constexpr platform::Color WHITE{1, 1, 1, 1};
inline constexpr platform::Color PANEL{0.96f, 0.95f, 0.91f, 1};
inline constexpr platform::Color HEADER{0.16f, 0.36f, 0.62f, 1};
}  // namespace WindowPalette

class WindowKit {
 public:
  // The picture of that name, or null when the app has no image record or no such picture.
  static platform::SpriteRef Picture(platform::App& app, std::string_view name);
  // A child anchored at one point with a position and a size.
  static platform::Node* Box(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                             platform::Vec2 position, platform::Vec2 size);
  // A child stretched over its parent, inset by `inset` on every side.
  static platform::Node* Fill(platform::Node& parent, const std::string& name, float inset = 0);
  static platform::Text* Label(platform::Node& node, const std::string& text, float size, platform::Color color,
                               platform::Alignment alignment = platform::Alignment::MiddleCenter);
  // A picture (or, without art, a plain block of `fallback`) over the node; takes no input.
  static void Backdrop(platform::Node& node, std::string_view picture, platform::Color fallback);
  // The button template: a skinned button with a "Label" text (ResultButtonIniter on it).
  static platform::Node* MakeResultButton(platform::Node& parent);
  // Its height: 48 dp on a phone (2.625 pixels a dp at 1080 wide) even in a window scaled to 0.85.
  static constexpr float RESULT_BUTTON_HEIGHT = 150;
  // The fallback colours of the three button skins (0 blue, 1 green, 2 orange).
  static platform::Color SkinColor(int index);
};

}  // namespace solitaire
