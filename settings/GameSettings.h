#pragma once
// The shared settings record: the player's stored choices (saved under "Setting" by PlayerPrefAPI),
// the authored values that come with the app (deal assets, medal thresholds, the dance cycle) and
// the run-time flags of the game flow. Every part of the game reads and changes the one working copy
// that Instance() hands out; it lives as long as the app that loaded it.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings/TextAsset.h"

namespace platform {
class App;
}

namespace solitaire {

enum class OrientationType { Auto = 0, Portrait = 1, LandSpace = 2 };
enum class MedalType { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

struct GameSettings {
  // The resource the authored record is registered under.
  static constexpr std::string_view RESOURCE_NAME = "GameSettings";

  // "stored": saved under "Setting". Defaults are the authored values (see Authored()).
  OrientationType orientationType = OrientationType::Auto;  // stored  Auto: follow the device
  bool isSoundSet = true;                                   // stored  sound on
  bool isStandardSet = true;                             // stored  standard scoring (exactly one of the three is set)
  bool isVegasSet = false;                               // stored  Vegas scoring
  bool isCumulativeVegasSet = false;                     // stored  Vegas cumulative scoring
  bool isOneCardSet = false;                             // stored  draw one card (false: draw three)
  bool isAutoTapMoveSet = true;                          // stored  a tap sends a card to its best place
  bool isAutoHintSet = true;                             // stored  blink a hint after 10 idle seconds
  bool isHandSet = false;                                // stored  left-handed table layout
  bool isScoreSet = true;                                // stored  show the score counter
  bool isMoveTimeSet = true;                             // stored  show the moves and time counters
  bool isEffectSet = true;                               // stored  effects (the salute) on
  bool randomDeal = false;                               //         new-game label: "RANDOM" (true) or "WINNING"
  bool isSolutionMode = false;                           //         the solution replay is running
  bool isAutoCompleteSet = true;                         // stored  offer auto-complete
  bool isCongratsScreenSet = true;                       // stored  play the win celebration
  bool isWinnabilitySet = true;                          // stored  show whether the game can still be won
  int visualPlayBackgroundSet = 0;                       // stored  background index into ImageSettings
  int visualCardBacksSet = 0;                            // stored  card back index
  int visualCardFacesSet = 1;                            // stored  card face set index
  int scoreComulativeVegasOne = 0;                       // stored  running Vegas cumulative score, draw one
  int scoreComulativeVegasThree = 0;                     // stored  running Vegas cumulative score, draw three
  int danceCurrentCounter = 0;                           // stored  next dance figure, 0 .. danceTotalCounter - 1
  int danceTotalCounter = 31;                            //         figures in the dance cycle
  int countDeckTurn = 0;                                 // stored  stock recycles in the current game
  std::vector<int> calendarRankLevelUp = {10, 20, 28};   // won days a month for Bronze, Silver, Gold
  std::shared_ptr<const TextAsset> textAssetOneCard;     // null  deal list of draw one
  std::shared_ptr<const TextAsset> textAssetThreeCards;  // null  deal list of draw three
  std::string deviceUniqueIdentifier;                    //         the device's identifier (set at start)
  std::string playerName;                                //         "Name" of the store
  int startDay = 0;                                      //         calendar start date
  int startMonth = 0;
  int startYear = 0;
  int cellCurrentDay = 0;                   //         the calendar's current cell
  bool isCalendarGame = false;              //         a daily challenge is being played
  bool isGameWon = false;                   //         the game last left was won
  std::array<std::string, 2> calendarData;  // stored  deck text and solution text of the deal; "" = none
  int calendarGameDay = 0;                  //         the daily challenge being played (0: none)
  int calendarGameMonth = 0;
  int calendarGameYear = 0;
  int calendarTryEarnPoints = 0;      //         points its win is worth
  bool calendarIsOneCardSet = false;  //         its draw mode
  bool isGameStarted = false;         //         the current game has seen its first player action
  bool isMenu = false;                //         the menu is shown
  bool isCriticalChanges = false;     //         a settings change needs a new deal

  // The working copy of the app that runs now (App::Current()); loads the authored record on first
  // use. Throws std::logic_error "Asset can't found" when there is no app or no such resource.
  static GameSettings& Instance();
  // The same for a given app. The copy is kept in the app's instances across scenes and dies with it.
  static GameSettings& Instance(platform::App& app);

  // The record as the app is delivered with it: the values above, without deal assets (the
  // registration adds those).
  static GameSettings Authored();
};

}  // namespace solitaire
