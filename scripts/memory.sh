#!/usr/bin/env bash
# Peak memory of the game (maximum resident set size of /usr/bin/time -v), the median of 3 runs, for
# the logo alone, a dealt table and a whole game won to the result window, headless and in a window
# at 1080×1920 (the window under xvfb-run, skipped with a note when it is missing). Builds what it
# runs (Release, build/memory) unless MEMORY_BINARY names a built solitaire. MEMORY_BASELINE names
# another built solitaire (say the previous commit's) measured in the same run, its runs interleaved
# with this one's, each case then printed as before / after and their ratio.
#   scripts/memory.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-3}"
dir="${MEMORY_BUILD:-$root/build/memory}"
bin="${MEMORY_BINARY:-}"
if [ -z "$bin" ]; then
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$dir" -j"${SOLITAIRE_JOBS:-3}" --target solitaire >/dev/null
  bin="$dir/app/solitaire"
fi
if [ ! -x /usr/bin/time ]; then
  echo "memory.sh: needs /usr/bin/time (Debian package time)" >&2
  exit 2
fi
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
seed=17
flags=(--seed "$seed" --consent-region outside)

# The scripts. The logo: its first frames; the table: dealt and at rest after the logo.
printf 'frames 1\nwait 1\nframes 1\nquit\n' >"$work/logo.script"
printf 'wait 6\nframes 1\nquit\n' >"$work/table.script"
# The whole game: the deal's stored solution read from a first run with the same seed, played as a
# player would (a drag per card move, a tap on the stock per draw), then the win window, the card
# dance, a tap and the result window.
mkdir -p "$work/probe"
solution="$(printf 'wait 6\nsettle\ndump -\nquit\n' |
  "$bin" --headless --size 1080x1920 --data-dir "$work/probe" --script - "${flags[@]}" 2>/dev/null |
  tail -n 1 | sed -n 's/.*"data2":"\([^"]*\)".*/\1/p')"
if [ -z "$solution" ]; then
  echo "memory.sh: no stored solution in the probe run's dump" >&2
  exit 1
fi
{
  printf 'wait 6\nsettle\n'
  tr '*' '\n' <<<"$solution" | while IFS=: read -r action from to; do
    if [ "$action" = 1 ]; then
      printf 'drag-card %s %s\nsettle\n' "$from" "$to"
    elif [ "$action" -ge 3 ] 2>/dev/null && [ "$action" -le 6 ]; then
      printf 'tap-card -100\nsettle\n'
    fi
  done
  # The win window (4 s), the dance rising to its track, a tap, the fly-out and the result window.
  printf 'wait 5\nwait 4\ntap 540 700\nframes 60\ndump %s\nquit\n' "$work/game.json"
} >"$work/game.script"

# Maximum resident set size in MB of one run: peak MODE CASE [BINARY]
peak() {
  local data="$work/data-$1-$2-$RANDOM" exe="${3:-$bin}"
  rm -rf "$data"
  local cmd=("$exe" --size 1080x1920 --data-dir "$data" --script "$work/$2.script" "${flags[@]}")
  if [ "$1" = headless ]; then
    cmd=("$exe" --headless --size 1080x1920 --data-dir "$data" --script "$work/$2.script" "${flags[@]}")
    /usr/bin/time -v "${cmd[@]}" >/dev/null 2>"$work/time.txt" || true
  else
    xvfb-run -a -s "-screen 0 1280x2000x24" /usr/bin/time -v "${cmd[@]}" >/dev/null 2>"$work/time.txt" || true
  fi
  if [ "$2" = game ] && ! grep -q '"ResultWindow"' "$work/game.json" 2>/dev/null; then
    echo "memory.sh: the $1 game did not reach the result window" >&2
  fi
  rm -f "$work/game.json"
  awk -F: '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$work/time.txt"
}
median() { sort -n | awk 'NF { v[++n] = $1 } END { print v[int((n + 1) / 2)] }'; }

modes=(headless)
if command -v xvfb-run >/dev/null; then
  modes+=(window)
else
  echo "memory.sh: no xvfb-run, the window figures are skipped" >&2
fi
baseline="${MEMORY_BASELINE:-}"
if [ -n "$baseline" ] && [ ! -x "$baseline" ]; then
  echo "memory.sh: MEMORY_BASELINE is not an executable: $baseline" >&2
  exit 2
fi
if [ -z "$baseline" ]; then
  echo "| case (1080x1920) | $(printf '%s peak MB | ' "${modes[@]}")"
  echo "|---|$(printf -- '---|%.0s' "${modes[@]}")"
else
  echo "| case (1080x1920) | $(printf '%s peak MB, before / after (ratio) | ' "${modes[@]}")"
  echo "|---|$(printf -- '---|%.0s' "${modes[@]}")"
fi
for c in logo table game; do
  line="| $c |"
  for m in "${modes[@]}"; do
    if [ -z "$baseline" ]; then
      values="$(for _ in $(seq "$runs"); do peak "$m" "$c"; echo; done)"
      line+=" $(median <<<"$values") ($(tr '\n' ' ' <<<"$values" | sed 's/ *$//')) |"
    else
      # Interleaved, so a change in the machine's load weighs on both alike.
      before="" after=""
      for _ in $(seq "$runs"); do
        before+="$(peak "$m" "$c" "$baseline")"$'\n'
        after+="$(peak "$m" "$c")"$'\n'
      done
      b="$(median <<<"$before")" a="$(median <<<"$after")"
      line+=" $b / $a ($(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')) |"
    fi
  done
  echo "$line"
done
