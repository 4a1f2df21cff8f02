// The text stored under "ChallengeInMatch" read as a resume reads it. Either it names a real day
// with a draw mode, and that challenge is in play and writes out and reads back as the same, or it
// is refused with a warning and no challenge is in play: a damaged value never credits a day.

#include <string>

#include "game/DailyChallenge.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "settings/GameSettings.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzEntries.h"

namespace solitaire::fuzz {

int FuzzChallengeInMatch(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::LogCapture log;
  platform::KeyValueStore store;
  store.SetString(DailyChallenge::CHALLENGE_IN_MATCH_KEY, text);
  GameSettings settings = GameSettings::Authored();
  // A challenge left over from before must not survive a damaged value.
  settings.isCalendarGame = true;
  settings.calendarGameDay = 10;
  settings.calendarGameMonth = 3;
  settings.calendarGameYear = 2020;

  DailyChallenge::RestoreIdentity(store, settings);
  if (!settings.isCalendarGame) {
    Require(log.Count(platform::LogLevel::Warning) == 1, "a refused ChallengeInMatch gives one warning");
    Require(!DailyChallenge::InPlay(settings) && settings.calendarGameDay == 0,
            "a refused ChallengeInMatch leaves a challenge in play");
    return 0;
  }
  Require(DailyChallenge::InPlay(settings), "a ChallengeInMatch read as a challenge that is no real day");
  Require(log.Count(platform::LogLevel::Warning) == 0, "a ChallengeInMatch read with a warning");

  // Written out beside the saved game and read back: the same challenge.
  DailyChallenge::SaveIdentity(store, settings, true);
  GameSettings again = GameSettings::Authored();
  DailyChallenge::RestoreIdentity(store, again);
  Require(again.isCalendarGame && again.calendarGameDay == settings.calendarGameDay &&
              again.calendarGameMonth == settings.calendarGameMonth &&
              again.calendarGameYear == settings.calendarGameYear &&
              again.calendarIsOneCardSet == settings.calendarIsOneCardSet,
          "a ChallengeInMatch written does not read back the same");
  return 0;
}

}  // namespace solitaire::fuzz
