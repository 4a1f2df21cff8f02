#pragma once
// The HUD's canvas layout: the object switch shows the layout of the orientation (portrait or
// landscape); after a win (the HUD's WinGame) it hides them again, so the table stays clear for the
// win screen whatever the switch has just shown.

#include "platform/scene/Weak.h"
#include "widgets/CanvasSmartOrientation.h"

namespace solitaire {

class HUDController;

class SmartOrientationHUD : public CanvasSmartOrientation {
 public:
  platform::Weak<HUDController> hud;
  void OnDeviceOrientationChanged(bool vert) override;
};

}  // namespace solitaire
