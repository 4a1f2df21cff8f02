#include <iostream>
#include <string>
#include <vector>

#include "app/Main.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return solitaire::RunApp(args, std::cin, std::cout, std::cerr);
}
