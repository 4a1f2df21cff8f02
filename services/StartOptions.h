#pragma once
// How this run starts, set by the program before the first scene is built and kept in the app's
// instances: the driver's --no-logo (or SessionOptions.noLogo) skips the start-up scene's authored
// waits (the logo's animationTime, a splash panel's time, the 1 s before the launch and the splash
// scene's 0.1 s), not its steps: the consent step still runs.

namespace solitaire {

struct StartOptions {
  bool skipWaits = false;  // false  skip the authored waits of the start-up and splash scenes
};

}  // namespace solitaire
