// The one-digit patterns of lines: X-Wing, Swordfish and Jellyfish (basic fish of two to four
// lines), and the two short chains of conjugate pairs, Skyscraper and Two-String Kite.
#include "solver/SolverDetail.h"

namespace solver::detail {

namespace {

bool fish(const FinderArgs& a, Step& out, int k, Technique t) {
  const Survey& s = a.s;
  for (int d = 1; d <= 9; ++d)
    for (int base = 0; base <= 9; base += 9) {
      const int cover = 9 - base;
      int lines[N], n = 0;
      for (int i = 0; i < N; ++i) {
        const int count = bitCount(s.unitPos[base + i][d]);
        if (count >= 2 && count <= k) lines[n++] = i;
      }
      const bool found = forEachChoice(n, k, [&](const int* chosen) {
        unsigned positions = 0, baseSet = 0;
        for (int i = 0; i < k; ++i) {
          positions |= s.unitPos[base + lines[chosen[i]]][d];
          baseSet |= 1u << lines[chosen[i]];
        }
        if (bitCount(positions) != k) return false;
        CellSet baseCells, coverCells;
        for (unsigned m = baseSet; m; m &= m - 1) baseCells |= kTables.unitSet[base + lowestBit(m)];
        for (unsigned m = positions; m; m &= m - 1) coverCells |= kTables.unitSet[cover + lowestBit(m)];
        startStep(out, t);
        if (!removeFrom(s, out, coverCells.minus(baseCells), 1u << d)) return false;
        addPattern(out, baseCells & coverCells, 1u << d, s);
        for (unsigned m = baseSet; m; m &= m - 1) out.units.push_back(u8(base + lowestBit(m)));
        for (unsigned m = positions; m; m &= m - 1) out.targets.push_back(u8(cover + lowestBit(m)));
        out.digits = 1u << d;
        return true;
      });
      if (found) return true;
    }
  return false;
}

// The two cells of unit u that hold candidate d, when there are exactly two.
bool pairIn(const Survey& s, int u, int d, int& first, int& second) {
  const unsigned m = s.unitPos[u][d];
  if (bitCount(m) != 2) return false;
  first = kTables.unitCells[u][lowestBit(m)];
  second = kTables.unitCells[u][lowestBit(m & (m - 1))];
  return true;
}

// Ends e1 and e2, one of which holds d: d leaves every cell that sees both.
bool eitherEnd(const Survey& s, Step& out, int d, int e1, int e2) {
  const CellSet targets = (s.digitCells[d] & kTables.peerSet[e1] & kTables.peerSet[e2]);
  CellSet ends;
  ends.add(e1);
  ends.add(e2);
  return removeFrom(s, out, targets.minus(ends), 1u << d);
}

// The two pairs as one chain: a2 false makes a1 true, which makes b1 false and b2 true; so
// a2 or b2 holds d. The ends are drawn as the true side.
void chainPattern(const Survey& s, Step& out, int d, int a1, int a2, int b1, int b2) {
  out.pattern = {{u8(a2), u8(d), Role::On}, {u8(a1), u8(d), Role::Off},
                 {u8(b1), u8(d), Role::Off}, {u8(b2), u8(d), Role::On}};
  out.cells = {u8(a2), u8(a1), u8(b1), u8(b2)};
  out.digits = 1u << d;
  out.branches.push_back(chainOf(s.p, {Node{u8(a2), u8(d), false}, Node{u8(a1), u8(d), true},
                                  Node{u8(b1), u8(d), false}, Node{u8(b2), u8(d), true}}));
}

}  // namespace

bool findXWing(const FinderArgs& a, Step& out) { return fish(a, out, 2, Technique::XWing); }
bool findSwordfish(const FinderArgs& a, Step& out) { return fish(a, out, 3, Technique::Swordfish); }
bool findJellyfish(const FinderArgs& a, Step& out) { return fish(a, out, 4, Technique::Jellyfish); }

bool findSkyscraper(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  for (int d = 1; d <= 9; ++d)
    for (int base = 0; base <= 9; base += 9)
      for (int i = 0; i < N; ++i) {
        int a1, a2;
        if (!pairIn(s, base + i, d, a1, a2)) continue;
        for (int j = i + 1; j < N; ++j) {
          int b1, b2;
          if (!pairIn(s, base + j, d, b1, b2)) continue;
          const unsigned mi = s.unitPos[base + i][d], mj = s.unitPos[base + j][d];
          if (bitCount(mi & mj) != 1) continue;
          // a1, b1 are the cells on the shared line; a2, b2 the ends.
          const int sharedLine = 9 - base + lowestBit(mi & mj);
          if (!kTables.unitSet[sharedLine].has(a1)) std::swap(a1, a2);
          if (!kTables.unitSet[sharedLine].has(b1)) std::swap(b1, b2);
          startStep(out, Technique::Skyscraper);
          if (!eitherEnd(s, out, d, a2, b2)) continue;
          chainPattern(s, out, d, a1, a2, b1, b2);
          out.units = {u8(base + i), u8(base + j), u8(sharedLine)};
          return true;
        }
      }
  return false;
}

bool findTwoStringKite(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  for (int d = 1; d <= 9; ++d)
    for (int row = 0; row < N; ++row) {
      int r[2];
      if (!pairIn(s, row, d, r[0], r[1])) continue;
      for (int col = 9; col < 18; ++col) {
        int c[2];
        if (!pairIn(s, col, d, c[0], c[1])) continue;
        for (int x = 0; x < 2; ++x)
          for (int y = 0; y < 2; ++y) {
            const int a1 = r[x], a2 = r[1 - x], b1 = c[y], b2 = c[1 - y];
            // Four different cells, linked through the box of a1 and b1.
            if (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2) continue;
            const int box = kTables.cellUnits[a1][2];
            if (kTables.cellUnits[b1][2] != box) continue;
            startStep(out, Technique::TwoStringKite);
            if (!eitherEnd(s, out, d, a2, b2)) continue;
            chainPattern(s, out, d, a1, a2, b1, b2);
            out.units = {u8(row), u8(col), u8(box)};
            return true;
          }
      }
    }
  return false;
}

}  // namespace solver::detail
