#!/usr/bin/env bash
# The figures of the README's "Performance and reliability" section, measured here and printed as a
# table (medians of 5 repetitions for the benchmarks). Builds what it runs (Release, build/figures).
#   scripts/figures.sh [--soak GAMES] [--kill POINTS]
# Needs xvfb-run for the figures with a window (skipped with a note when it is missing). The soak and
# kill totals are run only when asked for (a long run takes minutes: 2,000 games about 25 min).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
soak=0
kill=0
while [ $# -gt 0 ]; do
  case "$1" in
    --soak) soak="$2"; shift ;;
    --kill) kill="$2"; shift ;;
    *) echo "usage: scripts/figures.sh [--soak GAMES] [--kill POINTS]" >&2; exit 2 ;;
  esac
  shift
done
dir="${FIGURES_BUILD:-$root/build/figures}"
jobs="${SOLITAIRE_JOBS:-3}"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2" >/dev/null
cmake --build "$dir" -j"$jobs" --target solitaire bench_table bench_engine bench_reliability solitaire-soak \
  solitaire-killtest >/dev/null
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
bin="$dir/app/solitaire"
# Straight to the table: no logo waits, the consent step answered as outside the consent region.
start=(--no-logo --consent-region outside --seed 3)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
rows=()
row() { rows+=("| $1 | $2 | \`$3\` |"); }

# The median of a benchmark, in its own unit.
median() {  # median BINARY FILTER
  "$1" --benchmark_filter="^$2(/.*)?\$" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '$1 ~ /_median"?$/ { printf "%.1f %s", $3, $5 }' | tr -d '"'
}
b="$dir/bench"
row "Table frame, headless, no drawing: during the deal" "$(median "$b/view/bench_table" BM_TableFrameDuringDeal)" \
  "bench_table --benchmark_filter=BM_TableFrameDuringDeal"
row "Table frame, headless, no drawing: during a drag" "$(median "$b/view/bench_table" BM_TableFrameDuringDrag)" \
  "bench_table --benchmark_filter=BM_TableFrameDuringDrag"
row "Table frame, headless, no drawing: idle" "$(median "$b/reliability/bench_reliability" BM_TableFrameIdle)" \
  "bench_reliability --benchmark_filter=BM_TableFrameIdle"
row "Start to the first dealt, playable frame (headless)" "$(median "$b/view/bench_table" BM_StartToFirstPlayableFrame)" \
  "bench_table --benchmark_filter=BM_StartToFirstPlayableFrame"
row "Save per committed placement (layout, click log, counters)" \
  "$(median "$b/view/bench_table" BM_SaveAfterCommittedPlacement)" "bench_table --benchmark_filter=BM_SaveAfterCommittedPlacement"
for mode in One Three; do
  us="$(median "$b/engine/bench_engine" "BM_SolveDraw$mode" | awk '{print $1}')"
  row "Solver, draw ${mode,,}: deals solved or given up per second" "$(awk -v u="$us" 'BEGIN { printf "%.0f /s", 1e6 / u }')" \
    "bench_engine --benchmark_filter=BM_SolveDraw$mode"
done

# A whole game: the deal's stored solution played through drags and stock taps, then the win.
printf 'wait 2.5\ndump -\nquit\n' | "$bin" --headless --size 1080x1920 --data-dir "$work/deal" "${start[@]}" --script - 2>/dev/null |
  python3 -c '
import json, sys
state = json.loads(sys.stdin.readline())
print("wait 2.5")
for step in state["settings"]["data2"].split("*"):
    action, source, target = (int(x) for x in step.split(":"))
    if action == 1: print(f"drag-card {source} {target}\nwait 0.4")
    elif 3 <= action <= 6: print("tap-card -100\nwait 0.4")
print("wait 8\nquit")' >"$work/game.txt"
peak() { awk -F': ' '/Maximum resident set size/ { printf "%.1f MB", $2 / 1024 }' "$1"; }
/usr/bin/time -v "$bin" --headless --size 1080x1920 --data-dir "$work/headless" "${start[@]}" --script "$work/game.txt" \
  >/dev/null 2>"$work/headless.time"
row "Peak memory of a whole game, headless 1080×1920" "$(peak "$work/headless.time")" \
  "/usr/bin/time -v solitaire --headless --size 1080x1920 --no-logo --consent-region outside --seed 3 --script game.txt"
if command -v xvfb-run >/dev/null; then
  xvfb=(xvfb-run -a -s "-screen 0 1280x2000x24")
  SDL_VIDEODRIVER=x11 "${xvfb[@]}" /usr/bin/time -v "$bin" --size 1080x1920 --data-dir "$work/window" "${start[@]}" \
    --script "$work/game.txt" >/dev/null 2>"$work/window.time"
  row "Peak memory of a whole game with a window 1080×1920 (Xvfb)" "$(peak "$work/window.time")" \
    "xvfb-run -a -s \"-screen 0 1280x2000x24\" /usr/bin/time -v solitaire --size 1080x1920 --no-logo --consent-region outside --seed 3 --script game.txt"
  printf 'wait 3\ntap-card -100\nwait 1\nwindow 60\nquit\n' >"$work/idle.txt"
  idle="$(SDL_VIDEODRIVER=x11 "${xvfb[@]}" "$bin" --size 1080x1920 --data-dir "$work/idle" "${start[@]}" --script "$work/idle.txt" 2>/dev/null |
    sed -n 's/.*(\(.*% of one core\)).*/\1/p')"
  row "Idle CPU, table with the clock running, window 1080×1920 (Xvfb), 60 s" "$idle" \
    "xvfb-run ... solitaire --size 1080x1920 --script idle.txt  (wait 3, tap-card -100, wait 1, window 60)"
else
  row "Figures with a window" "skipped: xvfb-run is not installed" "apt-get install xvfb"
fi

if [ "$soak" -gt 0 ]; then
  row "Invariant run (random play)" "$("$dir/tests/reliability/solitaire-soak" --games "$soak" 2>/dev/null | tail -1)" \
    "solitaire-soak --games $soak"
fi
if [ "$kill" -gt 0 ]; then
  row "Kill anywhere (SIGKILL, start again)" "$("$dir/tests/reliability/solitaire-killtest" --points "$kill" 2>/dev/null | tail -1)" \
    "solitaire-killtest --points $kill"
fi

echo "| What | Median / value | Command |"
echo "|---|---|---|"
printf '%s\n' "${rows[@]}"
