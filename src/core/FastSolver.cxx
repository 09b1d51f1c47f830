// The fast solution check: a depth-first search over copies of a small state (candidates per
// cell), with naked and hidden singles placed before every branch.
#include "core/FastSolver.h"

#include <cstdint>
#include <cstring>

#include "core/Units.h"

namespace core {

namespace {

// Holds no pointers, so a plain assignment copies the whole position and a failed branch needs no
// undo.
struct State {
  std::uint16_t cand[81];  // bit d: digit d still possible; 0 once filled
  std::uint8_t value[81];
  int open;
};

// A peer left without candidates is not reported here; settle finds it on its next pass.
bool place(State& s, int cell, int d) {
  if (!(s.cand[cell] & (1u << d))) return false;
  s.value[cell] = static_cast<std::uint8_t>(d);
  s.cand[cell] = 0;
  --s.open;
  const std::uint16_t keep = static_cast<std::uint16_t>(~(1u << d));
  for (int q : kUnitTables.peers[cell]) s.cand[q] &= keep;
  return true;
}

// Places every single; false on a contradiction.
bool settle(State& s) {
  // Each placement can create singles in cells and units already passed, so the passes repeat
  // until one places nothing.
  for (bool again = true; again;) {
    again = false;
    for (int c = 0; c < 81; ++c) {
      if (s.value[c]) continue;
      const unsigned m = s.cand[c];
      if (m == 0) return false;
      if ((m & (m - 1)) == 0) {
        place(s, c, __builtin_ctz(m));
        again = true;
      }
    }
    for (int u = 0; u < kUnits; ++u) {
      unsigned once = 0, twice = 0, placed = 0;
      for (int c : kUnitTables.unitCells[u]) {
        // Must come before the update of once, or every digit seen would count as seen twice.
        twice |= once & s.cand[c];
        once |= s.cand[c];
        // An empty cell sets bit 0 here, which the mask 0x3FE drops.
        placed |= 1u << s.value[c];
      }
      if (((once | placed) & 0x3FEu) != 0x3FEu) return false;
      // If one cell is the only place for both 4 and 7, placing 4 clears its candidates and 7
      // finds no cell; the next pass then sees 7 missing from the unit and fails.
      for (unsigned m = once & ~twice & 0x3FEu; m; m &= m - 1) {
        const int d = __builtin_ctz(m);
        for (int c : kUnitTables.unitCells[u])
          if (s.cand[c] & (1u << d)) {
            if (!place(s, c, d)) return false;
            again = true;
            break;
          }
      }
    }
  }
  return true;
}

void search(State s, FastCount& out) {
  if (!settle(s)) return;
  if (s.open == 0) {
    if (out.solutions++ == 0)
      for (int c = 0; c < 81; ++c) out.solution[c / N][c % N] = s.value[c];
    return;
  }
  // 10 exceeds any candidate count, so the first empty cell is always taken; after settle each has
  // at least two candidates.
  int best = -1, bestCount = 10;
  for (int c = 0; c < 81; ++c) {
    if (s.value[c]) continue;
    const int n = __builtin_popcount(s.cand[c]);
    if (n < bestCount) {
      best = c;
      bestCount = n;
    }
  }
  // The solution count is shared through out, so the second solution ends the loops of all outer
  // calls too.
  for (unsigned m = s.cand[best]; m && out.solutions < 2; m &= m - 1) {
    State next = s;
    place(next, best, __builtin_ctz(m));
    search(next, out);
  }
}

}  // namespace

FastCount countFast(const Grid& values) {
  HintMask all[N][N];
  for (auto& line : all)
    for (HintMask& m : line) m = kAllHints;
  return countFast(values, all);
}

FastCount countFast(const Grid& values, const HintMask (&allowed)[N][N]) {
  FastCount out;
  if (!obeysRules(values)) return out;
  State s;
  for (int c = 0; c < 81; ++c) {
    s.cand[c] = 0x3FE;
    s.value[c] = 0;
  }
  s.open = 81;
  for (int c = 0; c < 81; ++c) {
    const int v = values[c / N][c % N];
    if (v >= 1 && v <= 9 && !place(s, c, v)) return out;
  }
  // Applied after the givens are placed, so the masks never reject a given; an empty cell left
  // with no digit makes settle fail.
  for (int c = 0; c < 81; ++c)
    if (!s.value[c]) s.cand[c] &= allowed[c / N][c % N];
  search(s, out);
  return out;
}

}  // namespace core
