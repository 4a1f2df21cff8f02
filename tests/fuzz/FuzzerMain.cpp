// The libFuzzer hooks of one target; SOLITAIRE_FUZZ_ENTRY names its entry function (FuzzEntries.h).

#include "platform/core/Log.h"
#include "tests/fuzz/FuzzEntries.h"

// The warnings that bad input is meant to produce stay off stderr, where libFuzzer reports.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return solitaire::fuzz::SOLITAIRE_FUZZ_ENTRY(data, size);
}
