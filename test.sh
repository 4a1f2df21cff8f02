#!/usr/bin/env bash
# Builds everything from scratch and runs every test: a warnings-as-errors build, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer.
#   ./test.sh              everything
#   ./test.sh --fast       only the normal build (no sanitizer pass)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fast=0
for arg in "$@"; do
  case "$arg" in
    --fast) fast=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done
"$root/scripts/install-deps.sh"
jobs="$(nproc)"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"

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
    ctest --test-dir "$root/build/asan" --output-on-failure -j"$jobs"
fi
