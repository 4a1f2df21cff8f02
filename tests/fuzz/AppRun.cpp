/*
 * Plays driver command lines against a headless session and turns a broken table rule into a
 * Require failure. RunAppLines fills the store if asked, opens the session on the same folder,
 * executes the lines, lets the loop run on and hands the final dump to CheckTableDump. That check
 * needs nothing but the JSON, so it also works on a dump obtained elsewhere. The captured log is
 * searched last, once the session is gone.
 */
#include "tests/fuzz/AppRun.h"

#include <cstdlib>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/HeadlessSession.h"
#include "platform/core/Log.h"
#include "platform/headless/Driver.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzFolder.h"

namespace solitaire::fuzz {
namespace {

// A small portrait screen: every layout path is the same as on a phone, and the art is cheap to make.
constexpr int kWidth = 360;
constexpr int kHeight = 640;
// With a fixed seed the outcome depends on the input, so a failing input can be run again.
constexpr std::uint64_t kSeed = 11;
constexpr double kSettleTime = 3.0;

// Returns the distinct ids and puts the number of cards, duplicates included, in count. Callers
// need both: 53 cards with one repeated still give 52 distinct ids, and 52 cards with one repeated
// give only 51.
std::set<int> CardsOf(const nlohmann::ordered_json& piles, const std::string& what, std::size_t& count) {
  std::set<int> ids;
  count = 0;
  for (const auto& [holder, cards] : piles.items()) {
    for (const auto& card : cards) {
      ++count;
      const int id = card.at(0).get<int>();
      Require(id >= 1 && id <= 52, what + " holds card id " + std::to_string(id));
      ids.insert(id);
    }
  }
  return ids;
}

}  // namespace

void CheckTableDump(const nlohmann::ordered_json& state) {
  if (!state.contains("engine") || !state["engine"].is_object() || !state["engine"].contains("piles")) return;
  const auto& engine = state["engine"]["piles"];
  std::size_t count = 0;
  // The && matters: CardsOf has to set count before it is compared.
  Require(CardsOf(engine, "the engine", count).size() == 52 && count == 52,
          "the engine does not hold 52 distinct cards");
  if (!state.contains("view") || !state["view"].is_object() || !state["view"].contains("piles")) return;
  const auto& view = state["view"]["piles"];
  Require(CardsOf(view, "the view", count).size() == 52 && count == 52, "the view does not hold 52 distinct cards");
  // A missing flag counts as busy, so the pile comparison is skipped unless the view clearly
  // reports that it is at rest.
  const bool settled = !state["view"].value("busy", true) && !state["view"].value("animating", true);
  // Covers the four foundations, -101 to -104, and the seven tableau piles, -105 to -111. The
  // deck, -100, is not compared.
  for (int holder = -101; holder >= -111; --holder) {
    const std::string key = std::to_string(holder);
    if (!engine.contains(key) || !view.contains(key)) continue;
    if (settled) Require(engine[key] == view[key], "the engine and the view disagree on pile " + key);
  }
}

AppRunResult RunAppLines(const std::string& purpose, const std::function<void(platform::KeyValueStore&)>& prepare,
                         const std::vector<std::string>& lines) {
  // Runs once per process and before any session exists. The final 0 keeps a driver already set in
  // the environment.
  static const bool drivers = (setenv("SDL_VIDEODRIVER", "dummy", 0), setenv("SDL_AUDIODRIVER", "dummy", 0), true);
  (void)drivers;
  const std::filesystem::path folder = FreshFuzzFolder(purpose);
  if (prepare) {
    platform::KeyValueStore store(folder / std::string(platform::KeyValueStore::kFileName));
    prepare(store);
    store.Save();
  }
  // Created before the session and read after its end, so errors logged during start and shutdown
  // count too.
  platform::LogCapture log;
  AppRunResult result;
  {
    SessionOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.dataDir = folder;
    options.seed = kSeed;
    options.writeLogFile = false;
    std::ostringstream out, err;
    HeadlessSession session(options, out, err);
    platform::Driver& driver = session.GetDriver();
    for (const std::string& line : lines) {
      ++result.linesRun;
      const platform::Driver::Outcome outcome = driver.Execute(line);
      if (outcome == platform::Driver::Outcome::Failed) result.refused = true;
      // Quitting ends the run just as a refused line does, but leaves refused false.
      if (outcome != platform::Driver::Outcome::Continue) break;
    }
    // Time for the last moves and animations to end, so the table can be compared settled.
    session.Loop().RunFor(kSettleTime);
    const nlohmann::ordered_json state = driver.Dump();
    result.dump = state.dump();
    CheckTableDump(state);
  }
  for (const auto& line : log.Lines())
    Require(line.level != platform::LogLevel::Error, "the app logged an error: " + line.text);
  return result;
}

}  // namespace solitaire::fuzz
