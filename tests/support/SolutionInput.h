#pragma once
// The driver lines a player's input makes of a stored solution line ("action:from:to*..."): a drag of
// the card onto its place for a card move (action 1), a tap on the stock for a draw or a recycle
// (actions 3 to 6); the other steps follow from those and need no input.

#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct SolutionStep {
  int action = 0;    // the stored step's action
  std::string line;  // the driver line that plays it
};

inline std::vector<SolutionStep> SolutionInput(const std::string& solution) {
  std::vector<SolutionStep> steps;
  std::stringstream all(solution);
  std::string step;
  while (std::getline(all, step, '*')) {
    int action = 0, from = 0, to = 0;
    char colon = 0;
    std::stringstream fields(step);
    fields >> action >> colon >> from >> colon >> to;
    if (action == 1)
      steps.push_back({action, "drag-card " + std::to_string(from) + " " + std::to_string(to)});
    else if (action >= 3 && action <= 6)
      steps.push_back({action, "tap-card -100"});
  }
  return steps;
}

}  // namespace testsupport
