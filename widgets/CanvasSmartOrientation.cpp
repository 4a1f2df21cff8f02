/*
 * Keeps canvases and other components laid out for the current orientation. A follower's Start
 * subscribes to the source and then applies the current flag itself, so the first layout doesn't
 * wait for a change. For a canvas each apply sets the scaler's match, switches the two object
 * lists, then calls the variant; Refresh and ChangeLayout enter after the scaler step.
 */
#include "widgets/CanvasSmartOrientation.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/device/Screen.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasScaler.h"

namespace solitaire {

bool OrientationFollower::IsVerticalNow() const {
  if (auto* source = GetApp().Instances().Find<platform::IOrientationSource>()) return source->IsVerticalNow();
  return GetApp().GetScreen().IsPortrait();
}

void OrientationFollower::Start() {
  // A handle outliving the source removes nothing, so a follower destroyed while the app shuts
  // down never reaches a source that is gone.
  if (auto* source = GetApp().Instances().Find<platform::IOrientationSource>())
    listener_ = source->SubscribeVertical([this](bool vert) { OrientationApplied(vert); });
  OrientationApplied(IsVerticalNow());
}

// The listener's callback holds a raw this, so it has to be detached before the component goes.
void OrientationFollower::OnDestroy() { listener_.Reset(); }

// 0 matches the width and 1 the height. AS_PORTRAIT asks the source again instead of relying on
// vert: MatchFor(false) gives 1 while the source says landscape, but 0 while it says portrait.
float CanvasSmartOrientation::MatchFor(bool vert) const {
  if (vert || useMatchLandSpace) return 0;
  switch (landscapeMatching) {
    case LandscapeMatchingMode::WIDTH: return 0;
    case LandscapeMatchingMode::HEIGHT: return 1;
    case LandscapeMatchingMode::AS_PORTRAIT: return IsVerticalNow() ? 0 : 1;
  }
  return 0;
}

// A failed lookup is remembered too, so a scaler added to the node after the first call is not
// picked up.
platform::CanvasScaler* CanvasSmartOrientation::Scaler() {
  if (!scalerLooked_) {
    scalerLooked_ = true;
    scaler_ = GetNode().GetComponent<platform::CanvasScaler>();
  }
  return scaler_;
}

void CanvasSmartOrientation::ChangeCanvasMatching(bool vert) {
  if (platform::CanvasScaler* scaler = Scaler()) scaler->SetMatchWidthOrHeight(MatchFor(vert));
  UpdateObjects(vert);
  OnDeviceOrientationChanged(vert);
}

// Nodes already gone are skipped. A node in both lists ends up as the landscape list says, because
// that loop runs last.
void CanvasSmartOrientation::UpdateObjects(bool isPort) {
  for (const auto& object : portraitOnlyObjects)
    if (platform::Node* node = object.Get()) node->SetActive(isPort);
  for (const auto& object : landscapeOnlyObjects)
    if (platform::Node* node = object.Get()) node->SetActive(!isPort);
}

void CanvasSmartOrientation::Refresh() { ChangeLayout(IsVerticalNow()); }

void CanvasSmartOrientation::ChangeLayout(bool vert) {
  UpdateObjects(vert);
  OnDeviceOrientationChanged(vert);
}

// A 2400 by 1080 screen gives 0.45 in either orientation. The long side counts as at least 1, so a
// 0 by 0 screen gives 0 and not a division by zero.
float CanvasSmartOrientation::aspectRatio() const {
  const platform::Screen& screen = GetApp().GetScreen();
  const int longSide = std::max(1, std::max(screen.Width(), screen.Height()));
  return static_cast<float>(std::min(screen.Width(), screen.Height())) / static_cast<float>(longSide);
}

int CanvasSmartOrientation::width() const { return GetApp().GetScreen().Width(); }
int CanvasSmartOrientation::height() const { return GetApp().GetScreen().Height(); }

// Runs after ChangeCanvasMatching has set the match, so the value set here is the one that stays.
// It runs on Refresh as well.
void SmartOrientationSimple::OnDeviceOrientationChanged(bool) {
  if (platform::CanvasScaler* scaler = Scaler()) scaler->SetMatchWidthOrHeight(IsVerticalNow() ? 0.0f : 1.0f);
}

}  // namespace solitaire
