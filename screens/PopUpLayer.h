#pragma once
// Builds the pop-up layer of a scene: the node "PopUpWindow" stretched over `canvas` (kept last
// among its siblings, so windows draw above the table and the HUD) with the PopUpManager, its
// PopUpAnimator, the BackScreen and the window objects made here: the dialog, the result window,
// the daily result window and the win effect. The other kinds register their windows later.

namespace platform {
class Node;
}

namespace solitaire {

class PopUpManager;
struct PopUpHooks;

PopUpManager& BuildPopUpLayer(platform::Node& canvas, const PopUpHooks& hooks);

}  // namespace solitaire
