/*
 * Adds three JSON sections to the headless driver's dump, for the advertising, rating and
 * analytics managers. The dump functions keep no state of their own: each looks its manager up
 * among the app's instances when a dump is made, so registering may come before the managers
 * exist. Each writes the key "manager" and stops there when none is found, so a reader should
 * allow for the later keys being absent. The JSON type keeps insertion order, so the keys come out
 * in the order they are assigned.
 */
#include "app/ServicesDriverExtensions.h"

#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/headless/Driver.h"
#include "platform/scene/Node.h"
#include "platform/storage/FrameworkStore.h"
#include "services/AdvertisementManager.h"
#include "services/AnalyticsManager.h"
#include "services/DevelopmentOnly.h"
#include "services/FrameworkPrefs.h"
#include "services/LocalTestAdManager.h"
#include "services/RateManager.h"

namespace solitaire {
namespace {

// FirstServed leaves the switch and shares the final return, which gives a value outside the
// enumerators the same name. With no default case, a compiler can warn when an enumerator is added
// and not handled here.
const char* MediationName(MediationType type) {
  switch (type) {
    case MediationType::Sequential: return "Sequential";
    case MediationType::Random: return "Random";
    case MediationType::FirstServed: break;
  }
  return "FirstServed";
}

void DumpAds(platform::App& app, nlohmann::ordered_json& out) {
  out = nlohmann::ordered_json::object();
  out["appPaused"] = app.Paused();
  out["timeScale"] = app.GetTime().TimeScale();
  // The pause state and time scale belong to the app, so they are written even without an
  // advertising manager.
  AdvertisementManager* manager = app.Instances().Find<AdvertisementManager>();
  out["manager"] = manager != nullptr;
  if (!manager) return;
  nlohmann::ordered_json adapters = nlohmann::ordered_json::array();
  for (IAdManager* adapter : manager->AdManagers())
    adapters.push_back({{"name", adapter->Name()}, {"order", adapter->Order()}});
  out["adManagers"] = std::move(adapters);
  // A default-built JSON value is null, so a missing fallback is written as null and the key
  // stays.
  out["fallbackManager"] =
      manager->fallbackManager ? nlohmann::ordered_json(manager->fallbackManager->Name()) : nlohmann::ordered_json();
  out["mediationType"] = MediationName(manager->mediationType);
  out["OSTRA_levels"] = FrameworkPrefs::Of(app).GetInt(AdvertisementManager::LEVELS_KEY, 0);
  // Before the first ad there is no time to subtract, and null keeps that apart from 0 seconds.
  // Otherwise the microsecond difference is divided as a double: 12,500,000 less 10,000,000 gives
  // 2.5.
  if (manager->TimeLastShowAd) {
    out["secondsSinceLastAd"] = double(app.GetTime().UnscaledTimeUs() - *manager->TimeLastShowAd) / 1e6;
  } else {
    out["secondsSinceLastAd"] = nullptr;
  }
  out["LastAdType"] = AdTypeName(manager->LastAdType);
  out["showOutstanding"] = manager->ShowOutstanding();
  out["musicPaused"] = manager->MusicPausedByAd();
  out["gamePaused"] = manager->GamePausedByAd();
  out["bannerShown"] = manager->BannerShown();
  out["bannerHeight"] = AdvertisementManager::GetBannerHeightInPixels();
  nlohmann::ordered_json delivered = nlohmann::ordered_json::array();
  for (const std::string& line : manager->Delivered()) delivered.push_back(line);
  out["delivered"] = std::move(delivered);
  // The key "localTest" is present only when the component sits on the manager's own node.
  if (auto* local = manager->GetNode().GetComponent<LocalTestAdManager>()) {
    out["localTest"] = {
        {"overlay", local->OverlayKind()}, {"zone", local->OverlayZone()}, {"banner", local->BannerVisible()}};
  }
}

void DumpRate(platform::App& app, nlohmann::ordered_json& out) {
  out = nlohmann::ordered_json::object();
  RateManager* manager = app.Instances().Find<RateManager>();
  // An inactive manager is reported as false, yet the keys below are still filled in; only a
  // missing one ends the dump here.
  out["manager"] = manager != nullptr && manager->GetNode().ActiveInHierarchy();
  if (!manager) return;
  platform::FrameworkStore& store = FrameworkPrefs::Of(app);
  out["developmentBuild"] = DevelopmentOnly::IsDevelopmentBuild();
  out["url"] = manager->StoreUrl();
  out["numAppLaunch"] = manager->numAppLaunch;
  out["gameTime"] = manager->gameTime;
  out["session"] = manager->SessionSeconds();
  out["showTime"] = manager->showTime;
  out["rated"] = store.GetInt(RateManager::RATED_KEY, 0) > 0;
  out["storedGameTime"] = store.GetFloat(RateManager::GAME_TIME_KEY, 0);
  out["pending"] = manager->PromptPending();
  out["dialog"] = manager->DialogOpen();
  out["lastAnswer"] = manager->LastAnswer();
}

void DumpAnalytics(platform::App& app, nlohmann::ordered_json& out) {
  out = nlohmann::ordered_json::object();
  AnalyticsManager* manager = app.Instances().Find<AnalyticsManager>();
  out["manager"] = manager != nullptr;
  if (!manager) return;
  out["consentAllows"] = manager->ConsentAllows();
  nlohmann::ordered_json controllers = nlohmann::ordered_json::array();
  for (IAnalyticsController* c : manager->Controllers()) controllers.push_back(c->Name());
  out["controllers"] = std::move(controllers);
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  for (const std::string& e : manager->LastEvents()) events.push_back(e);
  out["lastEvents"] = std::move(events);
  // Without a local file controller "file" is null and "fileStopped" is left out.
  if (const LocalFileAnalyticsController* local = manager->LocalFile()) {
    out["file"] = local->File().string();
    out["fileStopped"] = local->Stopped();
  } else {
    out["file"] = nullptr;
  }
}

}  // namespace

void RegisterServicesDriverExtensions(platform::Driver& driver) {
  driver.RegisterDumpSection("ads", DumpAds);
  driver.RegisterDumpSection("rate", DumpRate);
  driver.RegisterDumpSection("analytics", DumpAnalytics);
}

}  // namespace solitaire
