#pragma once
// The one source of the portrait/landscape flag, one for the whole run (on a node kept across
// scenes, made by the first component that asks). It decides the orientation from the orientation
// setting (read every frame) and the sensor (on desktop the window's shape: higher than wide is
// portrait 1, anything else, a square too, landscape left 3), locks the screen for a fixed setting
// (Auto releases the lock, so the window can be resized into either shape) and announces every apply
// through four events, in order: device orientation, screen orientation, the vertical flag, the
// vertical flag for the win layouts. After an apply the sensor is left alone for DELAY_IN_SECONDS,
// which also lets a window being dragged settle before the table is laid out again.
//
// Listeners get a handle (platform/device/OrientationSource.h); dropping the handle (its owner
// destroyed) removes the listener, and a handle outliving the handler does nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/device/OrientationSource.h"
#include "platform/scene/Component.h"

namespace solitaire {

// Orientation numbers: the platform's numbering, for sensor readings and the screen lock.
enum OrientationNumber : int {
  ORIENTATION_UNKNOWN = 0,
  ORIENTATION_PORTRAIT = 1,
  ORIENTATION_PORTRAIT_UPSIDE_DOWN = 2,
  ORIENTATION_LANDSCAPE_LEFT = 3,
  ORIENTATION_LANDSCAPE_RIGHT = 4,
  ORIENTATION_FACE_UP = 5,
  ORIENTATION_FACE_DOWN = 6,
};

using platform::OrientationEvent;
using platform::OrientationListener;

class DeviceOrientationHandler : public platform::Component, public platform::IOrientationSource {
 public:
  static constexpr const char* NODE_NAME = "DeviceOrientationHandler";
  static constexpr float DELAY_IN_SECONDS = 1.0f;

  // The run's handler; made on a node kept across scenes when there is none yet (null without an
  // app, and while the app shuts down).
  static DeviceOrientationHandler* instance();
  // The handler's flag when one exists; otherwise the screen's shape (without making a handler).
  static bool IsVertical();
  // False from a handler's start, true once it is destroyed.
  static bool destroyed;

  int prevOrientation = ORIENTATION_PORTRAIT;
  int currentOrientation = ORIENTATION_PORTRAIT;  // the orientation last applied
  std::array<int, 4> allovedOrientations{1, 2, 3, 4};
  float localTimer = 0;  // seconds since the last apply, up to DELAY_IN_SECONDS
  bool isVertical = true;

  OrientationEvent<int> OnDeviceOrientationChanged;
  OrientationEvent<int> OnScreenOrientationChanged;
  OrientationEvent<bool> OnVerticalOrientationChanged;
  OrientationEvent<bool> OnVerticalOrientationWin;

  // The orientation the setting asks for: Portrait 2, LandSpace 3, Auto the sensor.
  int deviceOrientation() const;
  // The sensor: on desktop the window's shape.
  int SensorOrientation() const;
  bool isOrientationAllowed(int o) const;
  void ApplyOrientation(int o);
  void CheckOrientation();
  void FirstTimeSetUp();
  // The orientation setting as it takes effect: 0 Auto, 1 Portrait, 2 LandSpace (a stored value
  // outside these counts as Auto, with one warning).
  int EffectiveSetting() const;
  // The screen lock the setting gives: 0 none, 1 portrait, 3 landscape left.
  int LockedOrientation() const;

  // IOrientationSource, for the screens below the game (the calendar, the menus).
  bool IsVerticalNow() const override { return isVertical; }
  [[nodiscard]] OrientationListener SubscribeVertical(std::function<void(bool)> listener) override {
    return OnVerticalOrientationChanged.Subscribe(std::move(listener));
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyLock(int setting);
  std::int64_t sinceApplyUs_ = 0;
  int lastSetting_ = -1;
  mutable bool warned_ = false;
};

}  // namespace solitaire
