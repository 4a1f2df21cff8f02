// The dump's base sections: where the run is (frame, time, scene, screen) and the node tree.
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/headless/Driver.h"

namespace platform {
namespace {

// Two decimals keep the dump readable and stable against float noise.
double Round2(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

void RegisterBaseDumpSections(Driver& driver) {
  driver.RegisterDumpSection("frame", [](App& app, nlohmann::ordered_json& out) { out = app.GetTime().FrameCount(); });
  driver.RegisterDumpSection("time",
                             [](App& app, nlohmann::ordered_json& out) { out = Round2(app.GetTime().TimeSeconds()); });
  driver.RegisterDumpSection("scene", [](App& app, nlohmann::ordered_json& out) { out = app.Scenes().ActiveScene(); });
  driver.RegisterDumpSection("screen", [](App& app, nlohmann::ordered_json& out) {
    const Screen& screen = app.GetScreen();
    out = {{"width", screen.Width()}, {"height", screen.Height()}, {"portrait", screen.IsPortrait()}};
  });
  // Every node in draw order: its path, name and activity; named nodes also give their screen
  // rectangle as [left, top, width, height] in screenshot pixels.
  Driver* d = &driver;
  driver.RegisterDumpSection("nodes", [d](App& app, nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::array();
    app.GetWorld().ForEachNode(
        [&](Node& node) {
          nlohmann::ordered_json entry = {
              {"path", node.Path()}, {"name", node.Name()}, {"active", node.ActiveInHierarchy()}};
          if (!node.Name().empty()) {
            Rect r = d->ToPixels(node.WorldRect());
            entry["rect"] = {Round2(r.x), Round2(r.y), Round2(r.width), Round2(r.height)};
          }
          out.push_back(std::move(entry));
        },
        true);
  });
}

}  // namespace platform
