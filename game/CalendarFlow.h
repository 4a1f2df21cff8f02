#pragma once
// The table scene's side of the calendar window (ICalendarFlow): the game store, the deal lists, the
// table's controls, the saved game, the advertising and the scene flow. Every way the window closes
// without Play shows the table's controls again; when the table's game is over by then (won), the
// way goes on to the menu, whose Play deals the next game.

#include <memory>
#include <string_view>

#include "calendar/ICalendarFlow.h"
#include "platform/scene/Component.h"

namespace solitaire {

struct TextAsset;

class CalendarFlow : public platform::Component, public ICalendarFlow {
 public:
  // The calendar window under `holder`, with this side of it on the window itself (so it lives
  // exactly as long as the window that calls it).
  static platform::Node* BuildWindow(platform::Node& holder);

  platform::KeyValueStore& Store() override;
  std::string_view DealList(bool oneCard) override;
  void ShowTableControls() override;
  void ClearSavedGame() override;
  void ShowAds() override;
  void StartChallenge() override;
  void CalendarClosed() override;
  void SaveSettings() override;

 private:
  std::shared_ptr<const TextAsset> one_;
  std::shared_ptr<const TextAsset> three_;
};

}  // namespace solitaire
