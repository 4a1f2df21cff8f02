#include <iostream>
#include <string>
#include <vector>

#include "app/Main.h"
#include "platform/device/QuitSignals.h"

int main(int argc, char** argv) {
  // SIGTERM and SIGINT end the app as a quit does, at the next frame, with everything saved.
  platform::QuitSignals::Install();
  std::vector<std::string> args(argv + 1, argv + argc);
  return solitaire::RunApp(args, std::cin, std::cout, std::cerr);
}
