/*
 * Moves a panel vertically between two anchor nodes, frame by frame, and picks which of two button
 * rows is active. ShowPanel stores the wanted state in is_open_ and raises anim_ if the panel is
 * on screen; Update then steps towards the matching anchor and clears the flag on arrival.
 * OnEnable drops a slide under way and sets the panel straight onto its anchor through PlaceLater.
 */
#include "hud/HideBottomPanelAnim.h"

#include "platform/app/App.h"
#include "platform/scene/Node.h"

namespace solitaire {

void HideBottomPanelAnim::SetParts(platform::Node* targetPanel, platform::Node* openedAnchor,
                                   platform::Node* closedAnchor, platform::Node* mainButtonsContainer,
                                   platform::Node* solutionButtonsContainer) {
  targetPanel_ = targetPanel;
  openedAnchor_ = openedAnchor;
  closedAnchor_ = closedAnchor;
  mainButtonsContainer_ = mainButtonsContainer;
  solutionButtonsContainer_ = solutionButtonsContainer;
}

// For a panel that is not active in the hierarchy only is_open_ changes here, and Place reads it
// later.
void HideBottomPanelAnim::ShowPanel(bool open) {
  if (open && beforeOpen_) beforeOpen_();
  is_open_ = open;
  platform::Node* panel = targetPanel_.Get();
  if (panel && panel->ActiveInHierarchy()) anim_ = true;
}

void HideBottomPanelAnim::ShowSolutionControlls(bool active) {
  if (auto* n = mainButtonsContainer_.Get()) n->SetActive(!active);
  if (auto* n = solutionButtonsContainer_.Get()) n->SetActive(active);
}

void HideBottomPanelAnim::OnEnable() {
  anim_ = false;
  StartRoutine(PlaceLater());
}

platform::Routine HideBottomPanelAnim::PlaceLater() {
  co_await platform::WaitSeconds(0.02);
  Place();
}

void HideBottomPanelAnim::Place() {
  platform::Node* panel = targetPanel_.Get();
  platform::Node* anchor = is_open_ ? openedAnchor_.Get() : closedAnchor_.Get();
  if (!panel || !anchor) return;
  panel->SetWorldPosition({panel->WorldPosition().x, anchor->WorldPosition().y});
}

void HideBottomPanelAnim::Update() {
  if (!anim_) return;
  platform::Node* panel = targetPanel_.Get();
  platform::Node* opened = openedAnchor_.Get();
  platform::Node* closed = closedAnchor_.Get();
  if (!panel || !opened || !closed) {
    anim_ = false;
    return;
  }
  // Scaling by the frame time keeps the speed independent of the frame rate: 0.02 s at a height of
  // 1920 gives 76.8.
  const float step = GetApp().GetTime().DeltaTime() * 2.0f * static_cast<float>(GetApp().GetScreen().Height());
  platform::Vec2 p = panel->WorldPosition();
  p.y += is_open_ ? step : -step;
  // Snapping to the anchor once it is reached or passed keeps a long frame from overshooting.
  if (!is_open_ && p.y <= closed->WorldPosition().y) {
    p.y = closed->WorldPosition().y;
    anim_ = false;
  } else if (is_open_ && p.y >= opened->WorldPosition().y) {
    p.y = opened->WorldPosition().y;
    anim_ = false;
  }
  panel->SetWorldPosition(p);
}

}  // namespace solitaire
