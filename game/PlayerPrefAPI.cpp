/*
 * Moves the player's settings between GameSettings and one JSON record in the key-value store, and
 * passes the saved-game texts through under their own keys. Saving copies the settings into a
 * RecordPref, writes it as JSON and has it flushed. Loading a stored record parses it into a
 * RecordPref first and only then changes the live settings, field by field, with range checks. The
 * object holds just references, so instances made from the same store and settings share all their
 * state.
 */
#include "game/PlayerPrefAPI.h"

#include <algorithm>
#include <cstdlib>

#include "art/ArtGenerator.h"
#include "game/GameStore.h"
#include "game/StoreFlush.h"
#include "platform/core/Log.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"

namespace solitaire {
namespace {

bool InRange(int value, int count) { return value >= 0 && value < count; }

// Builds one list such as "a=7, b=-1", so that several damaged fields give a single warning. Get
// takes an empty list to mean that nothing was damaged.
void Note(std::string& damaged, std::string_view field, int value) {
  if (!damaged.empty()) damaged += ", ";
  damaged += std::string(field) + "=" + std::to_string(value);
}

}  // namespace

PlayerPrefAPI PlayerPrefAPI::Current() { return PlayerPrefAPI(GameStore::Current(), GameSettings::Instance()); }

RecordPref PlayerPrefAPI::ToRecord(const GameSettings& s) {
  RecordPref r;
  r.isSoundSet = s.isSoundSet;
  r.isStandardSet = s.isStandardSet;
  r.isVegasSet = s.isVegasSet;
  // The record's member name is also the JSON key, spelled differently from the GameSettings
  // field. Under another key a value already stored would not be found, and the flag would take
  // its default.
  r.isComulativeVegasSet = s.isCumulativeVegasSet;
  r.isOneCardSet = s.isOneCardSet;
  r.isAutoTapMoveSet = s.isAutoTapMoveSet;
  r.isAutoHintSet = s.isAutoHintSet;
  r.isHandSet = s.isHandSet;
  r.isScoreSet = s.isScoreSet;
  r.isMoveTimeSet = s.isMoveTimeSet;
  r.isEffectSet = s.isEffectSet;
  r.isAutoCompleteSet = s.isAutoCompleteSet;
  r.isCongratsScreenSet = s.isCongratsScreenSet;
  r.isWinnabilitySet = s.isWinnabilitySet;
  r.visualPlayBackgroundSet = s.visualPlayBackgroundSet;
  r.visualCardBacksSet = s.visualCardBacksSet;
  r.visualCardFacesSet = s.visualCardFacesSet;
  r.orientationType = static_cast<int>(s.orientationType);
  r.data1 = s.calendarData[0];
  r.data2 = s.calendarData[1];
  r.scoreComulativeVegasOne = s.scoreComulativeVegasOne;
  r.scoreComulativeVegasThree = s.scoreComulativeVegasThree;
  r.countDeckTurn = s.countDeckTurn;
  r.danceCurrentCounter = s.danceCurrentCounter;
  return r;
}

void PlayerPrefAPI::Set() { WriteFlushed(SETTING_KEY, platform::ToJson(PrefMainData{ToRecord(settings)})); }

// Missing members take the initial values of RecordPref, which match those set by
// ApplyDefaultGameSettings; keep the two in step.
std::optional<PrefMainData> PlayerPrefAPI::ParseSetting(std::string_view raw, std::string* problem) {
  return ParseSetting(raw, RecordPref{}, problem);
}

std::optional<PrefMainData> PlayerPrefAPI::ParseSetting(std::string_view raw, const RecordPref& missing,
                                                        std::string* problem) {
  // Parsing starts from a copy of the fallback record, so a member absent from the text keeps the
  // value already there.
  PrefMainData data{missing};
  // Without this flag, valid JSON that has no "settings" object would pass as a record made only
  // of fallback values.
  bool hasSettings = false;
  platform::JsonReadResult result = platform::ReadJsonRecord(raw, [&](platform::JsonReader& reader) {
    if (!reader.EnterObject("settings")) return;
    hasSettings = true;
    data.settings.Fields(reader);
    reader.Leave();
  });
  if (!result.Ok()) {
    if (problem) *problem = result.error.empty() ? "not a settings record" : result.error;
    return std::nullopt;
  }
  if (!hasSettings) {
    if (problem) *problem = "no \"settings\" object";
    return std::nullopt;
  }
  return data;
}

void PlayerPrefAPI::ApplyDefaultGameSettings() {
  settings.isSoundSet = true;
  settings.isStandardSet = true;
  settings.isVegasSet = false;
  settings.isCumulativeVegasSet = false;
  settings.isOneCardSet = false;
  settings.isAutoTapMoveSet = true;
  settings.isAutoHintSet = true;
  settings.isHandSet = false;
  settings.isScoreSet = true;
  settings.isMoveTimeSet = true;
  settings.isEffectSet = true;
  settings.isCongratsScreenSet = true;
  settings.isWinnabilitySet = true;
  settings.visualPlayBackgroundSet = 0;
  settings.visualCardBacksSet = 0;
  settings.visualCardFacesSet = 1;
  settings.calendarData = {"", ""};
  settings.scoreComulativeVegasOne = 0;
  settings.scoreComulativeVegasThree = 0;
  settings.danceCurrentCounter = 0;
}

void PlayerPrefAPI::Get() {
  if (!store.HasKey(SETTING_KEY)) {
    ApplyDefaultGameSettings();
    return;
  }
  // A member missing from the stored record (written by an older version) keeps its default.
  GameSettings defaults = settings;
  // The defaults go into a copy, through a temporary object bound to it, so the live settings stay
  // untouched during parsing. The copy began as the current settings, so a missing
  // orientationType, isAutoCompleteSet or countDeckTurn falls back to its current value.
  PlayerPrefAPI(store, defaults).ApplyDefaultGameSettings();
  std::string problem;
  std::optional<PrefMainData> data = ParseSetting(store.GetString(SETTING_KEY), ToRecord(defaults), &problem);
  if (!data) {
    platform::Log::Warning("Setting: stored value is not a settings record (" + problem + "); using the defaults");
    ApplyDefaultGameSettings();
    return;
  }
  std::string damaged = CopyChecked(data->settings);
  if (!damaged.empty())
    platform::Log::Warning("Setting: damaged values replaced (" + damaged +
                           "): indexes by the nearest valid one, the rest by its default");
}

std::string PlayerPrefAPI::CopyChecked(const RecordPref& r) {
  // Start from the defaults so that every field found damaged below keeps its first-start value.
  ApplyDefaultGameSettings();
  std::string damaged;
  settings.isSoundSet = r.isSoundSet;
  // The three flags are one choice, accepted or refused together. Standard and Vegas both true add
  // up to 2, and no flag set gives 0; either way the default, standard, stays and the sum is
  // noted.
  if (int(r.isStandardSet) + int(r.isVegasSet) + int(r.isComulativeVegasSet) == 1) {
    settings.isStandardSet = r.isStandardSet;
    settings.isVegasSet = r.isVegasSet;
    settings.isCumulativeVegasSet = r.isComulativeVegasSet;
  } else {
    Note(damaged, "scoring modes set", int(r.isStandardSet) + int(r.isVegasSet) + int(r.isComulativeVegasSet));
  }
  settings.isOneCardSet = r.isOneCardSet;
  settings.isAutoTapMoveSet = r.isAutoTapMoveSet;
  settings.isAutoHintSet = r.isAutoHintSet;
  settings.isHandSet = r.isHandSet;
  settings.isScoreSet = r.isScoreSet;
  settings.isMoveTimeSet = r.isMoveTimeSet;
  settings.isEffectSet = r.isEffectSet;
  settings.isAutoCompleteSet = r.isAutoCompleteSet;
  settings.isCongratsScreenSet = r.isCongratsScreenSet;
  settings.isWinnabilitySet = r.isWinnabilitySet;

  // Indexes into the appearance record must name an authored entry, and the orientation one of its
  // three values: a value out of range is taken as the nearest valid one.
  auto nearest = [&damaged](const char* name, int value, int count) {
    if (InRange(value, count)) return value;
    Note(damaged, name, value);
    // Clamp needs a count of at least 1. For the orientation, with count 3, a stored 7 becomes 2
    // and -1 becomes 0, both noted.
    return std::clamp(value, 0, count - 1);
  };
  settings.visualPlayBackgroundSet =
      nearest("visualPlayBackgroundSet", r.visualPlayBackgroundSet, solitaire::ArtGenerator::kBackgroundCount);
  settings.visualCardBacksSet =
      nearest("visualCardBacksSet", r.visualCardBacksSet, solitaire::ArtGenerator::kBackCount);
  settings.visualCardFacesSet =
      nearest("visualCardFacesSet", r.visualCardFacesSet, solitaire::ArtGenerator::kFaceSetCount);
  settings.orientationType = static_cast<OrientationType>(nearest("orientationType", r.orientationType, 3));

  settings.calendarData = {r.data1, r.data2};

  // Widened before abs because the lowest int, -2147483648, has no positive counterpart in int. As
  // long long it gives 2147483648, above the limit, so the score keeps its default 0. Negative
  // scores within the limit are valid, since Vegas scoring may go below 0.
  if (std::abs(static_cast<long long>(r.scoreComulativeVegasOne)) <= MAX_CARRIED_SCORE)
    settings.scoreComulativeVegasOne = r.scoreComulativeVegasOne;
  else
    Note(damaged, "scoreComulativeVegasOne", r.scoreComulativeVegasOne);
  if (std::abs(static_cast<long long>(r.scoreComulativeVegasThree)) <= MAX_CARRIED_SCORE)
    settings.scoreComulativeVegasThree = r.scoreComulativeVegasThree;
  else
    Note(damaged, "scoreComulativeVegasThree", r.scoreComulativeVegasThree);

  if (r.countDeckTurn >= 0)
    settings.countDeckTurn = r.countDeckTurn;
  else
    Note(damaged, "countDeckTurn", r.countDeckTurn);  // the current count stays
  // The upper bound comes from the settings, not the record: with a total of 4, a stored 4 is
  // refused and the counter keeps the default 0.
  if (InRange(r.danceCurrentCounter, settings.danceTotalCounter))
    settings.danceCurrentCounter = r.danceCurrentCounter;
  else
    Note(damaged, "danceCurrentCounter", r.danceCurrentCounter);
  return damaged;
}

// Set and the three saved-game writers all go through here. The value is stored first, so that the
// flush covers it.
void PlayerPrefAPI::WriteFlushed(std::string_view key, std::string_view value) {
  store.SetString(key, value);
  StoreFlush::AfterWrite(store);
}

// These three store the text as given; the checks on its contents are in SavedGameReader.
void PlayerPrefAPI::SaveDataUserClickCard(std::string_view data) { WriteFlushed(CLICK_CARD_KEY, data); }
void PlayerPrefAPI::SaveDataInMatch(std::string_view data) { WriteFlushed(DATA_IN_MATCH_KEY, data); }
void PlayerPrefAPI::SaveStatusInMatch(std::string_view data) { WriteFlushed(STATUS_IN_MATCH_KEY, data); }
std::string PlayerPrefAPI::LoadDataUserClickCard() const { return store.GetString(CLICK_CARD_KEY); }
std::string PlayerPrefAPI::LoadDataInMatch() const { return store.GetString(DATA_IN_MATCH_KEY); }
std::string PlayerPrefAPI::LoadStatusInMatch() const { return store.GetString(STATUS_IN_MATCH_KEY); }

}  // namespace solitaire
