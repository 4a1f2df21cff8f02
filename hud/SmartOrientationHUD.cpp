/*
 * Hides the HUD layout again when the screen turns after a win; an expired HUD is skipped.
 */
#include "hud/SmartOrientationHUD.h"

#include "hud/HUDController.h"

namespace solitaire {

void SmartOrientationHUD::OnDeviceOrientationChanged(bool) {
  if (HUDController* controller = hud.Get(); controller && controller->WinGame()) controller->VisibleLayout(false);
}

}  // namespace solitaire
