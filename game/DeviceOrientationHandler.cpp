/*
 * Turns the orientation setting and the window's shape into one current orientation, locks the
 * screen to suit and tells the listeners. Awake claims the shared slots and sets a provisional
 * flag, Start makes the first full apply, and Update then checks every frame. Applies go through
 * ApplyOrientation, which also restarts the wait, so a new window shape is acted on only once that
 * wait is over, while a changed setting skips it.
 */
#include "game/DeviceOrientationHandler.h"

#include <algorithm>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "settings/GameSettings.h"

namespace solitaire {

bool DeviceOrientationHandler::destroyed = false;

DeviceOrientationHandler* DeviceOrientationHandler::instance() {
  platform::App* app = platform::App::Current();
  if (!app) return nullptr;
  // Looked up before the quit test, so a handler that already exists is still handed out during
  // shutdown.
  if (auto* handler = app->Instances().Find<DeviceOrientationHandler>()) return handler;
  // Never made anew while the app shuts down.
  if (app->QuitRaised()) return nullptr;
  platform::Node* node = app->GetWorld().CreateNode(NODE_NAME);
  node->KeepAcrossScenes();
  return node->AddComponent<DeviceOrientationHandler>();
}

bool DeviceOrientationHandler::IsVertical() {
  platform::App* app = platform::App::Current();
  if (!app) return true;
  if (auto* handler = app->Instances().Find<DeviceOrientationHandler>()) return handler->isVertical;
  return app->GetScreen().IsPortrait();
}

void DeviceOrientationHandler::Awake() {
  // A second handler stops here, before it can take the IOrientationSource slot from the first.
  if (!GetApp().Instances().Claim(this)) {
    Destroy();
    return;
  }
  GetApp().Instances().ClaimAs<platform::IOrientationSource>(this);
  // Usable before its start: the flag of the orientation it is going to apply.
  int o = deviceOrientation();
  // An orientation that is not allowed counts as vertical, in line with the portrait fallback in
  // FirstTimeSetUp.
  isVertical = isOrientationAllowed(o) ? (o == ORIENTATION_PORTRAIT || o == ORIENTATION_PORTRAIT_UPSIDE_DOWN) : true;
}

void DeviceOrientationHandler::Start() {
  destroyed = false;
  FirstTimeSetUp();
}

void DeviceOrientationHandler::OnDestroy() {
  GetApp().Instances().Release(this);
  GetApp().Instances().ReleaseAs<platform::IOrientationSource>(this);
  destroyed = true;
}

// Runs at least once a frame through Update, hence the warned_ flag: an unknown stored value is
// logged once, not on every frame. The flag is mutable because this method is const.
int DeviceOrientationHandler::EffectiveSetting() const {
  int setting = static_cast<int>(GameSettings::Instance(GetApp()).orientationType);
  if (setting >= 0 && setting <= 2) return setting;
  if (!warned_) {
    warned_ = true;
    platform::Log::Warning("Orientation setting " + std::to_string(setting) + " is not known; following the device");
  }
  return 0;
}

int DeviceOrientationHandler::LockedOrientation() const {
  switch (EffectiveSetting()) {
    case 1: return ORIENTATION_PORTRAIT;
    case 2: return ORIENTATION_LANDSCAPE_LEFT;
    default: return ORIENTATION_UNKNOWN;
  }
}

int DeviceOrientationHandler::SensorOrientation() const {
  return GetApp().GetScreen().IsPortrait() ? ORIENTATION_PORTRAIT : ORIENTATION_LANDSCAPE_LEFT;
}

// Setting 1 gives 2 here, while an upright window under Auto gives 1. Both are vertical, but the
// numbers differ, so going from Auto to Portrait in an upright window still counts as a change and
// fires the events.
int DeviceOrientationHandler::deviceOrientation() const {
  switch (EffectiveSetting()) {
    case 1: return ORIENTATION_PORTRAIT_UPSIDE_DOWN;
    case 2: return ORIENTATION_LANDSCAPE_LEFT;
    default: return SensorOrientation();
  }
}

// With the default list, 0 (unknown), 5 and 6 (face up and face down) are refused.
bool DeviceOrientationHandler::isOrientationAllowed(int o) const {
  return std::find(allovedOrientations.begin(), allovedOrientations.end(), o) != allovedOrientations.end();
}

void DeviceOrientationHandler::FirstTimeSetUp() {
  int o = deviceOrientation();
  ApplyOrientation(isOrientationAllowed(o) ? o : ORIENTATION_PORTRAIT);
  prevOrientation = currentOrientation;
}

void DeviceOrientationHandler::ApplyLock(int setting) {
  using O = platform::Screen::Orientation;
  // Auto releases the lock: on desktop the player resizes the window into either orientation.
  O lock = setting == 1 ? O::Portrait : setting == 2 ? O::Landscape : O::Auto;
  platform::Screen& screen = GetApp().GetScreen();
  // Also when a resize went against the lock (the window back end turns its own window back; this
  // covers every other source of a resize).
  bool against = (lock == O::Portrait && !screen.IsPortrait() && screen.Width() != screen.Height()) ||
                 (lock == O::Landscape && screen.IsPortrait());
  // A fixed setting brings us here every frame, so the screen is called only when the lock differs
  // or the shape breaks it. A square window breaks neither lock: it is not portrait, and the width
  // test excuses it under a portrait lock.
  if (screen.Locked() != lock || against) screen.LockOrientation(lock);
}

// The argument counts only under Auto; a fixed setting overrides it with its own orientation.
// Recording lastSetting_ here keeps the next Update from taking the same setting for a change.
void DeviceOrientationHandler::ApplyOrientation(int o) {
  localTimer = 0;
  sinceApplyUs_ = 0;
  int setting = EffectiveSetting();
  lastSetting_ = setting;
  if (setting == 0) {
    currentOrientation = o;
  } else if (setting == 1) {
    currentOrientation = ORIENTATION_PORTRAIT_UPSIDE_DOWN;
  } else {
    currentOrientation = ORIENTATION_LANDSCAPE_LEFT;
  }
  ApplyLock(setting);
  prevOrientation = currentOrientation;
  // The first two events fire before isVertical is renewed, so their listeners should use the
  // number they are passed; listeners of the last two find the flag up to date.
  OnDeviceOrientationChanged.Fire(currentOrientation);
  OnScreenOrientationChanged.Fire(currentOrientation);
  isVertical = currentOrientation == ORIENTATION_PORTRAIT || currentOrientation == ORIENTATION_PORTRAIT_UPSIDE_DOWN;
  OnVerticalOrientationChanged.Fire(isVertical);
  OnVerticalOrientationWin.Fire(isVertical);
}

void DeviceOrientationHandler::CheckOrientation() {
  int o = deviceOrientation();
  // An unchanged orientation is dropped, so it neither fires the events nor restarts the wait.
  if (isOrientationAllowed(o) && o != currentOrientation) ApplyOrientation(o);
}

void DeviceOrientationHandler::Update() {
  // A changed setting takes effect at once: the lock follows it, then the check applies the
  // orientation it asks for when that differs from the current one.
  int setting = EffectiveSetting();
  // Going from Auto in a wide window to setting 2 only changes the lock: the orientation is 3
  // before and after, so CheckOrientation fires nothing.
  if (setting != lastSetting_) {
    lastSetting_ = setting;
    ApplyLock(setting);
    CheckOrientation();
    return;
  }
  // A fixed lock is renewed even during the wait, so a resize against it is answered in the same
  // frame.
  if (setting != 0) ApplyLock(setting);
  constexpr std::int64_t kDelayUs = static_cast<std::int64_t>(DELAY_IN_SECONDS * 1000000);
  if (sinceApplyUs_ < kDelayUs) {
    // Capped at the delay, so localTimer ends at exactly 1 second. The frame that reaches the cap
    // still returns, and the check comes on the next one. Unscaled time keeps the wait independent
    // of the game's time scale.
    sinceApplyUs_ = std::min(kDelayUs, sinceApplyUs_ + GetApp().GetTime().UnscaledDeltaUs());
    localTimer = static_cast<float>(sinceApplyUs_) / 1e6f;
    return;
  }
  CheckOrientation();
}

}  // namespace solitaire
