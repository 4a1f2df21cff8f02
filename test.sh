#!/usr/bin/env bash
# Builds everything from scratch and runs every test: one build with warnings as errors, optimised
# (-O1) and instrumented with AddressSanitizer and UndefinedBehaviorSanitizer, its tests (the
# benchmarks are built too, to keep them compiling; scripts/figures.sh measures them in a release
# build), then every fuzz target briefly.
#   ./test.sh              everything
#   ./test.sh --fast       a release build (-O2, no sanitizers) and its tests only
#   ./test.sh --soak N     only the long invariant run: N games of seeded random play (release build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fast=0
soak=""
while [ $# -gt 0 ]; do
  case "$1" in
    --fast) fast=1 ;;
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

if [ -n "$soak" ]; then
  exec "$root/scripts/soak.sh" "$soak"
fi

build() {  # build DIR extra-cmake-args...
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
# keeps both the build and the runs inside CI's time on a 2-core machine.
build "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DSOLITAIRE_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" ctest --test-dir "$root/build/asan" --output-on-failure -j"$jobs"

# Every fuzz target for a short, bounded time under the sanitizers (a Clang build of its own).
"$root/scripts/fuzz.sh"
