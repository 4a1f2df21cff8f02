#pragma once
// The orientation's driver lines and dump section: `safe-area X Y W H` and `cutout X Y W H` /
// `cutout none` set the screen's safe area and cut-outs (screenshot pixels, top-left origin), and the
// dump's `orientation` gives the setting, the screen lock, isVertical, the ratio class, the table
// canvas's reference and matching, and the safe-area insets applied to the table (layout units).

namespace platform {
class Driver;
}

namespace solitaire {

void RegisterOrientationDriverExtensions(platform::Driver& driver);

}  // namespace solitaire
