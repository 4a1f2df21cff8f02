// solitaire-cli: makes, verifies, replays and solves deals (see tools/SolitaireCli.h).

#include "tools/SolitaireCli.h"

#include <iostream>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  return solitaire::SolitaireCli::Run(args, std::cout, std::cerr);
}
