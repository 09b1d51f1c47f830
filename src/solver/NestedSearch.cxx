// The fast following of assumptions: sweeps over the sets of cells per digit for naked and
// hidden singles, and the nested tries when they stall.
#include "solver/NestedSearch.h"

#include <queue>

namespace solver::detail {

Bits Bits::of(const Position& p) {
  Bits b;
  for (int c = 0; c < kCells; ++c) {
    if (p.value[c]) {
      b.fill(c, p.value[c]);
      continue;
    }
    for (int d = 1; d <= 9; ++d)
      if (p.cand[c] & (1u << d)) b.open[d].add(c);
  }
  b.touchAll();
  return b;
}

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
      while (std::uint32_t pending = b.dirty[d] & ~b.held[d]) {
        const int u = __builtin_ctz(pending);
        b.dirty[d] = pending & (pending - 1);
        const CellSet places = b.open[d] & kTables.unitSet[u];
        // No unit holds two cells 64 apart, so the two words merged keep one bit a cell.
        const std::uint64_t merged = places.lo | places.hi;
        if (!merged) return false;
        if (!(merged & (merged - 1))) {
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

bool leadsToContradiction(Bits& b, int level, const std::atomic<bool>* stop, int* drops, int limit) {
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
        if (drops && *drops >= limit) return false;
        for (CellSet& s : spared) s = CellSet{};
      }
    }
    if (!changed) return false;
  }
}

std::vector<NestedHit> nestedContradictions(const Position& p, int level, const std::atomic<bool>* stop,
                                            std::size_t fewest) {
  Bits root = Bits::of(p);
  settleIfClosed(root);
  // What came out of an assumption that led nowhere cannot lead anywhere either: the whole of
  // what follows from it is part of what followed there.
  CellSet sparedOn[10], sparedOff[10];
  std::vector<NestedHit> hits;
  // The drops of the `fewest` hits with the fewest so far, the most first: a search that
  // passes the most of them cannot be one of those.
  std::priority_queue<int> kept;
  for (int on = 1; on >= 0; --on)
    for (int d = 1; d <= 9; ++d)
      for (int c = 0; c < kCells; ++c) {
        if (!root.open[d].has(c) || (on ? sparedOn : sparedOff)[d].has(c)) continue;
        if (stopped(stop)) return hits;
        Bits t = root;
        if (on)
          t.place(c, d);
        else
          t.drop(c, d);
        NestedHit hit;
        hit.assumption = Node{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d), on == 1};
        const int limit = fewest && kept.size() == fewest ? kept.top() : 1 << 30;
        if (leadsToContradiction(t, level, stop, &hit.drops, limit)) {
          hits.push_back(hit);
          if (fewest && hit.drops < limit) {
            kept.push(hit.drops);
            if (kept.size() > fewest) kept.pop();
          }
          continue;
        }
        // Given up: what it reached is not all that follows, and spares nothing.
        if (hit.drops >= limit) continue;
        for (int e = 1; e <= 9; ++e) {
          sparedOn[e] |= t.on[e] & root.open[e];
          sparedOff[e] |= root.open[e].minus(t.open[e]).minus(t.on[e]);
        }
      }
  return hits;
}

}  // namespace solver::detail
