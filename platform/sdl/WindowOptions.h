#pragma once
// How the desktop window is made.

#include <string>

namespace platform {

struct WindowOptions {
  int width = 1080;  // size asked for (--size), in points; shrunk evenly to fit the desktop
  int height = 1920;
  std::string title = "Solitaire";  // the window's title
  bool hidden = false;              // made but not shown (hidden windows are not drawn)
  bool allowDummyDriver = false;    // false: SDL's dummy video driver (no display) counts as no window;
                                    // tests set it to run a real window loop without a display
};

}  // namespace platform
