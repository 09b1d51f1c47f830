// Techniques that rest on the puzzle having exactly one solution: Unique Rectangles of types
// 1 to 4 and BUG+1. Each avoids a pattern that would let two digits swap places, which would
// give a second solution. The walk uses them only when the caller says the puzzle is unique.
#include "solver/SolverDetail.h"

namespace solver::detail {

namespace {

struct Rectangle {
  int cells[4];  // the floor (two bivalue cells on one line) first, then the roof
  unsigned pair;
  int floorCount;  // cells holding exactly the pair
};

// The rectangle's four cells, floor first, and its pair.
void rectanglePattern(const Survey& s, Step& out, const Rectangle& r) {
  for (int c : r.cells) {
    out.cells.push_back(u8(c));
    for (unsigned m = s.p.cand[c] & r.pair; m; m &= m - 1) out.pattern.push_back({u8(c), u8(lowestBit(m))});
  }
  out.digits = r.pair;
}

// Calls f(rectangle) for every rectangle of empty cells over two boxes whose four cells share
// two digits, once for each such pair; stops when f returns true.
template <class F>
bool forEachRectangle(const Survey& s, F&& f) {
  for (int r1 = 0; r1 < N; ++r1)
    for (int r2 = r1 + 1; r2 < N; ++r2)
      for (int c1 = 0; c1 < N; ++c1)
        for (int c2 = c1 + 1; c2 < N; ++c2) {
          if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;
          const int cells[4] = {cellOf(r1, c1), cellOf(r1, c2), cellOf(r2, c1), cellOf(r2, c2)};
          unsigned common = kAllHints;
          for (int c : cells) common &= s.p.value[c] ? 0u : s.p.cand[c];
          if (bitCount(common) < 2) continue;
          for (unsigned xs = common; xs; xs &= xs - 1)
            for (unsigned ys = xs & (xs - 1); ys; ys &= ys - 1) {
              Rectangle r;
              r.pair = (1u << lowestBit(xs)) | (1u << lowestBit(ys));
              r.floorCount = 0;
              for (int c : cells) r.floorCount += s.p.cand[c] == r.pair;
              if (r.floorCount == 3) {
                int floor = 0;
                for (int c : cells) (s.p.cand[c] == r.pair ? r.cells[floor++] : r.cells[3]) = c;
              } else if (r.floorCount == 2) {
                // The floor must be one side of the rectangle, not a diagonal.
                static constexpr int kSides[4][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {0, 2, 1, 3}, {1, 3, 0, 2}};
                bool side = false;
                for (const auto& sd : kSides)
                  if (s.p.cand[cells[sd[0]]] == r.pair && s.p.cand[cells[sd[1]]] == r.pair) {
                    for (int i = 0; i < 4; ++i) r.cells[i] = cells[sd[i]];
                    side = true;
                  }
                if (!side) continue;
              } else {
                continue;
              }
              if (f(r)) return true;
            }
        }
  return false;
}

// The units the two roof cells share.
int sharedUnits(int a, int b, int* units) {
  int n = 0;
  for (int k = 0; k < 3; ++k)
    if (kTables.cellUnits[a][k] == kTables.cellUnits[b][k]) units[n++] = kTables.cellUnits[a][k];
  return n;
}

}  // namespace

bool findUniqueRectangle1(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  return forEachRectangle(s, [&](const Rectangle& r) {
    if (r.floorCount != 3) return false;
    const int roof = r.cells[3];
    startStep(out, Technique::UniqueRectangle1);
    CellSet target;
    target.add(roof);
    if (!removeFrom(s, out, target, r.pair)) return false;
    rectanglePattern(s, out, r);
    return true;
  });
}

bool findUniqueRectangle2(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  return forEachRectangle(s, [&](const Rectangle& r) {
    if (r.floorCount != 2) return false;
    const int r1 = r.cells[2], r2 = r.cells[3];
    const unsigned extra = s.p.cand[r1] & ~r.pair;
    if (bitCount(extra) != 1 || (s.p.cand[r2] & ~r.pair) != extra) return false;
    const int z = lowestBit(extra);
    startStep(out, Technique::UniqueRectangle2);
    if (!removeFrom(s, out, s.digitCells[z] & kTables.peerSet[r1] & kTables.peerSet[r2], extra)) return false;
    rectanglePattern(s, out, r);
    out.pattern.push_back({u8(r1), u8(z), Role::On});
    out.pattern.push_back({u8(r2), u8(z), Role::On});
    out.x = z;
    return true;
  });
}

bool findUniqueRectangle3(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  return forEachRectangle(s, [&](const Rectangle& r) {
    if (r.floorCount != 2) return false;
    const int r1 = r.cells[2], r2 = r.cells[3];
    const unsigned extra = (s.p.cand[r1] | s.p.cand[r2]) & ~r.pair;
    if (bitCount(extra) < 2) return false;
    int units[3];
    const int nu = sharedUnits(r1, r2, units);
    for (int ui = 0; ui < nu; ++ui) {
      const int u = units[ui];
      // The roof acts as one cell holding `extra`: with m other cells of the unit it makes a
      // naked set of m + 1 digits.
      int others[N], n = 0;
      for (int c : kTables.unitCells[u])
        if (!s.p.value[c] && c != r1 && c != r2 && bitCount(s.p.cand[c]) <= 4) others[n++] = c;
      const bool found = forEachSubset(n, [&](unsigned choice) {
        const int m = bitCount(choice);
        if (m > 3) return false;
        unsigned digits = extra;
        CellSet set;
        for (int i = 0; i < n; ++i)
          if (choice & (1u << i)) {
            digits |= s.p.cand[others[i]];
            set.add(others[i]);
          }
        if (bitCount(digits) != m + 1) return false;
        startStep(out, Technique::UniqueRectangle3);
        out.score += m - 1;
        CellSet targets = (kTables.unitSet[u] & s.empty).minus(set);
        targets.remove(r1);
        targets.remove(r2);
        if (!removeFrom(s, out, targets, digits)) return false;
        rectanglePattern(s, out, r);
        addPattern(out, set, digits, s);
        out.units.push_back(u8(u));
        // The roof as one cell holding its extra digits, and the cells that lock them with it.
        out.groups = {{{u8(r1), u8(r2)}, extra, u}, {cellsOf(set), digits, u}};
        return true;
      });
      if (found) return true;
    }
    return false;
  });
}

bool findUniqueRectangle4(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  return forEachRectangle(s, [&](const Rectangle& r) {
    if (r.floorCount != 2) return false;
    const int r1 = r.cells[2], r2 = r.cells[3];
    int units[3];
    const int nu = sharedUnits(r1, r2, units);
    for (int ui = 0; ui < nu; ++ui)
      for (unsigned xs = r.pair; xs; xs &= xs - 1) {
        const int x = lowestBit(xs), y = lowestBit(r.pair & ~(1u << x));
        if (bitCount(s.unitPos[units[ui]][x]) != 2) continue;
        startStep(out, Technique::UniqueRectangle4);
        CellSet roof;
        roof.add(r1);
        roof.add(r2);
        if (!removeFrom(s, out, roof, 1u << y)) continue;
        rectanglePattern(s, out, r);
        out.units.push_back(u8(units[ui]));
        out.x = x;
        return true;
      }
    return false;
  });
}

bool findBugPlusOne(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  int tri = -1;
  bool bug = true;
  s.empty.forEach([&](int c) {
    const int n = bitCount(s.p.cand[c]);
    if (n == 2) return;
    if (n == 3 && tri < 0)
      tri = c;
    else
      bug = false;
  });
  if (!bug || tri < 0) return false;
  for (unsigned ds = s.p.cand[tri]; ds; ds &= ds - 1) {
    const int d = lowestBit(ds);
    // Without d in the odd cell, every digit would go in two places of every unit it lacks.
    bool pattern = true;
    for (int u = 0; u < kUnits && pattern; ++u)
      for (int e = 1; e <= 9 && pattern; ++e) {
        if (s.unitPlaced[u] & (1u << e)) continue;
        int count = bitCount(s.unitPos[u][e]);
        if (e == d && kTables.unitSet[u].has(tri)) --count;
        pattern = count == 2;
      }
    if (!pattern) continue;
    startStep(out, Technique::BugPlusOne);
    out.placed.push_back({u8(tri), u8(d)});
    out.pattern.push_back({u8(tri), u8(d), Role::On});
    out.cells.push_back(u8(tri));
    return true;
  }
  return false;
}

}  // namespace solver::detail
