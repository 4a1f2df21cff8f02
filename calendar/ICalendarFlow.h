#pragma once
// What the calendar window asks of the game: the store of the daily results and deals, the deal
// lists a day's first deal is drawn from, and the steps around it (the table's controls shown
// again, the saved interrupted game dropped, the new-game advertising, the challenge started, the
// window gone by any way). The table scene implements it; the window holds a pointer, never owns it.

#include <string_view>

namespace platform {
class KeyValueStore;
}

namespace solitaire {

class ICalendarFlow {
 public:
  virtual ~ICalendarFlow() = default;
  virtual platform::KeyValueStore& Store() = 0;
  // The deal list of draw one (true) or draw three; it outlives the window's use of it.
  virtual std::string_view DealList(bool oneCard) = 0;
  virtual void ShowTableControls() = 0;
  virtual void ClearSavedGame() = 0;
  virtual void ShowAds() = 0;
  // The challenge now in the settings (its deal in the deal record) is dealt.
  virtual void StartChallenge() = 0;
  // The window has closed without starting a challenge (a button, the back key, another window).
  virtual void CalendarClosed() = 0;
  virtual void SaveSettings() = 0;
};

}  // namespace solitaire
