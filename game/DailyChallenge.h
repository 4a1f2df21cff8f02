#pragma once
// The daily challenge in play, on the table's side: its identity kept beside the saved game (so an
// interrupted challenge resumes as that challenge), and the credit of its win, written and flushed
// in the same moment the win is recorded (so a kill during the win window or the dance loses
// nothing). The challenge in play is the settings' calendarGameDay/Month/Year with isCalendarGame:
// set only by the calendar's Play, cleared by any other deal.

namespace platform {
class KeyValueStore;
}

namespace solitaire {

struct GameSettings;
class SolitaireStageViewHelperClass;

class DailyChallenge {
 public:
  // "day:month:year:drawOne" of the challenge whose game is saved (a key of the table's own).
  static constexpr const char* CHALLENGE_IN_MATCH_KEY = "ChallengeInMatch";

  // Whether a challenge is in play (its flag set and its date a real day).
  static bool InPlay(const GameSettings& settings);
  // The saved game was written (hasGame) or forgotten: the identity goes with it.
  static void SaveIdentity(platform::KeyValueStore& store, const GameSettings& settings, bool hasGame);
  // A saved game is being resumed: the challenge it belongs to (none when the key is missing or
  // damaged) becomes the one in play.
  static void RestoreIdentity(const platform::KeyValueStore& store, GameSettings& settings);
  // A deal is being dealt: one that is not a challenge ends the challenge in play.
  static void OnDeal(GameSettings& settings);
  // The game was won: the challenge in play is credited to its day by the table view's
  // SaveMedalCurrentMonth (without a view, by the challenge store itself). A month whose results
  // were never written gets them first, so the credit counts in the month's summary. Returns
  // whether the day is credited.
  static bool CreditWin(platform::KeyValueStore& store, const GameSettings& settings,
                        SolitaireStageViewHelperClass* view);
};

}  // namespace solitaire
