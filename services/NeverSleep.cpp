/*
 * Asks the app's device, if there is one, to keep the screen awake.
 */
#include "services/NeverSleep.h"

#include "platform/app/App.h"
#include "platform/device/Device.h"

namespace solitaire {

void NeverSleep::Awake() {
  if (GetApp().HasDevice()) GetApp().GetDevice().SetSleepTimeout(platform::SleepTimeout::NeverSleep);
}

}  // namespace solitaire
