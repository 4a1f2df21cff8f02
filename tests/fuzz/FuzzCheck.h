#pragma once
// The invariant checks of the fuzz entry functions. Bad input is never a failure: an entry function
// reads it as the game does and only checks what must hold afterwards. A broken invariant is a fault
// of the code: the fuzz targets stop at once there (so libFuzzer keeps the input), the corpus test
// turns it into a test failure naming the input.

#include <string>

namespace solitaire::fuzz {

// Called with a one-line description of the broken invariant; must not return normally.
using FailureHandler = void (*)(const std::string& what);

// Replaces the handler (the default prints the line to stderr and traps).
void SetFailureHandler(FailureHandler handler);
// Calls the handler with `what` unless `condition` holds.
void Require(bool condition, const std::string& what);

}  // namespace solitaire::fuzz
