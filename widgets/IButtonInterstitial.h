#pragma once
// What a window's button asks before it acts: the HUD's interstitial check (an ad may show first).
// The HUD claims this place among the scene's instances; without a HUD (the menu, bare tests) the
// buttons simply act.

namespace solitaire {

class IButtonInterstitial {
 public:
  virtual ~IButtonInterstitial() = default;
  virtual void ShowAds() = 0;
};

}  // namespace solitaire
