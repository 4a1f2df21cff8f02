#pragma once
// The calendar window: its object (node "CalendarWindow", hidden until shown) under the pop-up
// manager's holder, with its three layouts, the controller and the layout swap.

namespace platform {
class Node;
}

namespace solitaire {

class ICalendarFlow;

// Makes the window under `holder`; `flow` (not owned) must outlive the scene.
platform::Node* BuildCalendarWindow(platform::Node& holder, ICalendarFlow& flow);

}  // namespace solitaire
