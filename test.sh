#!/usr/bin/env bash
# Builds everything from scratch and runs every test: a warnings-as-errors build, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target briefly.
#   ./test.sh              everything
#   ./test.sh --fast       only the normal build (no sanitizer pass, no fuzzing)
#   ./test.sh --soak N     only the long invariant run: N games of seeded random play (Release build)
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

# Optimised without debug information, and the sanitizer pass unoptimised with line tables only: the
# whole run must stay well inside CI's time on a 2-core machine.
build "$root/build/test" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2"
ctest --test-dir "$root/build/test" --output-on-failure -j"$jobs"

if [ "$fast" -eq 0 ]; then
  build "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" -DSOLITAIRE_SANITIZE=ON \
    -DSOLITAIRE_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" ctest --test-dir "$root/build/asan" --output-on-failure -j"$jobs"
fi

# Every fuzz target for a short, bounded time under the sanitizers (a Clang build of its own).
if [ "$fast" -eq 0 ] && [ -x "$root/scripts/fuzz.sh" ]; then
  "$root/scripts/fuzz.sh"
fi
