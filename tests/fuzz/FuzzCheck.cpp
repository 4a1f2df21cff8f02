/*
 * Sends a failed check to the replaceable handler, or prints it and traps.
 */
#include "tests/fuzz/FuzzCheck.h"

#include <cstdio>

namespace solitaire::fuzz {
namespace {

[[noreturn]] void Trap(const std::string& what) {
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what.c_str());
  std::fflush(stderr);
  __builtin_trap();
}

FailureHandler handler = nullptr;

}  // namespace

void SetFailureHandler(FailureHandler newHandler) { handler = newHandler; }

void Require(bool condition, const std::string& what) {
  if (condition) return;
  if (handler) handler(what);
  // Reached when no handler is set or one returns, so a failed check never continues.
  Trap(what);
}

}  // namespace solitaire::fuzz
