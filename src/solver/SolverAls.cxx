// ALS-XZ: two almost locked sets (n cells of one unit holding n + 1 digits) that share a
// digit X which cannot be in both (every X of one sees every X of the other). One of them
// then locks its other digits, so a digit Z of both must be in one of them: Z leaves every
// cell that sees all the Zs of the two sets.
#include <algorithm>
#include <vector>

#include "solver/SolverDetail.h"

namespace solver::detail {

namespace {

struct Als {
  CellSet cells;
  unsigned digits;
  int unit;
  CellSet seesAll[10];  // cells that see every cell of the set holding digit d
};

std::vector<Als> almostLockedSets(const Survey& s) {
  std::vector<Als> sets;
  for (int u = 0; u < kUnits; ++u) {
    int cells[N], n = 0;
    for (int c : kTables.unitCells[u])
      if (!s.p.value[c]) cells[n++] = c;
    forEachSubset(n, [&](unsigned choice) {
      const int k = bitCount(choice);
      if (k >= n) return false;
      unsigned digits = 0;
      CellSet set;
      for (int i = 0; i < n; ++i)
        if (choice & (1u << i)) {
          digits |= s.p.cand[cells[i]];
          set.add(cells[i]);
        }
      if (bitCount(digits) != k + 1) return false;
      Als als{set, digits, u, {}};
      for (unsigned m = digits; m; m &= m - 1) {
        const int d = lowestBit(m);
        CellSet all = {~0ull, (1ull << 17) - 1};
        (set & s.digitCells[d]).forEach([&](int c) { all &= kTables.peerSet[c]; });
        als.seesAll[d] = all;
      }
      sets.push_back(als);
      return false;
    });
  }
  // A set inside a row and a box is found twice.
  std::sort(sets.begin(), sets.end(), [](const Als& a, const Als& b) {
    return a.cells.lo != b.cells.lo ? a.cells.lo < b.cells.lo : a.cells.hi < b.cells.hi;
  });
  sets.erase(std::unique(sets.begin(), sets.end(), [](const Als& a, const Als& b) { return a.cells == b.cells; }),
             sets.end());
  return sets;
}

}  // namespace

bool findAlsXz(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  const std::vector<Als> sets = almostLockedSets(s);
  for (std::size_t i = 0; i < sets.size(); ++i)
    for (std::size_t j = i + 1; j < sets.size(); ++j) {
      const Als& A = sets[i];
      const Als& B = sets[j];
      const unsigned common = A.digits & B.digits;
      if (bitCount(common) < 2 || !(A.cells & B.cells).empty()) continue;
      for (unsigned xs = common; xs; xs &= xs - 1) {
        const int x = lowestBit(xs);
        // Restricted: every X of B sees every X of A.
        const CellSet xb = B.cells & s.digitCells[x];
        if ((xb & A.seesAll[x]) != xb) continue;
        startStep(out, Technique::AlsXz);
        // Every other digit of both that some cell seeing all its places in both holds.
        unsigned zs = 0;
        for (unsigned m = common & ~(1u << x); m; m &= m - 1) {
          const int d = lowestBit(m);
          const CellSet targets = (s.digitCells[d] & A.seesAll[d] & B.seesAll[d]).minus(A.cells | B.cells);
          if (removeFrom(s, out, targets, 1u << d)) zs |= 1u << d;
        }
        if (!zs) continue;
        addPattern(out, A.cells, A.digits & ~(1u << x), s, Role::Pattern);
        addPattern(out, B.cells, B.digits & ~(1u << x), s, Role::Pattern);
        addPattern(out, A.cells | B.cells, 1u << x, s, Role::Off);
        out.cells = cellsOf(A.cells | B.cells);
        out.units = {u8(A.unit), u8(B.unit)};
        out.groups = {{cellsOf(A.cells), A.digits, A.unit}, {cellsOf(B.cells), B.digits, B.unit}};
        out.x = x;
        out.digits = zs;
        return true;
      }
    }
  return false;
}

}  // namespace solver::detail
