/*
 * Adds two script commands that change the screen's safe area and cut-outs, and a dump section
 * that shows what the layout made of them. Both commands parse through one helper, which turns
 * screenshot coordinates into the screen's bottom-left ones; the dump turns the safe area back, so
 * scripts write and read it in the same form. A command answers with an empty string on success
 * and with the problem otherwise.
 */
#include "app/OrientationDriverExtensions.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/DeviceOrientationHandler.h"
#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "platform/ui/CanvasScaler.h"
#include "view/AdjustRectTransformForSafeArea.h"
#include "view/SolitaireStageViewHelperClass.h"
#include "widgets/RatioResolution.h"

namespace solitaire {
namespace {

// Four numbers as a rectangle in screen pixels (bottom-left origin) from screenshot pixels.
std::string ReadRect(platform::App& app, std::string_view arguments, const char* line, platform::Rect& out) {
  auto words = platform::Driver::Words(arguments);
  double v[4] = {};
  if (words.size() != 4) return std::string(line) + " takes X Y W H";
  // X and Y may be negative; width and height may be zero but not less. `out` is written only
  // after all four words pass, so a rejected line leaves the caller's rectangle as it was.
  for (std::size_t i = 0; i < 4; ++i)
    if (!platform::Driver::ParseNumber(words[i], v[i]) || (i >= 2 && v[i] < 0))
      return std::string(line) + ": '" + std::string(words[i]) + "' is not a size in pixels";
  float h = static_cast<float>(app.GetScreen().Height());
  // The lower edge is the height minus the distance from the top to the rectangle's bottom: on a
  // 1920 high screen, `0 80 1080 1800` gives y = 1920 - 1880 = 40.
  out = {float(v[0]), h - float(v[1] + v[3]), float(v[2]), float(v[3])};
  return {};
}

const char* ClassName(RatioResolution::RatioClass c) {
  switch (c) {
    case RatioResolution::RatioClass::Tablet: return "Tablet";
    case RatioResolution::RatioClass::Normal: return "Normal";
    case RatioResolution::RatioClass::Equal2: return "Equal2";
    default: return "Large2";
  }
}

const char* LockName(platform::Screen::Orientation o) {
  switch (o) {
    case platform::Screen::Orientation::Portrait: return "Portrait";
    case platform::Screen::Orientation::Landscape: return "Landscape";
    default: return "None";
  }
}

}  // namespace

void RegisterOrientationDriverExtensions(platform::Driver& driver) {
  driver.RegisterCommand("safe-area", [](platform::Driver& d, std::string_view arguments) -> std::string {
    platform::Rect area;
    if (std::string problem = ReadRect(d.GetApp(), arguments, "safe-area", area); !problem.empty()) return problem;
    d.GetApp().GetScreen().SetSafeArea(area);
    return {};
  });
  driver.RegisterCommand("cutout", [](platform::Driver& d, std::string_view arguments) -> std::string {
    platform::Screen& screen = d.GetApp().GetScreen();
    // Tested before ReadRect, which would reject a single word.
    if (platform::Driver::Words(arguments).size() == 1 && platform::Driver::Words(arguments)[0] == "none") {
      screen.SetCutouts({});
      return {};
    }
    platform::Rect area;
    if (std::string problem = ReadRect(d.GetApp(), arguments, "cutout", area); !problem.empty()) return problem;
    // Cut-outs add up: each line appends to the current list, and `none` is the way back to an
    // empty one.
    std::vector<platform::Rect> cutouts = screen.Cutouts();
    cutouts.push_back(area);
    screen.SetCutouts(std::move(cutouts));
    return {};
  });
  driver.RegisterDumpSection("orientation", [](platform::App& app, nlohmann::ordered_json& out) {
    auto* handler = app.Instances().Find<DeviceOrientationHandler>();
    if (!handler) return;
    const platform::Screen& screen = app.GetScreen();
    // This assignment replaces the whole object, so the keys below must be added after it.
    out = {{"setting", handler->EffectiveSetting()},
           {"lock", LockName(screen.Locked())},
           {"currentOrientation", handler->currentOrientation},
           {"isVertical", handler->isVertical},
           {"ratio", RatioResolution::Of(screen.Width(), screen.Height())},
           {"ratioClass", ClassName(RatioResolution::ClassOf(RatioResolution::Of(screen.Width(), screen.Height())))}};
    platform::Rect safe = screen.SafeArea();
    out["safeArea"] = {safe.x, float(screen.Height()) - safe.YMax(), safe.width, safe.height};
    auto* view = SolitaireStageViewHelperClass::instance();
    // Without the table's view the section ends here, with no `canvas` or `insets`.
    if (!view) return;
    platform::Node* canvas = view->GetNode().Parent();
    if (auto* scaler = canvas ? canvas->GetComponent<platform::CanvasScaler>() : nullptr)
      out["canvas"] = {{"reference", {scaler->ReferenceResolution().x, scaler->ReferenceResolution().y}},
                       {"match", scaler->MatchWidthOrHeight()}};
    if (auto* safeArea = view->GetNode().GetComponent<AdjustRectTransformForSafeArea>()) {
      const auto& in = safeArea->Applied();
      out["insets"] = {{"left", in.left}, {"bottom", in.bottom}, {"right", in.right}, {"top", in.top}};
    }
  });
}

}  // namespace solitaire
