#pragma once
// Layouts that follow the orientation source (the game's orientation handler, found in the app's
// instances as platform::IOrientationSource).
//
// OrientationFollower: from its start to its destruction a component hears every apply of the
// orientation (the source's change event, through a listener handle that goes with the component)
// and hears the current flag once at start. The main menu's and the calendar's layout swaps are such
// followers; so is every canvas layout.
//
// CanvasSmartOrientation: the layout of one canvas. On every apply it switches the canvas scaling of
// its node between width matching (portrait) and the landscape matching mode, shows exactly the
// objects of the current orientation, then lets the variant lay out (OnDeviceOrientationChanged):
// the table (SmartOrientationStage), the HUD (SmartOrientationHUD) or any other canvas
// (SmartOrientationSimple). Refresh re-runs the objects and the variant without touching the
// scaling: a changed setting (the playing hand) reaches the layout that way.

#include <vector>

#include "platform/device/OrientationSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace platform {
class CanvasScaler;
class Node;
}  // namespace platform

namespace solitaire {

class OrientationFollower : public platform::Component {
 public:
  // The source's flag; the screen's shape where there is no source.
  bool IsVerticalNow() const;
  // True while the listener is attached to a source.
  bool Following() const { return listener_.Active(); }

 protected:
  void Start() override;
  void OnDestroy() override;
  // Every apply of the orientation, and the current flag once at start.
  virtual void OrientationApplied(bool vert) = 0;

 private:
  platform::OrientationListener listener_;
};

enum class LandscapeMatchingMode : int { WIDTH = 0, HEIGHT = 1, AS_PORTRAIT = 3 };

class CanvasSmartOrientation : public OrientationFollower {
 public:
  std::vector<platform::Weak<platform::Node>> portraitOnlyObjects;
  std::vector<platform::Weak<platform::Node>> landscapeOnlyObjects;
  bool useMatchLandSpace = false;  // in landscape, match by width as in portrait
  LandscapeMatchingMode landscapeMatching = LandscapeMatchingMode::AS_PORTRAIT;

  virtual void ChangeCanvasMatching(bool vert);
  virtual void UpdateObjects(bool isPort);
  virtual void OnDeviceOrientationChanged(bool vert) = 0;

  // The objects and the variant's layout for the source's flag; the scaling stays as it is.
  void Refresh();
  // The objects and the variant's layout for vert.
  void ChangeLayout(bool vert);

  // The screen: short side / long side, and its size in pixels.
  float aspectRatio() const;
  int width() const;
  int height() const;

  // The width-or-height match for vert: 0 in portrait or with useMatchLandSpace, else by
  // landscapeMatching.
  float MatchFor(bool vert) const;
  // The canvas scaling of this node (looked up on first use, then kept); null when it has none.
  platform::CanvasScaler* Scaler();

 protected:
  void OrientationApplied(bool vert) final { ChangeCanvasMatching(vert); }

 private:
  platform::CanvasScaler* scaler_ = nullptr;
  bool scalerLooked_ = false;
};

// Any other canvas: after the object switch its scaling matches the width when the source's flag is
// portrait, the height otherwise (the flag decides, not the argument).
class SmartOrientationSimple : public CanvasSmartOrientation {
 public:
  void OnDeviceOrientationChanged(bool vert) override;
};

}  // namespace solitaire
