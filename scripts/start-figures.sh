#!/usr/bin/env bash
# Start, idle and memory figures of the game in a window, this tree against an earlier commit in
# the same run, so a regression shows as a ratio. Under a virtual X display (Xvfb), rounds of both
# builds interleaved, each with a fresh data folder:
#   - from process start (a small X11 watcher sampling the window every 20 ms, scripts/xwatch.c):
#     window mapped, first picture, first table picture, first face-up card, the last change of the
#     picture (the dealt table at rest) and the log line of the overlay lifted (input accepted; the
#     earlier commit may not write it), default start and --no-logo; and the steps the game logs on
#     the way: the consent step ("LoadGDPR") and the table's art drawn during the logo;
#   - idle CPU over 60 s with the dealt table at rest, clock still and clock running (the game's
#     `window 60`, its own user + system time, all threads);
#   - peak memory (/usr/bin/time -v) of a whole game to the result window at 1080x1920 (memory.sh).
#   scripts/start-figures.sh [BASE_COMMIT] [ROUNDS]      (defaults: HEAD~1, 5)
# START_ONLY=1 measures the start only (no idle CPU, no memory). START_FRAMES=DIR keeps every new
# picture of each build's first round in DIR/{base,head}-{default,nologo}/ (quarter-size PPMs named
# by their time), to look for blank or doubled frames.
# Builds in build/start/{head,base} (Release, -j${SOLITAIRE_JOBS:-4}); START_HEAD_BINARY and
# START_BASE_BINARY use built binaries instead (each finds the data folder upwards from its own folder).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
base="${1:-HEAD~1}"
rounds="${2:-5}"
jobs="${SOLITAIRE_JOBS:-4}"
out="$root/build/start"
mkdir -p "$out"
build() {  # build SOURCE_DIR BUILD_DIR
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DSOLITAIRE_BENCH=OFF \
    -DSOLITAIRE_TESTS=OFF >/dev/null
  cmake --build "$2" -j"$jobs" --target solitaire >/dev/null
}
head_bin="${START_HEAD_BINARY:-}"
base_bin="${START_BASE_BINARY:-}"
if [ -z "$head_bin" ]; then
  build "$root" "$out/head"
  head_bin="$out/head/app/solitaire"
fi
if [ -z "$base_bin" ]; then
  rm -rf "$out/base-src" && mkdir -p "$out/base-src"
  git -C "$root" archive "$base" | tar -x -C "$out/base-src"
  build "$out/base-src" "$out/base"
  base_bin="$out/base/app/solitaire"
  # The game looks for its data folder upwards from its own folder: the earlier commit's data goes
  # beside its binary, or it would find this tree's.
  rm -rf "$out/base/app/data"
  git -C "$root" archive "$base" data | tar -x -C "$out/base/app"
fi
for tool in Xvfb cc /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "start-figures.sh: needs $tool" >&2; exit 2; }
done
work="$(mktemp -d)"
cc -O2 -o "$work/xwatch" "$root/scripts/xwatch.c" -lX11
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY="$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
flags=(--size 535x952 --consent-region outside --seed 17)

# start WHICH BIN MODE: one watched start, appended to $work/WHICH-MODE
start() {
  local extra=()
  [ "$3" = nologo ] && extra=(--no-logo)
  local data="$work/data-$RANDOM$RANDOM"
  local frames=()
  if [ -n "${START_FRAMES:-}" ] && [ ! -d "$START_FRAMES/$1-$3" ]; then
    mkdir -p "$START_FRAMES/$1-$3"
    frames=(-f "$START_FRAMES/$1-$3")
  fi
  HOME="$work/home-$RANDOM" "$work/xwatch" -a "${frames[@]}" -m "Loading overlay lifted" -t 7 -- "$2" "${flags[@]}" \
    --data-dir "$data" "${extra[@]}" 2>/dev/null |
    awk '$1 != "line" { print; next }
         /LoadGDPR/ && !c { print "consent", $2; c = 1 }
         /art drawn in/ && !a { print "prepared", $2; a = 1 }' | tr '\n' ' ' >>"$work/$1-$3"
  echo >>"$work/$1-$3"
  rm -rf "$data"
}
# idle WHICH BIN: the table at rest 60 s with the clock still, then 60 s with it running. Each
# measured minute follows 10 s of the window's loop unmeasured: the winnability judge's search after
# the deal and after the draw (wall-clock time on its own thread, so it outlasts the script's
# game-time waits) is work, not idle.
idle() {
  local data="$work/data-$RANDOM$RANDOM"
  printf 'wait 5\nsettle\nwindow 10\nwindow 60\ntap-card -100\nsettle\nwindow 10\nwindow 60\nquit\n' >"$work/idle.script"
  "$2" "${flags[@]}" --data-dir "$data" --script "$work/idle.script" 2>/dev/null |
    sed -n 's/.*(\([0-9.]*\)% of one core).*/\1/p' | sed -n '2p;4p' | tr '\n' ' ' >>"$work/$1-idle"
  echo >>"$work/$1-idle"
  rm -rf "$data"
}
for ((r = 0; r < rounds; ++r)); do
  for which in base head; do
    bin="$base_bin"
    [ "$which" = head ] && bin="$head_bin"
    start "$which" "$bin" default
    start "$which" "$bin" nologo
  done
done
if [ -z "${START_ONLY:-}" ]; then
  for which in base head; do
    bin="$base_bin"
    [ "$which" = head ] && bin="$head_bin"
    idle "$which" "$bin"
  done
fi

# median FILE FIELD_NAME: the median of that field over the rounds (-1: never seen)
median() {
  python3 - "$1" "$2" <<'PY'
import sys, statistics
vals = []
for line in open(sys.argv[1]):
    w = line.split()
    d = dict(zip(w[0::2], w[1::2]))
    if sys.argv[2] in d: vals.append(float(d[sys.argv[2]]))
seen = [v for v in vals if v >= 0]
print(f"{statistics.median(seen):.0f}" if seen else "-")
PY
}
ratio() { python3 -c "import sys; a,b=sys.argv[1:]; print('-' if '-' in (a,b) or float(a)==0 else f'{float(b)/float(a):.2f}')" "$1" "$2"; }
printf '%-44s %10s %10s %7s\n' "from process start, ms (median of $rounds)" "$base" "this tree" "ratio"
for mode in default nologo; do
  for field in mapped picture consent prepared table card lastChange mark; do
    a="$(median "$work/base-$mode" $field)"
    b="$(median "$work/head-$mode" $field)"
    printf '%-44s %10s %10s %7s\n' "$mode: $field" "$a" "$b" "$(ratio "$a" "$b")"
  done
done
[ -n "${START_ONLY:-}" ] && exit 0
read -r bs br <"$work/base-idle" || true
read -r hs hr <"$work/head-idle" || true
printf '%-44s %10s %10s\n' "idle CPU %, table at rest, clock still, 60 s" "${bs:--}" "${hs:--}"
printf '%-44s %10s %10s\n' "idle CPU %, table at rest, clock running" "${br:--}" "${hr:--}"
for which in base head; do
  bin="$base_bin"
  [ "$which" = head ] && bin="$head_bin"
  echo "peak memory, $which:"
  MEMORY_BINARY="$bin" "$root/scripts/memory.sh" 1 2>/dev/null || true
done
