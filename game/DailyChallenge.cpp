/*
 * Ties a calendar challenge to the saved game and credits its win. The settings hold the challenge
 * in play; SaveIdentity copies it to one store key when a game is saved, and RestoreIdentity
 * brings it back on resume. InPlay is the shared test: identity is stored, kept through a deal or
 * credited only when the flag is set and the date is real.
 */
#include "game/DailyChallenge.h"

#include <string>
#include <vector>

#include "calendar/CalendarIOManager.h"
#include "engine/CalendarParser.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"
#include "view/SolitaireStageViewHelperClass.h"

namespace solitaire {
namespace {

void ClearChallenge(GameSettings& settings) {
  settings.isCalendarGame = false;
  settings.calendarGameDay = settings.calendarGameMonth = settings.calendarGameYear = 0;
}

// The upper limit depends on month and year, so day 30 fails for February. The zeros left by
// ClearChallenge fail as well.
bool RealDay(int day, int month, int year) {
  return year >= 1 && day >= 1 && day <= CalendarIOManager::DaysInMonth(month, year);
}

}  // namespace

bool DailyChallenge::InPlay(const GameSettings& settings) {
  return settings.isCalendarGame &&
         RealDay(settings.calendarGameDay, settings.calendarGameMonth, settings.calendarGameYear);
}

// The fifth of March 2024 with the one-card set is stored as "5:3:2024:1". Without a game or a
// challenge the key is removed, so a later ordinary game does not resume as an old challenge.
void DailyChallenge::SaveIdentity(platform::KeyValueStore& store, const GameSettings& settings, bool hasGame) {
  if (hasGame && InPlay(settings)) {
    store.SetString(CHALLENGE_IN_MATCH_KEY,
                    std::to_string(settings.calendarGameDay) + ":" + std::to_string(settings.calendarGameMonth) + ":" +
                        std::to_string(settings.calendarGameYear) + ":" + (settings.calendarIsOneCardSet ? "1" : "0"));
  } else if (store.HasKey(CHALLENGE_IN_MATCH_KEY)) {
    store.DeleteKey(CHALLENGE_IN_MATCH_KEY);
  }
}

void DailyChallenge::RestoreIdentity(const platform::KeyValueStore& store, GameSettings& settings) {
  // Cleared before anything is read, so a missing or malformed key leaves no challenge from an
  // earlier game in play.
  ClearChallenge(settings);
  if (!store.HasKey(CHALLENGE_IN_MATCH_KEY)) return;
  const std::string text = store.GetString(CHALLENGE_IN_MATCH_KEY);
  std::vector<int> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t colon = text.find(':', from);
    int value = 0;
    // For "5:3:2024:1" the colons at 1, 3 and 8 end the first three fields. For the last one colon
    // is npos, and substr cuts the oversized length at the end of the text.
    if (!CalendarParser::ParseInt(std::string_view(text).substr(from, colon - from), value)) break;
    fields.push_back(value);
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  if (fields.size() != 4 || !RealDay(fields[0], fields[1], fields[2]) || fields[3] < 0 || fields[3] > 1) {
    platform::Log::Warning(
        "ChallengeInMatch: stored value is not day:month:year:draw; the saved game resumes as "
        "an ordinary game");
    return;
  }
  settings.isCalendarGame = true;
  settings.calendarGameDay = fields[0];
  settings.calendarGameMonth = fields[1];
  settings.calendarGameYear = fields[2];
  settings.calendarIsOneCardSet = fields[3] == 1;
  // The stored identity carries no points, so a resumed challenge starts again from 1.
  settings.calendarTryEarnPoints = 1;
}

void DailyChallenge::OnDeal(GameSettings& settings) {
  // A set flag with an impossible date is cleared too, while a valid challenge passes through
  // unchanged.
  if (!InPlay(settings)) ClearChallenge(settings);
}

bool DailyChallenge::CreditWin(platform::KeyValueStore& store, const GameSettings& settings,
                               SolitaireStageViewHelperClass* view) {
  if (!InPlay(settings)) return false;
  CalendarIOManager io(store, settings);
  const int day = settings.calendarGameDay, month = settings.calendarGameMonth, year = settings.calendarGameYear;
  // Must come before the credit, so that the month's record exists when the day is added to it.
  if (!io.HasMonthRanking(month, year)) io.SaveMonthRanking(month, year, io.LoadMonthRanking(month, year));
  // Without a view the points come from the settings, with 1 as the least: 3 stays 3, 0 becomes 1.
  const bool credited =
      view ? view->SaveMedalCurrentMonth(store)
           : io.CreditDay(day, month, year, settings.calendarTryEarnPoints > 0 ? settings.calendarTryEarnPoints : 1);
  platform::Log::Info("Daily challenge " + std::to_string(settings.calendarGameYear) + "-" +
                      std::to_string(settings.calendarGameMonth) + "-" + std::to_string(settings.calendarGameDay) +
                      " won and credited");
  return credited;
}

}  // namespace solitaire
