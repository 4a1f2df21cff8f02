#pragma once
// Runs solitaire-cli in-process with the given arguments and keeps its exit code and both outputs.

#include <sstream>
#include <string>
#include <vector>

#include "tools/SolitaireCli.h"

namespace solitaire::test {

struct CliRun {
  int code = 0;
  std::string out, err;
};

inline CliRun Cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  CliRun run;
  run.code = SolitaireCli::Run(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace solitaire::test
