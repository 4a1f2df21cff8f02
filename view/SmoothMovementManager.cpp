/*
 * Picks the smoothing time that card moves read, one authored time per situation, and lets one
 * manager claim the place where callers look it up.
 */
#include "view/SmoothMovementManager.h"

#include "platform/app/App.h"

namespace solitaire {

SmoothMovementManager* SmoothMovementManager::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<SmoothMovementManager>() : nullptr;
}

void SmoothMovementManager::SetMovingSpeed(Speed speed) {
  currentSpeedType = speed;
  // The order must match the values of Speed, which index this table.
  const std::array<float, 9> times = {speedDeal,         speedDeck,       speedMove,       speedUndo,      speedHint,
                                      speedAutoComplete, speedSolution1x, speedSolution2x, speedSolution3x};
  smoothTimeMove = times[static_cast<std::size_t>(speed)];
}

void SmoothMovementManager::Awake() {
  if (!GetApp().Instances().Claim(this)) Destroy();
}

void SmoothMovementManager::OnDestroy() { GetApp().Instances().Release(this); }

}  // namespace solitaire
