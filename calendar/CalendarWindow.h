#pragma once
// The calendar window: its object (node "CalendarWindow", hidden until shown) under the pop-up
// manager's holder, with its three layouts, the controller and the layout swap.

namespace platform {
class Node;
}

namespace solitaire {

// Makes the window under `holder`; its CalendarScreen's `flow` is to be set by the caller before the
// window is first shown, by something that lives as long as the window.
platform::Node* BuildCalendarWindow(platform::Node& holder);

}  // namespace solitaire
