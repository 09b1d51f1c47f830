#!/usr/bin/env python3
"""How the technique solver grades the rated puzzles: per rating, how many it solves without
guessing and its scores; then the Spearman rank correlation (ties averaged) between its
scores and the ratings. A stuck puzzle scores 12.0, above every solved one.

Usage: scripts/solver-report.py [SUDOKU_CORE [RATED_TSV]]
  (defaults: build/sudoku-core and tests/data/rated-puzzles.tsv)
"""
import subprocess
import sys
import time
from collections import defaultdict


def ranks(values):
    order = sorted(range(len(values)), key=lambda i: values[i])
    r = [0.0] * len(values)
    i = 0
    while i < len(order):
        j = i
        while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
            j += 1
        for k in range(i, j + 1):
            r[order[k]] = (i + j) / 2 + 1
        i = j + 1
    return r


def spearman(a, b):
    ra, rb = ranks(a), ranks(b)
    n = len(a)
    ma, mb = sum(ra) / n, sum(rb) / n
    cov = sum((x - ma) * (y - mb) for x, y in zip(ra, rb))
    va = sum((x - ma) ** 2 for x in ra)
    vb = sum((y - mb) ** 2 for y in rb)
    return cov / (va * vb) ** 0.5


def main():
    core = sys.argv[1] if len(sys.argv) > 1 else "build/sudoku-core"
    data = sys.argv[2] if len(sys.argv) > 2 else "tests/data/rated-puzzles.tsv"
    rows = []
    with open(data) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            rating, puzzle, _solution = line.split("\t")
            rows.append((float(rating), puzzle))
    start = time.monotonic()
    out = subprocess.run([core, "grade"], input="\n".join(p for _, p in rows) + "\n",
                         capture_output=True, text=True).stdout.splitlines()
    seconds = time.monotonic() - start
    if len(out) != len(rows):
        sys.exit("expected %d lines from %s grade, got %d" % (len(rows), core, len(out)))
    by_rating = defaultdict(list)
    scores = []
    for (rating, _), line in zip(rows, out):
        score, grade, hardest = line.split("\t")
        scores.append(float(score))
        by_rating[rating].append((float(score), hardest))
    print("rating  solved  scores (hardest technique counts)")
    for rating in sorted(by_rating):
        entries = by_rating[rating]
        solved = sum(1 for _, h in entries if h != "stuck")
        techniques = defaultdict(int)
        for _, h in entries:
            techniques[h] += 1
        print("%5.1f  %3d/%-3d  %s  %s" % (rating, solved, len(entries),
                                          " ".join("%.1f" % s for s, _ in sorted(entries)),
                                          ", ".join("%s %d" % kv for kv in sorted(techniques.items()))))
    ratings = [r for r, _ in rows]
    print("Spearman rank correlation: %.4f" % spearman(scores, ratings))
    print("graded %d puzzles in %.2f s (one process)" % (len(rows), seconds))


if __name__ == "__main__":
    main()
