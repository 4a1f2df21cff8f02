#!/usr/bin/env bash
# Builds everything from scratch and runs every test: one build with warnings as errors, optimised
# (-O1) and instrumented with AddressSanitizer and UndefinedBehaviorSanitizer, its tests (the
# benchmarks are built too, to keep them compiling; scripts/figures.sh measures them in a release
# build), then every fuzz target briefly.
#   ./test.sh              everything
#   ./test.sh --fast       a release build (-O2, no sanitizers) and its tests only
#   ./test.sh --soak N     only the long invariant run: N games of seeded random play (release build)
#   ./test.sh --web        only the web build's browser test (builds the web libraries' cache when
#                          missing, ~10 min; see scripts/web.sh); the full run does it when the cache is there
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fast=0
soak=""
web=0
while [ $# -gt 0 ]; do
  case "$1" in
    --fast) fast=1 ;;
    --web) web=1 ;;
    --soak)
      shift
      [[ "${1:-}" =~ ^[0-9]+$ ]] || { echo "--soak takes a number of games" >&2; exit 2; }
      soak="$1" ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
  shift
done
"$root/scripts/install-deps.sh"
jobs="$(nproc)"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"

if [ "$web" -eq 1 ]; then
  exec "$root/scripts/web.sh" test
fi

if [ -n "$soak" ]; then
  exec "$root/scripts/soak.sh" "$soak"
fi

build() {  # build DIR extra-cmake-args... (CC and CXX from the environment)
  local dir="$1"; shift
  rm -rf "$dir"
  cmake -S "$root" -B "$dir" -DSOLITAIRE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

if [ "$fast" -eq 1 ]; then
  build "$root/build/test" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2"
  ctest --test-dir "$root/build/test" --output-on-failure -j"$jobs"
  exit 0
fi

# One build serves every test: the sanitizers find what an unchecked build would let pass, and -O1
# keeps both the build and the runs inside CI's time on a 2-core machine. Where Clang can build
# libFuzzer targets, that build is a Clang one and holds the fuzz targets too (production code with
# coverage counters), so the fuzz step needs no build of its own; elsewhere it is a g++ build and the
# fuzz step is skipped.
started=$(date +%s)
fuzz_probe="$(mktemp -d)"
printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' > "$fuzz_probe/p.cpp"
if command -v clang >/dev/null && command -v clang++ >/dev/null &&
   clang++ -fsanitize=fuzzer,address,undefined "$fuzz_probe/p.cpp" -o "$fuzz_probe/p" 2>/dev/null; then
  CC=clang CXX=clang++ build "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" \
    "-DCMAKE_C_FLAGS_DEBUG=-O1 -gline-tables-only" -DSOLITAIRE_SANITIZE=ON -DSOLITAIRE_FUZZ=ON
  fuzz_tree="$root/build/asan"
else
  build "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DSOLITAIRE_SANITIZE=ON
  fuzz_tree=""
fi
rm -rf "$fuzz_probe"
built=$(date +%s)
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" ctest --test-dir "$root/build/asan" --output-on-failure -j"$jobs"
tested=$(date +%s)

# Every fuzz target for a short, bounded time under the sanitizers, from the build above.
FUZZ_TREE="$fuzz_tree" "$root/scripts/fuzz.sh"
fuzzed=$(date +%s)

# The web build in a real browser, when this machine has the web libraries built (a fresh machine has
# not: building them takes ~10 minutes, ./test.sh --web does).
if "$root/scripts/web.sh" have-libs; then
  "$root/scripts/web.sh" test
else
  echo "web: browser test skipped: no web libraries in ${SOLITAIRE_WEB_CACHE:-$HOME/.cache/solitaire-web} (./test.sh --web builds them)"
fi
finished=$(date +%s)
echo "test.sh: configure+build $((built - started)) s, ctest $((tested - built)) s, fuzz $((fuzzed - tested)) s," \
  "web $((finished - fuzzed)) s"
