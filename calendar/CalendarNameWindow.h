#pragma once
// The player-name editor: a pop-up of its own over the calendar, opened from the player's name. It
// holds a heading, a hint, a text field that takes letters and digits only (other characters are
// refused as they are typed) up to NAME_LENGTH characters, Save and Cancel. Save (or Enter) keeps
// the name through the calendar (an empty name keeps the old one) and closes the editor; Cancel and
// the back key close it and change nothing. The field has the focus while the editor is open, so a
// phone shows its keyboard.

#include <cstddef>

#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace solitaire {

class CalendarScreen;
class TextField;

class CalendarNameScreen : public platform::Component {
 public:
  static constexpr const char* NODE_NAME = "CalendarNameWindow";
  // The longest name: it fits the editor's field, and the calendar's name line in every layout.
  static constexpr std::size_t NAME_LENGTH = 12;

  TextField* field = nullptr;

  // The calendar it edits the name of (the calendar window's controller), or null.
  CalendarScreen* Calendar() const;
  void OnSaveClick();
  void OnCancelClick();

 protected:
  void OnEnable() override;
};

// The editor's window object under `holder` (hidden until shown).
platform::Node* BuildCalendarNameWindow(platform::Node& holder);

}  // namespace solitaire
