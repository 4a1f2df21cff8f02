/*
 * Fills GameSettings at start-up from the key-value store and the device, writing the player name
 * and calendar start date when they are missing, and can wipe everything for testing. The Init
 * methods pair a test for the key with a create step and a read step, so the value in use is
 * always read back from the store. InitPlayerPref has to run before InitNamePref, because the name
 * is cut from the identifier it puts into the settings.
 */
#include "game/GameProgress.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/CalendarParser.h"
#include "game/PlayerPrefAPI.h"
#include "game/StoreFlush.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/FrameworkStore.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"

namespace solitaire {
namespace {

// Parses "year:month:day" into three whole numbers.
bool ParseStartDate(const std::string& text, int& year, int& month, int& day) {
  // Splits at each colon; the extra turn at i == text.size() closes the last part. "2024:2:15"
  // gives three parts, while an empty text gives one empty part and is refused by the count.
  std::vector<std::string> parts;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ':') {
      parts.push_back(text.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  return parts.size() == 3 && CalendarParser::ParseInt(parts[0], year) && CalendarParser::ParseInt(parts[1], month) &&
         CalendarParser::ParseInt(parts[2], day);
}

constexpr std::string_view LOG_FILE = "log.txt";  // the app's log in the data folder

// The files of a store in use: the database itself and SQLite's companions.
bool IsOpenStoreFile(const std::string& name, std::string_view storeFile) {
  // Matches by the start of the name, so "prefs.db-wal" and "prefs.db-journal" are spared along
  // with "prefs.db".
  return name.rfind(std::string(storeFile), 0) == 0;
}

}  // namespace

std::string GameProgress::StartDateText(std::chrono::year_month_day today) {
  int year = static_cast<int>(today.year());
  // Worked out as an int so that January can become 0, which the next step turns into December of
  // the year before.
  int month = static_cast<int>(static_cast<unsigned>(today.month())) - 1;
  if (month == 0) {
    month = 12;
    year -= 1;
  }
  const int day = static_cast<int>(static_cast<unsigned>(today.day()));
  return std::to_string(year) + ":" + std::to_string(month) + ":" + std::to_string(day);
}

void GameProgress::InitPlayerPref() {
  // Loaded first, so that the resets below win over whatever the load put into the same fields.
  PlayerPrefAPI(store, settings).Get();
  settings.deviceUniqueIdentifier = device.UniqueIdentifier();
  settings.isCalendarGame = false;
  settings.isGameWon = false;
  settings.calendarData = {"", ""};
  settings.calendarGameDay = 0;
  settings.calendarGameMonth = 0;
  settings.calendarGameYear = 0;
  settings.calendarTryEarnPoints = 0;
  settings.isGameStarted = false;
  settings.isMenu = false;
  settings.isCriticalChanges = false;
}

void GameProgress::InitNamePref() {
  if (!store.HasKey(NAME_KEY)) CreateName();
  InitName();
}

void GameProgress::CreateName() {
  // An identifier shorter than NAME_ID_LENGTH is used whole, as substr stops at the end of the
  // text.
  store.SetString(NAME_KEY, "ID" + settings.deviceUniqueIdentifier.substr(0, NAME_ID_LENGTH));
  StoreFlush::AfterWrite(store);
}

void GameProgress::InitName() { settings.playerName = store.GetString(NAME_KEY); }

void GameProgress::InitCalendarPref() {
  if (!store.HasKey(START_CALENDAR_KEY)) CreateStartCallendarDate();
  InitStartCallendarDate();
}

void GameProgress::CreateStartCallendarDate() {
  store.SetString(START_CALENDAR_KEY, StartDateText(device.GetClock().Today()));
  StoreFlush::AfterWrite(store);
}

void GameProgress::InitStartCallendarDate() {
  int year = 0, month = 0, day = 0;
  if (!ParseStartDate(store.GetString(START_CALENDAR_KEY), year, month, day)) {
    platform::Log::Warning("StartCallendarDate: stored value is not year:month:day; starting the calendar anew");
    CreateStartCallendarDate();
    // Reads back the text just written by StartDateText, which has three whole numbers, so this
    // second parse needs no check.
    ParseStartDate(store.GetString(START_CALENDAR_KEY), year, month, day);
  }
  settings.startYear = year;
  settings.startMonth = month;
  settings.startDay = day;
}

// The order matters. The name is made after the keys are gone, or it would be wiped with them, and
// it uses the identifier still held in the settings. ClearPlayerPref comes last because
// InitPlayerPref loads the settings again and would overwrite the testing values. No start date is
// written here; InitCalendarPref makes one when it next runs.
void GameProgress::Clear() {
  ClearPlayerPrefs();
  InitNamePref();
  ClearPersistanceData();
  InitPlayerPref();
  ClearPlayerPref();
}

void GameProgress::ClearPlayerPrefs() {
  store.DeleteAll();
  StoreFlush::AfterWrite(store);
}

void GameProgress::ClearPersistanceData() {
  std::error_code error;
  const std::filesystem::path folder = device.DataFolder();
  // Files are collected first and deleted afterwards, so the folder does not change while it is
  // being walked. A folder that cannot be opened sets the error and leaves the list empty.
  std::vector<std::filesystem::path> doomed;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Subfolders and their contents stay.
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    if (IsOpenStoreFile(name, platform::KeyValueStore::kFileName) ||
        IsOpenStoreFile(name, platform::FrameworkStore::kFileName) || name == LOG_FILE)
      continue;
    doomed.push_back(it->path());
  }
  for (const std::filesystem::path& file : doomed) {
    std::filesystem::remove(file, error);
    // One file that cannot be deleted is logged and the rest still go. A file already gone is no
    // error for remove.
    if (error) platform::Log::Warning("testing reset: cannot delete " + file.string() + ": " + error.message());
  }
}

void GameProgress::ClearPlayerPref() {
  settings.isSoundSet = true;
  settings.isStandardSet = true;
  settings.isOneCardSet = true;
  settings.isAutoTapMoveSet = true;
  settings.isAutoHintSet = true;
  settings.isHandSet = true;
  settings.isScoreSet = true;
  settings.isMoveTimeSet = true;
  settings.isEffectSet = true;
  settings.isCongratsScreenSet = true;
  settings.isWinnabilitySet = true;
  settings.isVegasSet = false;
  settings.visualPlayBackgroundSet = 0;
  settings.visualCardBacksSet = 0;
  settings.scoreComulativeVegasOne = 0;
  settings.scoreComulativeVegasThree = 0;
  settings.danceCurrentCounter = 0;
  // These replace the start date in the settings only; the store is not touched.
  settings.startDay = 1;
  settings.startMonth = 11;
  settings.startYear = 2019;
}

}  // namespace solitaire
