#!/usr/bin/env bash
# Builds the game (release) and starts it in a window. Extra arguments go to the game.
#   ./run.sh --web   builds the web page instead and serves it on 127.0.0.1 (scripts/web.sh serve)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "${1:-}" = "--web" ]; then
  exec "$root/scripts/web.sh" serve
fi
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DSOLITAIRE_TESTS=OFF -DSOLITAIRE_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target solitaire -j"$(nproc)"
exec "$root/build/release/app/solitaire" "$@"
