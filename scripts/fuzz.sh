#!/usr/bin/env bash
# Runs every libFuzzer target for a short, bounded time under AddressSanitizer and
# UndefinedBehaviorSanitizer:
#   scripts/fuzz.sh [SECONDS]     SECONDS per target (default 12)
# Configures a Clang build in build/fuzz (-DSOLITAIRE_FUZZ=ON with ASan+UBSan, every library
# instrumented for coverage), builds only the fuzz targets, and runs each on a scratch copy of its
# seed corpus (tests/fuzz/corpus/<target>/), as many targets at a time as there are jobs
# (JOBS, default: the number of cores). New inputs stay in the scratch copy, never in the repository.
# With FUZZ_TREE=DIR (./test.sh sets it) the targets already built in DIR are run and nothing is built:
# a Clang tree configured with -DSOLITAIRE_SANITIZE=ON -DSOLITAIRE_FUZZ=ON; FUZZ_TREE empty or unset,
# the build of its own in build/fuzz.
# A crash, a hang, a leak or a broken invariant fails the run (exit 1) and prints the saved input and
# the command that reproduces it; to keep it as a regression test, copy the input into the target's
# corpus folder once the fault is fixed. Without a Clang that can build fuzzers: one message, exit 0.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-12}"
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { echo "fuzz.sh: SECONDS must be a whole number above 0" >&2; exit 2; }
jobs="${JOBS:-$(nproc)}"
build="$root/build/fuzz"
corpus="$root/tests/fuzz/corpus"
targets=(deal_line solution_line deal_file json_record setting_record stats_record saved_game challenge_in_match framework_keys
         store_file driver_script)

clangxx="$(command -v clang++ || true)"
clangc="$(command -v clang || true)"
probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
if [ -z "$clangxx" ] || [ -z "$clangc" ] ||
   ! printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' > "$probe/p.cpp" ||
   ! "$clangxx" -fsanitize=fuzzer,address,undefined "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz.sh: no Clang with libFuzzer here; the fuzz targets are skipped"
  exit 0
fi

started=$(date +%s)
if [ -n "${FUZZ_TREE:-}" ]; then
  build="$FUZZ_TREE"
  for name in "${targets[@]}"; do
    [ -x "$build/tests/fuzz/fuzz_$name" ] || { echo "fuzz.sh: $build has no fuzz_$name" >&2; exit 1; }
  done
else
# A build folder made by another compiler cannot be reconfigured for Clang: start it again.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*clang" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
mkdir -p "$build"
# -O1 with line tables: quick to build, fast enough to fuzz, and stacks name file and line. The
# sanitizers are those of -DSOLITAIRE_SANITIZE=ON, given here so that one check can be left out after
# them: Clang 14 cannot build coroutines with coverage counters and -fsanitize=function together.
sanitize="-fsanitize=address,undefined -fno-sanitize=function -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if ! CC="$clangc" CXX="$clangxx" cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
      "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" "-DCMAKE_C_FLAGS_DEBUG=-O1 -gline-tables-only" \
      "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $sanitize" "-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link $sanitize" \
      "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
      -DSOLITAIRE_FUZZ=ON -DSOLITAIRE_SANITIZE=OFF -DSOLITAIRE_BENCH=OFF >"$build/configure.log" 2>&1; then
  cat "$build/configure.log" >&2
  echo "fuzz.sh: configuring the fuzz build failed" >&2
  exit 1
fi
if ! cmake --build "$build" -j"$jobs" --target fuzz_targets >"$build/build.log" 2>&1; then
  grep -E "error|Error" -A5 "$build/build.log" | head -60 >&2
  echo "fuzz.sh: building the fuzz targets failed (log: $build/build.log)" >&2
  exit 1
fi
fi
built=$(date +%s)

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0}"
runs="$build/runs"
rm -rf "$runs"
mkdir -p "$runs"

# One target: fuzz a scratch copy of its corpus; the saved input of a fault lands in runs/<target>/.
run_target() {
  local name="$1" dir="$runs/$1"
  mkdir -p "$dir/corpus" "$dir/found"
  cp -r "$corpus/fuzz_$name/." "$dir/corpus/"
  "$build/tests/fuzz/fuzz_$name" "$dir/corpus" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 \
    -artifact_prefix="$dir/found/" -print_final_stats=1 >"$dir/log.txt" 2>&1
  echo $? >"$dir/status"
}

running=0
for name in "${targets[@]}"; do
  run_target "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
for name in "${targets[@]}"; do
  dir="$runs/$name"
  status="$(cat "$dir/status" 2>/dev/null || echo 1)"
  execs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log.txt" | grep -o '[0-9]*$' || true)"
  cov="$(grep -o 'cov: [0-9]*' "$dir/log.txt" | tail -1 || true)"
  if [ "$status" -eq 0 ]; then
    printf 'fuzz_%-16s ok      %8s runs  %s\n' "$name" "${execs:-?}" "${cov:-}"
    continue
  fi
  failed=1
  printf 'fuzz_%-16s FAILED  (exit %s; log %s)\n' "$name" "$status" "$dir/log.txt"
  grep -E "ERROR: |fuzz invariant broken|SUMMARY: |runtime error" "$dir/log.txt" | head -5 | sed 's/^/    /'
  for input in "$dir"/found/*; do
    [ -e "$input" ] || continue
    echo "    input:     $input"
    echo "    reproduce: $build/tests/fuzz/fuzz_$name $input"
  done
done
finished=$(date +%s)
echo "fuzz.sh: build $((built - started)) s, fuzzing $((finished - built)) s, ${#targets[@]} targets x ${seconds} s on $jobs jobs"
exit "$failed"
