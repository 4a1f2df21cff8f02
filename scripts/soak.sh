#!/usr/bin/env bash
# The long invariant run: N games of seeded random play of the real app, the table's invariants
# checked after every step. Builds solitaire-soak (Release, in build/soak) and runs it; its last line
# is "games N, steps M, violations V", and it exits 1 when there was a violation.
#   scripts/soak.sh N [--seed S] [--strict]
# A violation prints its seed and step; replay it with
#   build/soak/tests/reliability/solitaire-soak --seed S --replay-to STEP
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/soak.sh N [--seed S] [--strict]" >&2
  exit 2
fi
games="$1"
shift
dir="$root/build/soak"
jobs="${SOLITAIRE_JOBS:-$(nproc)}"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2" -DSOLITAIRE_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$jobs" --target solitaire-soak >/dev/null
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
exec "$dir/tests/reliability/solitaire-soak" --games "$games" "$@"
