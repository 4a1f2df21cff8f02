#pragma once
// Builds the pop-up layer of a scene: the node "PopUpWindow" stretched over `canvas` (kept last
// among its siblings, so windows draw above the table and the HUD) with the PopUpManager, its
// PopUpAnimator, the BackScreen and the window kinds registered here (the dialog, the result window,
// the daily result window and the win effect, made at once), the windows asking `actions` (not
// owned; it must outlive the scene) what they need of the game.

namespace platform {
class Node;
}

namespace solitaire {

class IPopUpActions;
class PopUpManager;

PopUpManager& BuildPopUpLayer(platform::Node& canvas, IPopUpActions& actions);

}  // namespace solitaire
