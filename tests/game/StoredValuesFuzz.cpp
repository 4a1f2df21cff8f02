// Fuzz target: any text stored under "Setting", "StatsGame" or a saved-game key loads without a crash,
// and what it loads is always usable: one scoring mode, indexes inside the authored lists, statistics
// without negative counts, saved games without impossible cards.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/GameStore.h"
#include "game/PlayerPrefAPI.h"
#include "game/SavedGameReader.h"
#include "game/StatsSettings.h"
#include "hud/GameSettings.h"
#include "platform/app/App.h"
#include "platform/art/ArtGenerator.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace solitaire;
  static platform::LogCapture quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  platform::KeyValueStore store;
  store.SetString("Setting", text);
  GameSettings settings = GameSettings::Authored();
  PlayerPrefAPI(store, settings).Get();
  Require(int(settings.isStandardSet) + int(settings.isVegasSet) + int(settings.isCumulativeVegasSet) == 1);
  Require(settings.visualCardFacesSet >= 0 && settings.visualCardFacesSet < platform::ArtGenerator::kFaceSetCount);
  Require(settings.visualCardBacksSet >= 0 && settings.visualCardBacksSet < platform::ArtGenerator::kBackCount);
  Require(settings.visualPlayBackgroundSet >= 0 &&
          settings.visualPlayBackgroundSet < platform::ArtGenerator::kBackgroundCount);
  Require(int(settings.orientationType) >= 0 && int(settings.orientationType) <= 2);
  Require(settings.countDeckTurn >= 0);

  // One app for the whole run: the record is loaded again for every input.
  static platform::App app;
  static StatsSettings* stats = app.GetWorld().CreateNode("Stats")->AddComponent<StatsSettings>();
  GameStore::Of(app).SetString("StatsGame", text);
  stats->Load();
  for (int t = 0; t < STATS_TYPE_COUNT; ++t)
    for (int value : stats->Get(static_cast<StatsType>(t))) Require(value >= 0);

  if (auto layout = SavedGameReader::ReadLayout(text)) Require(SavedGameReader::CheckLayout(*layout).empty());
  Require(SavedGameReader::CheckClickLog(SavedGameReader::ReadClickLog(text)).empty());
  StatusInMatch status = SavedGameReader::ReadStatus(text);
  Require(status.timer >= 0 && status.move >= 0);
  return 0;
}
