#!/bin/sh
# Golden outputs: what the command-line twin prints over the puzzles of the tests and a range
# of seeds, into one folder per build, so that a reshaping of the code can show that nothing a
# script sees changed:  sh scripts/golden.sh BUILD OUT  and then  diff -r OUT-before OUT-after.
set -eu
build=$1
out=$2
core="$build/sudoku-core"
data="$(dirname "$0")/../tests/data"
mkdir -p "$out"
rated=$(grep -v '^#' "$data/rated-puzzles.tsv" | cut -f2)
extreme=$(grep -v '^#' "$data/extreme-puzzles.txt")
for p in $rated; do echo "$p"; done | "$core" grade > "$out/grade-rated.txt" || true
for p in $extreme; do echo "$p"; done | "$core" grade > "$out/grade-extreme.txt" || true
: > "$out/explain-rated.txt"
for p in $rated; do "$core" explain "$p" >> "$out/explain-rated.txt" || true; done
: > "$out/explain-extreme.txt"
for p in $extreme; do "$core" explain "$p" >> "$out/explain-extreme.txt" || true; done
: > "$out/generate.txt"
for seed in 1 2 3 42 1000 123456 99999999; do
  for level in 0 1 2 3 4; do
    "$core" generate --level $level --seed $seed >> "$out/generate.txt"
    "$core" generate --level $level --seed $seed --graded >> "$out/generate.txt"
  done
done
first=$(echo "$rated" | head -1)
for kind in 1 2 3; do
  for size in dot normal big; do
    "$core" print --kind $kind --size $size "$first" > "$out/print-$kind-$size.txt" || true
  done
done
: > "$out/boards.txt"
for p in $(echo "$rated" | head -20) ................................................................................. \
    11............................................................................... ; do
  for command in check count unique hints import; do
    echo "== $command $p" >> "$out/boards.txt"
    "$core" $command "$p" >> "$out/boards.txt" 2>&1 || echo "status $?" >> "$out/boards.txt"
  done
done
