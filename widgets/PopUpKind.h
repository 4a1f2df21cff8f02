#pragma once
// The kinds of window the pop-up manager opens over the table and the menu, and what the HUD asks of
// the windows: whether one of a kind exists or any is open, and the statistics window opened. The
// pop-up manager claims IWindowStack among the scene's instances, so the HUD finds it without
// knowing the windows themselves.

#include <cstddef>
#include <string>
#include <vector>

#include "widgets/ResultButtonData.h"

namespace solitaire {

enum class PopUpKind {
  Stats,
  Settings,
  CardBack,
  CardFace,
  PlayBackground,
  Rule,
  Calendar,
  Win,
  Result,
  Scroll,
  Dialog,
  CalendarName,  // the player-name editor over the calendar
  Count
};
inline constexpr std::size_t POP_UP_KIND_COUNT = static_cast<std::size_t>(PopUpKind::Count);

class IWindowStack {
 public:
  virtual ~IWindowStack() = default;
  // A window of that kind is registered, so the menus may offer it.
  virtual bool HasWindow(PopUpKind kind) const = 0;
  // A window or dialog is open over the table.
  virtual bool AnyWindowOpen() const = 0;
  // Something covers the table so that its keys must not reach it: a window, a dialog or the main
  // menu's panel.
  virtual bool TableCovered() const = 0;
  // Opens the statistics window.
  virtual void ShowStats() = 0;
  // A question or notice: a heading, a text and one button per entry; a button that should close
  // it calls Close().
  virtual void ShowDialog(std::string headData, std::string infoData, std::vector<ResultButtonData> buttonData) = 0;
  // Closes the top window.
  virtual void Close() = 0;
};

}  // namespace solitaire
