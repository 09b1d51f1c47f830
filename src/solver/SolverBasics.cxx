// The techniques of a unit alone: Full House, the singles, Locked Candidates, and the naked
// and hidden subsets (pairs, triples, quads). Boxes are searched before rows and columns
// because a Hidden Single in a box is the easier one to see.
#include "solver/SolverDetail.h"

namespace solver::detail {

namespace {

// Rows are units 0 to 8, columns 9 to 17 and boxes 18 to 26. Finders return their first hit, so
// this order decides which step is reported when several exist.
constexpr int kBoxUnitsFirst[kUnits] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 1, 2, 3, 4,
                                        5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17};

// Appends to the step's lists, so it comes after startStep.
void placeStep(Step& out, int cell, int digit) {
  out.placed.push_back({u8(cell), u8(digit)});
  out.pattern.push_back({u8(cell), u8(digit)});
  out.cells.push_back(u8(cell));
}

// Bit i of `positions` stands for the unit's i-th cell: mask 0b101 gives unitCells[unit][0] and
// unitCells[unit][2].
CellSet cellsAt(int unit, unsigned positions) {
  CellSet set;
  for (unsigned m = positions; m; m &= m - 1) set.add(kTables.unitCells[unit][lowestBit(m)]);
  return set;
}

// The step of a subset: `set`, in unit `u`, holds `digits` among its cells, which removes the
// candidates `gone` from the cells `from`; false when there is nothing to remove.
bool subsetStep(const Survey& s, Step& out, Technique t, int u, const CellSet& set, unsigned digits,
                const CellSet& from, unsigned gone) {
  // removeFrom writes into `out`, so the step must be started first. After a false return `out` is
  // already touched and means nothing until a later choice succeeds.
  startStep(out, t);
  if (!removeFrom(s, out, from, gone)) return false;
  addPattern(out, set, digits, s);
  out.cells = cellsOf(set);
  out.units.push_back(u8(u));
  out.digits = digits;
  return true;
}

// Looks for k cells of a unit whose candidates together are exactly k digits; those cells use the
// digits up, so the rest of the unit loses them.
bool nakedSubset(const FinderArgs& a, Step& out, int k, Technique t) {
  const Survey& s = a.s;
  for (int u : kBoxUnitsFirst) {
    int items[N], n = 0;
    for (int c : kTables.unitCells[u]) {
      const int count = bitCount(s.p.cand[c]);
      // A cell with more than k candidates cannot fit in a union of k digits, and one with a
      // single candidate is a Naked Single.
      if (!s.p.value[c] && count >= 2 && count <= k) items[n++] = c;
    }
    const bool found = forEachChoice(n, k, [&](const int* chosen) {
      unsigned digits = 0;
      CellSet set;
      for (int i = 0; i < k; ++i) {
        digits |= s.p.cand[items[chosen[i]]];
        set.add(items[chosen[i]]);
      }
      // For k = 3, cells with {1,2}, {2,3} and {1,3} unite to three digits and pass, though none
      // holds all three.
      if (bitCount(digits) != k) return false;
      // False here, when nothing can be removed, lets forEachChoice go on to the next choice.
      return subsetStep(s, out, t, u, set, digits, (kTables.unitSet[u] & s.empty).minus(set), digits);
    });
    if (found) return true;
  }
  return false;
}

// The mirror of nakedSubset: it chooses k digits and unites their positions. When these are
// exactly k cells, the digits fill them and every other candidate leaves those cells.
bool hiddenSubset(const FinderArgs& a, Step& out, int k, Technique t) {
  const Survey& s = a.s;
  for (int u : kBoxUnitsFirst) {
    int items[N], n = 0;
    for (int d = 1; d <= 9; ++d) {
      const int count = bitCount(s.unitPos[u][d]);
      // A digit with more than k places cannot fit in k cells, and one with a single place is a
      // Hidden Single.
      if (!(s.unitPlaced[u] & (1u << d)) && count >= 2 && count <= k) items[n++] = d;
    }
    const bool found = forEachChoice(n, k, [&](const int* chosen) {
      unsigned positions = 0, digits = 0;
      for (int i = 0; i < k; ++i) {
        positions |= s.unitPos[u][items[chosen[i]]];
        digits |= 1u << items[chosen[i]];
      }
      if (bitCount(positions) != k) return false;
      const CellSet set = cellsAt(u, positions);
      // Here the set itself is cleared: for digits 2 and 5, its cells lose everything but 2 and 5.
      return subsetStep(s, out, t, u, set, digits, set, kAllHints & ~digits);
    });
    if (found) return true;
  }
  return false;
}

}  // namespace

bool findFullHouse(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  for (int u = 0; u < kUnits; ++u) {
    const CellSet open = kTables.unitSet[u] & s.empty;
    if (open.count() != 1) continue;
    const int c = open.first();
    const unsigned missing = kAllHints & ~s.unitPlaced[u];
    // A unit with a repeated value can have one open cell yet two missing digits; such a unit is
    // skipped, as is a cell that no longer has the digit as a candidate.
    if (bitCount(missing) != 1 || !(s.p.cand[c] & missing)) continue;
    const int d = lowestBit(missing);
    startStep(out, Technique::FullHouse);
    placeStep(out, c, d);
    out.units.push_back(u8(u));
    return true;
  }
  return false;
}

bool findHiddenSingle(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  for (int u : kBoxUnitsFirst) {
    for (int d = 1; d <= 9; ++d) {
      if (bitCount(s.unitPos[u][d]) != 1 || (s.unitPlaced[u] & (1u << d))) continue;
      const int c = kTables.unitCells[u][lowestBit(s.unitPos[u][d])];
      startStep(out, Technique::HiddenSingle);
      // Rows and columns replace the table score set by startStep, so this must follow it; boxes
      // keep the table score.
      if (u < 18) out.score = 15;
      placeStep(out, c, d);
      out.units.push_back(u8(u));
      return true;
    }
  }
  return false;
}

bool findNakedSingle(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  int found = -1;
  // The walk has no early exit, so the test on `found` keeps the first match.
  s.empty.forEach([&](int c) {
    if (found < 0 && bitCount(s.p.cand[c]) == 1) found = c;
  });
  if (found < 0) return false;
  const int d = lowestBit(s.p.cand[found]);
  startStep(out, Technique::NakedSingle);
  placeStep(out, found, d);
  return true;
}

// Digit d's places in unit `from` all lie in unit `clears` too, so d leaves the rest of
// `clears`: the step of either kind of locked candidates, when it removes anything.
bool lockedStep(const Survey& s, Step& out, Technique t, const CellSet& places, int d, int from, int clears) {
  startStep(out, t);
  // Only cells of `clears` outside `from` lose d; the shared cells are where d must go.
  if (!removeFrom(s, out, kTables.unitSet[clears].minus(kTables.unitSet[from]), 1u << d)) return false;
  addPattern(out, places, 1u << d, s);
  out.units = {u8(from)};
  out.targets = {u8(clears)};
  out.digits = 1u << d;
  return true;
}

bool findLockedPointing(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  for (int b = 18; b < kUnits; ++b)
    for (int d = 1; d <= 9; ++d) {
      const CellSet inBox = s.digitCells[d] & kTables.unitSet[b];
      // With one place left the digit is a Hidden Single, and with none there is nothing to lock.
      if (inBox.count() < 2) continue;
      const int first = inBox.first();
      for (int kind = 0; kind < 2; ++kind) {
        // A line holding all the places must hold the first one, so only that cell's two lines
        // need testing.
        const int line = kTables.cellUnits[first][kind];
        if ((inBox & kTables.unitSet[line]) == inBox &&
            lockedStep(s, out, Technique::LockedPointing, inBox, d, b, line))
          return true;
      }
    }
  return false;
}

bool findLockedClaiming(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  for (int line = 0; line < 18; ++line)
    for (int d = 1; d <= 9; ++d) {
      const CellSet inLine = s.digitCells[d] & kTables.unitSet[line];
      if (inLine.count() < 2) continue;
      // Likewise, only the first cell's box can contain all the places.
      const int b = kTables.cellUnits[inLine.first()][2];
      if ((inLine & kTables.unitSet[b]) == inLine && lockedStep(s, out, Technique::LockedClaiming, inLine, d, line, b))
        return true;
    }
  return false;
}

// The sizes stop at 4 because forEachChoice returns false for any k above kMaxChoice.
bool findNakedPair(const FinderArgs& a, Step& out) { return nakedSubset(a, out, 2, Technique::NakedPair); }
bool findNakedTriple(const FinderArgs& a, Step& out) { return nakedSubset(a, out, 3, Technique::NakedTriple); }
bool findNakedQuad(const FinderArgs& a, Step& out) { return nakedSubset(a, out, 4, Technique::NakedQuad); }
bool findHiddenPair(const FinderArgs& a, Step& out) { return hiddenSubset(a, out, 2, Technique::HiddenPair); }
bool findHiddenTriple(const FinderArgs& a, Step& out) { return hiddenSubset(a, out, 3, Technique::HiddenTriple); }
bool findHiddenQuad(const FinderArgs& a, Step& out) { return hiddenSubset(a, out, 4, Technique::HiddenQuad); }

}  // namespace solver::detail
