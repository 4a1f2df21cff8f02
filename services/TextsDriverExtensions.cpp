/*
 * Gives the headless driver two commands that act on the player's texts and three dump sections
 * that report their state. The registration function at the end ties each name to its handler.
 * Handlers look up their manager in the app's instances on each call, so registration does not
 * need the managers to exist yet. Commands check their arguments before acting and return a
 * message when they refuse.
 */
#include "services/TextsDriverExtensions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "platform/scene/LanguageChoice.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "services/LocalizationManager.h"
#include "services/NotificationsManager.h"
#include "services/OstraToast.h"

namespace solitaire {

namespace {

void DumpLocalization(platform::App& app, nlohmann::ordered_json& out) {
  auto* manager = app.Instances().Find<LocalizationManager>();
  // Without a manager the section's value is left as the driver passed it in.
  if (!manager) return;
  out = {{"chosen", manager->ChosenLanguage()},
         {"loaded", manager->LoadedLanguage()},
         {"languages", manager->Languages()},
         {"ready", manager->IsReady()},
         {"entries", manager->Count()}};
  // Every text on screen as it shows, in draw order.
  nlohmann::ordered_json shown = nlohmann::ordered_json::array();
  app.GetWorld().ForEachNode([&](platform::Node& n) {
    // Disabled and empty texts are skipped, so the list holds only texts with something to show.
    if (auto* text = n.GetComponent<platform::Text>(); text && text->Enabled() && !text->GetText().empty())
      shown.push_back(text->GetText());
  });
  out["shown"] = std::move(shown);
}

void DumpToast(platform::App& app, nlohmann::ordered_json& out) {
  auto* host = app.Instances().Find<OstraToast>();
  // Written before the null check, so a dump tells a missing host (host false) from one with an
  // empty queue.
  out = {{"host", host != nullptr}};
  if (!host) return;
  nlohmann::ordered_json queue = nlohmann::ordered_json::array();
  for (const auto& p : host->Queue()) queue.push_back({{"msg", p.msg}, {"time", p.time}});
  out["showing"] = host->IsShowing();
  out["show"] = host->AnimatorShow();
  out["text"] = host->Shown();
  out["queue"] = std::move(queue);
}

void DumpNotifications(platform::App& app, nlohmann::ordered_json& out) {
  auto* manager = app.Instances().Find<NotificationsManager>();
  if (!manager || !manager->Channel()) return;
  nlohmann::ordered_json scheduled = nlohmann::ordered_json::array();
  // Each scheduled id must also have an entry in Delays(), because at() does not supply a default.
  for (const auto& [id, platformId] : manager->ScheduledIDs())
    scheduled.push_back({{"id", id}, {"platformId", platformId}, {"seconds", manager->Delays().at(id)}});
  out = {{"channel", manager->Channel()->Name()}, {"scheduled", std::move(scheduled)}};
  // Only the recording channel can list its pending messages; with another channel the dump has no
  // "pending" entry.
  if (auto* recording = dynamic_cast<RecordingNotificationChannel*>(manager->Channel())) {
    nlohmann::ordered_json pending = nlohmann::ordered_json::array();
    for (const auto& e : recording->Pending())
      pending.push_back({{"id", e.id}, {"title", e.title}, {"body", e.body}, {"fireAt", e.fireAt}});
    out["pending"] = std::move(pending);
  }
}

std::string ShowToast(platform::Driver&, std::string_view arguments) {
  // toast SECONDS TEXT
  const std::string line(arguments);
  const std::size_t blank = line.find(' ');
  char* end = nullptr;
  const double seconds = std::strtod(line.c_str(), &end);
  // The number must end exactly at the first blank: "2.5 Hello there" gives 2.5 and "Hello there",
  // while "2x Hello" stops at the x and is refused. The negated range test also refuses NaN, for
  // which every comparison is false.
  if (blank == std::string::npos || end != line.c_str() + blank || !(seconds >= 0 && seconds <= 600))
    return "expected toast SECONDS TEXT";
  OstraToast::ShowMessage(line.substr(blank + 1), float(seconds));
  return "";
}

// As the settings window's language picker does: through the player's language choice.
std::string ChooseLanguage(platform::Driver& driver, std::string_view arguments) {
  auto* choice = driver.GetApp().Instances().Find<platform::LanguageChoice>();
  if (!choice) return "no localization manager is running";
  const std::string code(arguments);
  if (code.empty() || code.find(' ') != std::string::npos) return "expected language CODE";
  const auto languages = choice->OfferedLanguages();
  // AUTO is accepted separately, so it need not be among the offered languages.
  if (code != LocalizationManager::AUTO && std::find(languages.begin(), languages.end(), code) == languages.end())
    return "unknown language '" + code.substr(0, 20) + "'";
  choice->ChooseLanguage(code);
  return "";
}

}  // namespace

void RegisterTextsDriverExtensions(platform::Driver& driver) {
  driver.RegisterCommand("language", ChooseLanguage);
  driver.RegisterCommand("toast", ShowToast);
  driver.RegisterDumpSection("localization", DumpLocalization);
  driver.RegisterDumpSection("toast", DumpToast);
  driver.RegisterDumpSection("notifications", DumpNotifications);
}

}  // namespace solitaire
