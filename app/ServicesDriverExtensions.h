#pragma once
// The headless driver's view of the framework services: the dump section "ads" (the advertising
// manager's adapters, policy state, the open placeholder ad and banner, the results delivered to
// callers, the app's pause state). The placeholder ad's buttons are tapped with tap-node
// ("AdClose", "AdWatch", "AdSkip").

namespace platform {
class Driver;
}

namespace solitaire {

void RegisterServicesDriverExtensions(platform::Driver& driver);

}  // namespace solitaire
