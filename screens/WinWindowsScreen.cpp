#include "screens/WinWindowsScreen.h"

#include "platform/app/App.h"
#include "screens/IPopUpActions.h"
#include "screens/PopUpManager.h"
#include "widgets/ParticleBurst.h"
#include "widgets/PopUpAnimator.h"

namespace solitaire {

void WinWindowsScreen::OnEnable() {
  PopUpManager* popUps = PopUpManager::Instance(GetApp());
  if (popUps) popUps->Actions().ClearAllDataCard(true);
  isAnimating_ = true;
  timer_ = 0;
  if (auto* effect = winEffect_.Get()) effect->Play();
}

void WinWindowsScreen::Update() {
  if (!isAnimating_) return;
  timer_ += GetApp().GetTime().DeltaTime();
  if (timer_ < SHOW_SECONDS) {
    GetApp().GetTime().WakeWithinUs(static_cast<std::int64_t>((SHOW_SECONDS - timer_) * 1e6f) +
                                    1);  // an idle loop wakes to close it
    return;
  }
  PopUpManager* popUps = PopUpManager::Instance(GetApp());
  if (!popUps) return;
  // Closes itself only when it is the top window: a window opened over it stays, and this one
  // closes as soon as it is on top again.
  const auto& stack = popUps->Animator().Windows();
  if (stack.empty() || stack.back().Obj() != &GetNode()) {
    if (!popUps->Animator().IsPresentWindowInPopUp(GetNode())) isAnimating_ = false;
    return;
  }
  isAnimating_ = false;
  popUps->Close();
}

}  // namespace solitaire
