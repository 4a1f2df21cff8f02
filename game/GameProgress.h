#pragma once
// Start-up initialisation of what the game remembers, and the testing reset. The splash screen runs
// InitPlayerPref, InitNamePref and InitCalendarPref in this order at every start of the app.
//   "Name"                "ID" + the first 10 characters of the device identifier, made at the first start
//   "StartCallendarDate"  "year:month:day" of the day one month before the first start
// Both are written once (and flushed, see StoreFlush), then only read.

#include <chrono>
#include <string>
#include <string_view>

namespace platform {
class Device;
class KeyValueStore;
}  // namespace platform

namespace solitaire {

struct GameSettings;

class GameProgress {
 public:
  static constexpr std::string_view NAME_KEY = "Name";
  static constexpr std::string_view START_CALENDAR_KEY = "StartCallendarDate";
  static constexpr std::size_t NAME_ID_LENGTH = 10;  // characters of the device identifier in the name

  // All three must outlive the object.
  GameProgress(platform::KeyValueStore& gameStore, GameSettings& gameSettings, platform::Device& appDevice)
      : store(gameStore), settings(gameSettings), device(appDevice) {}

  // Loads "Setting", takes the device identifier, and resets the run-time fields (the deal record
  // among them, so every run draws a fresh first deal).
  void InitPlayerPref();
  // CreateName when "Name" is missing, then InitName.
  void InitNamePref();
  // Writes "Name" = "ID" + up to 10 characters of GameSettings.deviceUniqueIdentifier; flushes.
  void CreateName();
  // GameSettings.playerName = "Name".
  void InitName();
  // CreateStartCallendarDate when "StartCallendarDate" is missing, then InitStartCallendarDate.
  void InitCalendarPref();
  // Writes today moved back by one month (the day number kept) as "year:month:day"; flushes.
  void CreateStartCallendarDate();
  // startYear, startMonth, startDay from "StartCallendarDate". A value that is not three whole
  // numbers is replaced by a new start date, with one warning.
  void InitStartCallendarDate();

  // The testing reset: every key deleted, a new name, the data folder's files deleted, the settings
  // defaults, then the testing values of the settings.
  void Clear();
  // Deletes every key of the store.
  void ClearPlayerPrefs();
  // Deletes the files directly inside the data folder, except the stores the app has open and its
  // log (deleting an open store file would make every later write vanish at the next start).
  void ClearPersistanceData();
  // The testing values: the switches on, Vegas off, theme indexes, carried scores and the dance
  // counter 0, the calendar start 1 November 2019 (in memory only).
  void ClearPlayerPref();

  // The start date text for `today`: "2024:2:15" for 15 March 2024, "2023:12:20" for 20 January 2024.
  static std::string StartDateText(std::chrono::year_month_day today);

 private:
  platform::KeyValueStore& store;
  GameSettings& settings;
  platform::Device& device;
};

}  // namespace solitaire
