#pragma once
// The start-up scene "Logo": a kept root "StartUp" holding the LogoSceneManager and the consent
// manager (the managers group is made under it after consent), and the logo canvas (background and
// logo pictures), which goes with the scene. RegisterResources adds what the authored record names:
// the framework settings record from data/NimboSettings.json, the logo pictures and sound, and the
// managers group template "FrameworkManagers" (the main-thread Dispatcher and the never-sleep helper;
// later framework managers join it).

#include "platform/core/Geometry.h"

namespace platform {
class App;
}

namespace solitaire {

class LogoScene {
 public:
  static constexpr const char* kSceneName = "Logo";
  static constexpr const char* ROOT_NODE = "StartUp";
  static constexpr const char* MANAGERS_TEMPLATE = "FrameworkManagers";
  static constexpr const char* CANVAS_NODE = "LogoCanvas";
  // The table's colour, shown instead of the logo where the logo is not to be seen.
  static constexpr platform::Color TABLE_COLOUR{0.05f, 0.35f, 0.15f, 1};

  // Registers the record (when its file exists), the pictures, the sound and the managers template.
  static void RegisterResources(platform::App& app);
  static void Build(platform::App& app);
  // The logo canvas is kept from the launch until the table is laid out, drawn over the scenes
  // being built so no half-made frame shows: true when it is still there. RaiseKeptCanvas draws it
  // above everything made so far; DropKeptCanvas removes it (at the end of this frame).
  static bool HasKeptCanvas(platform::App& app);
  static void RaiseKeptCanvas(platform::App& app);
  static void DropKeptCanvas(platform::App& app);
};

}  // namespace solitaire
