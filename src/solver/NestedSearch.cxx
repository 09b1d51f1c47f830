// The fast following of assumptions: sweeps over the sets of cells per digit for naked and
// hidden singles, and the nested tries when they stall.
#include "solver/NestedSearch.h"

namespace solver::detail {

Bits Bits::of(const Position& p) {
  Bits b;
  for (int c = 0; c < kCells; ++c) {
    if (p.value[c]) {
      b.on[p.value[c]].add(c);
      b.filled.add(c);
      for (int k = 0; k < 3; ++k) b.held[kTables.cellUnits[c][k]] |= static_cast<std::uint16_t>(1u << p.value[c]);
      continue;
    }
    for (int d = 1; d <= 9; ++d)
      if (p.cand[c] & (1u << d)) b.open[d].add(c);
  }
  b.touchAll();
  return b;
}

namespace {
// Exactly one cell in the set.
inline bool single(const CellSet& s) {
  return ((s.lo & (s.lo - 1)) | (s.hi & (s.hi - 1))) == 0 && ((s.lo == 0) != (s.hi == 0));
}
}  // namespace

bool followSingles(Bits& b) {
  while (true) {
    bool any = false;
    // Naked singles: cells with one candidate left; a cell with none is a contradiction.
    CellSet one, two;
    for (int d = 1; d <= 9; ++d) {
      two |= one & b.open[d];
      one |= b.open[d];
    }
    if (!kAllCells.minus(b.filled).minus(one).empty()) return false;
    const CellSet singles = one.minus(two);
    if (!singles.empty()) {
      any = true;
      for (int d = 1; d <= 9; ++d) {
        const CellSet these = singles & b.open[d];
        bool ok = true;
        these.forEach([&](int c) { ok = ok && b.place(c, d); });
        if (!ok) return false;
      }
    }
    // Hidden singles, in the units that changed: a digit with one place left in a unit that
    // lacks it; none is a contradiction.
    for (int d = 1; d <= 9; ++d) {
      const std::uint16_t bit = static_cast<std::uint16_t>(1u << d);
      while (b.dirty[d]) {
        const int u = __builtin_ctz(b.dirty[d]);
        b.dirty[d] &= b.dirty[d] - 1;
        if (b.held[u] & bit) continue;
        const CellSet places = b.open[d] & kTables.unitSet[u];
        if (places.empty()) return false;
        if (single(places)) {
          if (!b.place(places.first(), d)) return false;
          any = true;
        }
      }
    }
    if (!any) return true;
  }
}

void settleIfClosed(Bits& b) {
  Bits t = b;
  if (followSingles(t) && t.filled == b.filled)
    for (std::uint32_t& d : b.dirty) d = 0;
}

namespace {
bool stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }
}  // namespace

bool leadsToContradiction(Bits& b, int level, const std::atomic<bool>* stop, int* drops) {
  if (!followSingles(b)) return true;
  if (level == 0) return false;
  while (true) {
    // A candidate that came out placed in a try that found nothing cannot lead to a
    // contradiction from the same state (what follows from it is part of what followed
    // there): it is not tried again until the state changes.
    CellSet spared[10];
    bool changed = false;
    for (int d = 1; d <= 9; ++d) {
      for (int c = 0; c < kCells; ++c) {
        if (!b.open[d].has(c) || spared[d].has(c)) continue;
        if (stopped(stop)) return false;
        Bits t = b;
        t.place(c, d);
        if (!leadsToContradiction(t, level - 1, stop)) {
          for (int e = 1; e <= 9; ++e) spared[e] |= t.on[e] & b.open[e];
          continue;
        }
        b.drop(c, d);
        if (drops) ++*drops;
        changed = true;
        if (!followSingles(b)) return true;
        for (CellSet& s : spared) s = CellSet{};
      }
    }
    if (!changed) return false;
  }
}

}  // namespace solver::detail
