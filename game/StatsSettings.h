#pragma once
// The statistics record: nine statistics (StatsType) of six values each, indexed by game type, kept
// under "StatsGame" in the game's store. One instance, placed in the scene; it loads the stored
// record when it wakes and writes the whole record on every update.
//
// A stored value that is missing or empty starts from reset statistics, stored at once. A value that
// is not a valid record gives reset statistics with one warning; in a valid record, a statistic whose
// array is damaged (not six whole numbers, a negative count, a win rate above 100) takes its initial
// values, with one warning for the record, and the other statistics are kept.

#include <array>
#include <string_view>

#include "game/StatsData.h"
#include "game/StatsType.h"
#include "platform/scene/Component.h"

namespace platform {
class KeyValueStore;
}

namespace solitaire {

class StatsSettings : public platform::Component {
 public:
  static constexpr int COUNT_GAME_TYPE = 6;
  static constexpr int NO_MOVES = 9999;  // the fewest-moves value of a type without a won game
  static constexpr std::string_view STORE_KEY = "StatsGame";
  // Where a damaged record is kept as it was found ("StatsGameDamaged-1", "-2", ...).
  static constexpr std::string_view DAMAGED_KEY = "StatsGameDamaged-";
  static constexpr const char* NOT_IN_HIERARCHY = "StatsSetting Not In Hierarchy ";
  using Values = std::array<int, COUNT_GAME_TYPE>;

  // Keeps its record in the game store of the app it runs in.
  StatsSettings() = default;
  // Keeps its record in the given store (which must outlive it).
  explicit StatsSettings(platform::KeyValueStore& statsStore) : store(&statsStore) {}

  // The record in the scene of the app running now / of the given app, found on first use.
  // std::logic_error "StatsSetting Not In Hierarchy " when the scene has none.
  static StatsSettings& Instance();
  static StatsSettings& Instance(platform::App& app);

  // Reads "StatsGame" (see the file comment). Runs when the object wakes.
  void Load();
  // Replaces (set types) or adds to (add types) the value at `position`, then saves. A position
  // outside 0-5 is logged as an error and changes nothing. Added values stop at the int limits.
  void UpdateStats(int position, StatsType statsType, int value);
  // Replaces a value without saving (a streak set to 0); it reaches the store with the next update or
  // save. A position outside 0-5 is logged as an error and changes nothing.
  void SetInMemory(int position, StatsType statsType, int value);
  // Every statistic to 0, then every `moves` value to 9999; then saves.
  void ResetAllStats();
  // Writes the stored form of the whole record (written through; not flushed by itself).
  void Save();

  const Values& Get(StatsType statsType) const { return *Arrays()[static_cast<int>(statsType)]; }
  int Get(StatsType statsType, int position) const { return Get(statsType)[static_cast<std::size_t>(position)]; }

  // The initial value of a statistic (9999 for moves, else 0).
  static int InitialValue(StatsType statsType) { return statsType == StatsType::moves ? NO_MOVES : 0; }

  Values moves{};                 // fewest moves of a won game
  Values topScore{};              // best score of a won game
  Values gamesPlayed{};           // games started
  Values gamesWon{};              // games won
  Values winRate{};               // win percentage 0-100
  Values shortestTime{};          // shortest winning time in seconds (0: none yet)
  Values currentWinningStreak{};  // wins in a row
  Values currentLosingStreak{};   // losses in a row
  Values maxWinningStreak{};      // longest run of wins
  StatsData statsData;            // the stored form last written or read

 protected:
  // Takes the scene's single place (a second record removes itself) and loads.
  void Awake() override;
  void OnDestroy() override;

 private:
  std::array<Values*, STATS_TYPE_COUNT> Arrays();
  std::array<const Values*, STATS_TYPE_COUNT> Arrays() const;
  platform::KeyValueStore& Store();
  static bool IsGameType(int position);
  void ResetInMemory();

  platform::KeyValueStore* store = nullptr;  // null: the app's game store, taken when first needed
};

}  // namespace solitaire
