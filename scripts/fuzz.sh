#!/bin/sh
# Builds the fuzz targets of the plain game code with clang and runs each for a while.
#   fuzz.sh SECONDS [BUILD_DIR]
# SECONDS per target; BUILD_DIR defaults to build-fuzz. New inputs go to BUILD_DIR/fuzz/corpus
# (kept between runs), the seeds in tests/fuzz/corpus are only read, and whatever a target
# finds is saved as BUILD_DIR/fuzz/findings/<target>/crash-*, leak-*, timeout-* or oom-*, with
# its log next to it. Exits non-zero when any target found something.
set -u

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 SECONDS [BUILD_DIR]" >&2
  exit 2
fi
seconds=$1
case "$seconds" in
  '' | *[!0-9]*) echo "$0: SECONDS must be a whole number" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-build-fuzz}
case "$build" in
  /*) ;;
  *) build="$root/$build" ;;
esac

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DSUDOKU_FUZZ=ON -DSUDOKU_TESTS=OFF \
    -DSUDOKU_BENCH=OFF >/dev/null || exit 1
fi
cmake --build "$build" -j 2 >/dev/null || { cmake --build "$build" -j 1; exit 1; }

# Longest input worth trying per target: a board is 81 cells, a drawing input 529 bytes, a
# whole store about 1100, and a game file stops mattering after 82 lines of 86 bytes.
max_len() {
  case "$1" in
    counter) echo 81 ;;
    import) echo 256 ;;
    printout) echo 529 ;;
    store) echo 2048 ;;
    ini) echo 4096 ;;
    gamefile) echo 8192 ;;
  esac
}

failed=0
for what in ini import gamefile printout store counter; do
  exe="$build/tests/fuzz/fuzz_$what"
  corpus="$build/fuzz/corpus/$what"
  findings="$build/fuzz/findings/$what"
  log="$findings/fuzz.log"
  mkdir -p "$corpus" "$findings"
  # Findings of an earlier run are that run's; a fixed fault must not fail this one.
  rm -f "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-* \
    "$findings"/slow-unit-*
  "$exe" "$corpus" "$root/tests/fuzz/corpus/$what" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$what")" \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  found=$(cd "$findings" && ls crash-* leak-* timeout-* oom-* 2>/dev/null | tr '\n' ' ')
  if [ "$status" -ne 0 ] || [ -n "$found" ]; then
    failed=1
    echo "fuzz_$what: FAILED after ${runs:-?} inputs (exit $status): ${found:-see the log}"
    echo "  log: $log"
    grep -m 5 -E '^(==[0-9]+==ERROR|SUMMARY|.*check failed)' "$log" | sed 's/^/  /'
  else
    echo "fuzz_$what: ${runs:-?} inputs in ${seconds} s, nothing found"
  fi
done
exit "$failed"
