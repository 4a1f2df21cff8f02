#include "game/DeviceOrientationHandler.h"

#include "platform/app/App.h"

namespace solitaire {

DeviceOrientationHandler* DeviceOrientationHandler::instance() {
  platform::App* app = platform::App::Current();
  return app ? app->Instances().Find<DeviceOrientationHandler>() : nullptr;
}

bool DeviceOrientationHandler::IsVertical() {
  if (DeviceOrientationHandler* handler = instance()) return handler->isVertical;
  platform::App* app = platform::App::Current();
  return app ? app->GetScreen().IsPortrait() : true;
}

void DeviceOrientationHandler::Awake() {
  if (!GetApp().Instances().Claim(this)) {
    Destroy();
    return;
  }
  isVertical = GetApp().GetScreen().IsPortrait();
}

void DeviceOrientationHandler::OnDestroy() { GetApp().Instances().Release(this); }

void DeviceOrientationHandler::Update() {
  bool now = GetApp().GetScreen().IsPortrait();
  if (now == isVertical) return;
  isVertical = now;
  for (const auto& listener : listeners)
    if (listener) listener(now);
}

}  // namespace solitaire
