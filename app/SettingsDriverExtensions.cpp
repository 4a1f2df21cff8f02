/*
 * Registers two dump sections that turn the settings window, its pickers and the statistics window
 * into JSON. Both search the world for their screen at each dump and return without touching the
 * output when it is not there. The screens are asked for what they show, not the stored settings,
 * so a dump tells what a player would see.
 */
#include "app/SettingsDriverExtensions.h"

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "platform/scene/Node.h"
#include "screens/PickerScreen.h"
#include "screens/SettingsScreen.h"
#include "screens/StatsScreen.h"

namespace solitaire {

void RegisterSettingsDriverExtensions(platform::Driver& driver) {
  driver.RegisterDumpSection("settingsScreen", [](platform::App& app, nlohmann::ordered_json& out) {
    // Inactive nodes are searched too, so a window that was built and then closed is still dumped,
    // with "open" false.
    auto* screen = app.GetWorld().FindComponent<SettingsScreen>(/*includeInactive=*/true);
    if (!screen) return;
    nlohmann::ordered_json switches = nlohmann::ordered_json::object();
    for (const auto& [name, on] : screen->SwitchStates()) switches[name] = on;
    // The screen's numbers index these names, so their order must follow the numbering
    // SettingsScreen uses: 0 is auto, 1 portrait, 2 landscape, and likewise for the scorings.
    const char* orientations[] = {"auto", "portrait", "landscape"};
    const char* scorings[] = {"standard", "vegas", "cumulative"};
    const auto thumbs = screen->Thumbnails();
    out = {{"open", screen->GetNode().ActiveInHierarchy()},
           {"switches", switches},
           {"orientation", orientations[screen->ShownOrientation() % 3]},
           {"draw", screen->ShownOneCard() ? 1 : 3},
           {"scoring", scorings[screen->ShownScoring() % 3]},
           {"pendingScoring", screen->PendingScoring() >= 0 ? nlohmann::ordered_json(scorings[screen->PendingScoring()])
                                                            : nlohmann::ordered_json()},
           {"prevScoringMode", screen->PrevScoringMode()},
           {"scoringPanelHeight", screen->ScoringPanelHeight()},
           {"resetCumulative", screen->ResetShown()},
           {"privacy", screen->PrivacyShown()},
           {"thumbnails", {{"background", thumbs[0]}, {"cardBack", thumbs[1]}, {"cardFace", thumbs[2]}}}};
    // This must follow the assignment above, which replaces the whole value and would drop the
    // key. Pickers are keyed by node name, so of two with the same name only the later would
    // remain.
    nlohmann::ordered_json pickers = nlohmann::ordered_json::object();
    for (PickerScreen* picker : app.GetWorld().FindComponents<PickerScreen>(/*includeInactive=*/true))
      pickers[picker->GetNode().Name()] = {
          {"items", picker->Count()}, {"marked", picker->MarkedItem()}, {"selected", picker->Selected()}};
    out["pickers"] = pickers;
  });
  driver.RegisterDumpSection("stats", [](platform::App& app, nlohmann::ordered_json& out) {
    auto* stats = app.GetWorld().FindComponent<StatsScreen>(/*includeInactive=*/true);
    if (!stats) return;
    nlohmann::ordered_json groups = nlohmann::ordered_json::array();
    // The groups keep the screen's order and are told apart by position alone, as no group name is
    // written.
    for (const auto& group : stats->Shown()) {
      nlohmann::ordered_json g = nlohmann::ordered_json::object();
      for (const auto& [name, text] : group) g[name] = text;
      groups.push_back(g);
    }
    out = {{"open", stats->GetNode().ActiveInHierarchy()},
           {"groups", groups},
           {"crowns", stats->Crowns()},
           {"trophies", stats->Tropy()}};
  });
}

}  // namespace solitaire
