#pragma once
// The settings record and the saved-game keys in the game's key-value store.
//   "Setting"        JSON of PrefMainData: the stored fields of GameSettings, rewritten whole by Set
//   "ClickCard"      JSON of the click log (one DataCardResumeGroup)
//   "DataInMatch"    JSON of the saved table layout (groups in the private_ad wrapper), or ""
//   "StatusInMatch"  JSON of StatusInMatch
// Every write is flushed to storage (the saved-game keys too, so not even a power cut loses a move):
// at the end of the frame when written during one, else at once (see StoreFlush).
// Reading never breaks the game: a value that is not a valid record gives the defaults with one
// warning, and absurd numbers in a valid record fall back field by field, with one warning.

#include <optional>
#include <string>
#include <string_view>

#include "game/PrefMainData.h"
#include "game/RecordPref.h"

namespace platform {
class KeyValueStore;
}

namespace solitaire {

struct GameSettings;

class PlayerPrefAPI {
 public:
  static constexpr std::string_view SETTING_KEY = "Setting";
  static constexpr std::string_view CLICK_CARD_KEY = "ClickCard";
  static constexpr std::string_view DATA_IN_MATCH_KEY = "DataInMatch";
  static constexpr std::string_view STATUS_IN_MATCH_KEY = "StatusInMatch";
  // Above this a carried Vegas score counts as damaged (no run of games comes near it).
  static constexpr int MAX_CARRIED_SCORE = 1'000'000'000;

  // Both must outlive the object; it is cheap to make wherever it is needed.
  PlayerPrefAPI(platform::KeyValueStore& gameStore, GameSettings& gameSettings)
      : store(gameStore), settings(gameSettings) {}
  // The store and the settings of the app running now (std::logic_error without an app, "Asset
  // can't found" without the settings resource).
  static PlayerPrefAPI Current();

  // Writes the stored fields of the settings as a whole record under "Setting"; flushed (StoreFlush).
  void Set();
  // Reads "Setting" into the settings: the defaults when it is missing or not a valid record; an
  // orientationType other than 0, 1, 2 leaves the current one; the deal record becomes data1, data2.
  void Get();
  // The record in `raw`, or none when it is not a valid record (not JSON, not an object, no
  // "settings" object, a member of the wrong type); `problem` then says why.
  static std::optional<PrefMainData> ParseSetting(std::string_view raw, std::string* problem = nullptr);
  // The same, with the members missing from `raw` taken from `missing`.
  static std::optional<PrefMainData> ParseSetting(std::string_view raw, const RecordPref& missing,
                                                  std::string* problem = nullptr);
  // The first-start values of the stored fields (orientationType, isAutoCompleteSet and
  // countDeckTurn keep theirs). Writes nothing.
  void ApplyDefaultGameSettings();
  // The stored fields of a settings record, as Set writes them.
  static RecordPref ToRecord(const GameSettings& settings);

  // The saved-game keys: each write is flushed (StoreFlush); a missing key reads as "".
  void SaveDataUserClickCard(std::string_view data);
  void SaveDataInMatch(std::string_view data);
  void SaveStatusInMatch(std::string_view data);
  std::string LoadDataUserClickCard() const;
  std::string LoadDataInMatch() const;
  std::string LoadStatusInMatch() const;

 private:
  // Copies a parsed record into the settings, keeping the current value of every damaged field;
  // returns the damaged fields, for the log ("" when none).
  std::string CopyChecked(const RecordPref& stored);
  void WriteFlushed(std::string_view key, std::string_view value);

  platform::KeyValueStore& store;
  GameSettings& settings;
};

}  // namespace solitaire
