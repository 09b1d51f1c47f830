// Small patterns of bivalue cells, XY-Wing, XYZ-Wing and W-Wing, and Simple Colouring, which
// splits the conjugate pairs of one digit into two colours of which exactly one is true.
#include "solver/SolverDetail.h"

namespace solver::detail {

namespace {

}  // namespace

// Looks for a pivot and two bivalue peers of it, each sharing a different one of its digits and
// both holding a third digit z. Whichever digit the pivot takes, one pincer is left with z, so a
// cell that sees both pincers loses it. The callbacks cannot break out of forEach, so found turns
// the remaining visits into no-ops.
bool findXYWing(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  const CellSet& bivalue = s.bivalue;
  bool found = false;
  bivalue.forEach([&](int pivot) {
    if (found) return;
    const unsigned m = s.p.cand[pivot];
    (bivalue & kTables.peerSet[pivot]).forEach([&](int pa) {
      if (found) return;
      const unsigned ma = s.p.cand[pa];
      if (bitCount(ma & m) != 1) return;
      // With pivot {1,2} and pa {1,3}, z is {3} and the other pincer must hold exactly {2,3}.
      const unsigned z = ma & ~m, mb = (m & ~ma) | z;
      (bivalue & kTables.peerSet[pivot]).forEach([&](int pb) {
        if (found || s.p.cand[pb] != mb) return;
        const int d = lowestBit(z);
        startStep(out, Technique::XYWing);
        if (!removeFrom(s, out, s.digitCells[d] & kTables.peerSet[pa] & kTables.peerSet[pb], z)) return;
        const int x = lowestBit(m & ma), y = lowestBit(m & mb);
        out.cells = {u8(pivot), u8(pa), u8(pb)};
        out.digits = z;
        out.pattern = {{u8(pivot), u8(x)}, {u8(pivot), u8(y)}, {u8(pa), u8(x)}, {u8(pa), u8(d), Role::On},
                       {u8(pb), u8(y)}, {u8(pb), u8(d), Role::On}};
        // Not z in one pincer makes it x, the pivot y and the other pincer z.
        out.branches.push_back(chainOf(s.p, {Node{u8(pa), u8(d), false}, Node{u8(pa), u8(x), true},
                                        Node{u8(pivot), u8(x), false}, Node{u8(pivot), u8(y), true},
                                        Node{u8(pb), u8(y), false}, Node{u8(pb), u8(d), true}}));
        found = true;
      });
    });
  });
  return found;
}

// Here the pivot holds the shared digit too and may take it itself, so a target has to see all
// three cells, not just the pincers.
bool findXYZWing(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  const CellSet& bivalue = s.bivalue;
  bool found = false;
  s.empty.forEach([&](int pivot) {
    const unsigned m = s.p.cand[pivot];
    if (found || bitCount(m) != 3) return;
    (bivalue & kTables.peerSet[pivot]).forEach([&](int pa) {
      const unsigned ma = s.p.cand[pa];
      if (found || (ma & ~m)) return;
      (bivalue & kTables.peerSet[pivot]).forEach([&](int pb) {
        const unsigned mb = s.p.cand[pb];
        // With m {1,2,3}, ma {1,3} and mb {2,3}, the union covers m and the shared digit is 3:
        // pivot 1 makes pa 3, pivot 2 makes pb 3. Both pincers come from the same set, so pb <= pa
        // drops the mirrored pair.
        if (found || pb <= pa || (mb & ~m) || (ma | mb) != m || bitCount(ma & mb) != 1) return;
        const int d = lowestBit(ma & mb);
        startStep(out, Technique::XYZWing);
        const CellSet targets = s.digitCells[d] & kTables.peerSet[pivot] & kTables.peerSet[pa] & kTables.peerSet[pb];
        if (!removeFrom(s, out, targets, 1u << d)) return;
        CellSet cells;
        cells.add(pivot);
        cells.add(pa);
        cells.add(pb);
        addPattern(out, cells, m, s);
        out.cells = {u8(pivot), u8(pa), u8(pb)};
        out.digits = 1u << d;
        found = true;
      });
    });
  });
  return found;
}

// Takes two cells with the same pair {x,y} that do not see each other and joins them through a
// unit where x has just two places. Both cells cannot be x, since that would leave the unit
// without one, so at least one is y.
bool findWWing(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  const CellSet& bivalue = s.bivalue;
  bool found = false;
  bivalue.forEach([&](int c1) {
    bivalue.forEach([&](int c2) {
      const unsigned m = s.p.cand[c1];
      if (found || c2 <= c1 || s.p.cand[c2] != m || sees(c1, c2)) return;
      for (unsigned xs = m; xs && !found; xs &= xs - 1) {
        const int x = lowestBit(xs), y = lowestBit(m & ~(1u << x));
        const CellSet targets = s.digitCells[y] & kTables.peerSet[c1] & kTables.peerSet[c2];
        // The targets depend on y alone, so a digit that could remove nothing is dropped before
        // the units are scanned.
        if (targets.empty()) continue;
        for (int u = 0; u < kUnits && !found; ++u) {
          const unsigned pos = s.unitPos[u][x];
          if (bitCount(pos) != 2) continue;
          // Clearing the lowest bit leaves the second place: positions 2 and 5 give l1 from 2 and
          // l2 from 5.
          int l1 = kTables.unitCells[u][lowestBit(pos)], l2 = kTables.unitCells[u][lowestBit(pos & (pos - 1))];
          if (l1 == c1 || l1 == c2 || l2 == c1 || l2 == c2) continue;
          // The two places come in unit order, which need not match c1 and c2, so the opposite
          // pairing is tried before the unit is given up.
          if (!(sees(l1, c1) && sees(l2, c2))) std::swap(l1, l2);
          if (!(sees(l1, c1) && sees(l2, c2))) continue;
          startStep(out, Technique::WWing);
          if (!removeFrom(s, out, targets, 1u << y)) continue;
          out.cells = {u8(c1), u8(c2), u8(l1), u8(l2)};
          out.units = {u8(u)};
          out.digits = m;
          out.x = x;
          // The roles alternate along the path and are the reverse of the truths in the chain
          // recorded below, which starts from c1 not being y.
          out.pattern = {{u8(c1), u8(x), Role::Off}, {u8(c1), u8(y), Role::On},
                         {u8(l1), u8(x), Role::On},  {u8(l2), u8(x), Role::Off},
                         {u8(c2), u8(x), Role::On},  {u8(c2), u8(y), Role::Off}};
          // Not y in c1 makes it x, l1 not x, l2 x, c2 not x: c2 is y.
          out.branches.push_back(chainOf(s.p, {Node{u8(c1), u8(y), false}, Node{u8(c1), u8(x), true},
                                          Node{u8(l1), u8(x), false}, Node{u8(l2), u8(x), true},
                                          Node{u8(c2), u8(x), false}, Node{u8(c2), u8(y), true}}));
          found = true;
        }
      }
    });
  });
  return found;
}

// For each digit, walks every connected group of conjugate pairs and gives the two ends of a pair
// opposite colours. A colour that contradicts itself is removed first; otherwise cells outside the
// group that see both colours are tried.
bool findSimpleColouring(const FinderArgs& a, Step& out) {
  const Survey& s = a.s;
  for (int d = 1; d <= 9; ++d) {
    CellSet linked;  // cells of d in some conjugate pair
    for (int u = 0; u < kUnits; ++u)
      if (bitCount(s.unitPos[u][d]) == 2)
        for (unsigned m = s.unitPos[u][d]; m; m &= m - 1) linked.add(kTables.unitCells[u][lowestBit(m)]);
    CellSet seen;
    for (int start = linked.first(); start >= 0; start = linked.minus(seen).first()) {
      CellSet colour[2];
      // A cell is marked seen when it is pushed, so it enters the stack once and 81 entries are
      // enough.
      int stack[81], top = 0;
      stack[top++] = start;
      colour[0].add(start);
      seen.add(start);
      while (top) {
        const int c = stack[--top];
        const int side = colour[0].has(c) ? 0 : 1;
        for (int k = 0; k < 3; ++k) {
          const int u = kTables.cellUnits[c][k];
          if (bitCount(s.unitPos[u][d]) != 2) continue;
          const CellSet pair = s.digitCells[d] & kTables.unitSet[u];
          pair.forEach([&](int q) {
            // The pair contains c itself, already seen, so only its uncoloured partner goes on.
            if (seen.has(q)) return;
            seen.add(q);
            colour[1 - side].add(q);
            stack[top++] = q;
          });
        }
      }
      if (colour[0].count() + colour[1].count() < 4) continue;
      startStep(out, Technique::SimpleColouring);
      // A colour with two cells that see each other is false everywhere.
      for (int side = 0; side < 2; ++side) {
        int x = -1, y = -1;
        colour[side].forEach([&](int c) {
          if (x < 0 && !(kTables.peerSet[c] & colour[side]).empty()) {
            x = c;
            y = (kTables.peerSet[c] & colour[side]).first();
          }
        });
        if (x < 0) continue;
        // The result needs no check: x was found, so this colour has cells, and they all hold d.
        removeFrom(s, out, colour[side], 1u << d);
        addPattern(out, colour[side], 1u << d, s, Role::Off);
        addPattern(out, colour[1 - side], 1u << d, s, Role::On);
        // The false colour first, and the two of its cells that see each other.
        out.digits = 1u << d;
        // The -1 stands where a group confined to one unit carries its unit number; a colour can
        // spread over several.
        out.groups = {{cellsOf(colour[side]), 1u << d, -1}, {cellsOf(colour[1 - side]), 1u << d, -1}};
        out.cells = {u8(x), u8(y)};
        return true;
      }
      // A cell that sees both colours loses d.
      CellSet seesA, seesB;
      colour[0].forEach([&](int c) { seesA |= kTables.peerSet[c]; });
      colour[1].forEach([&](int c) { seesB |= kTables.peerSet[c]; });
      const CellSet targets = (s.digitCells[d] & seesA & seesB).minus(colour[0] | colour[1]);
      if (!removeFrom(s, out, targets, 1u << d)) continue;
      // Which colour is true is still unknown here; On and Off only tell the two apart.
      addPattern(out, colour[0], 1u << d, s, Role::On);
      addPattern(out, colour[1], 1u << d, s, Role::Off);
      // The two colours, and for the first cell that loses d a cell of each that it sees.
      const int t = targets.first();
      out.digits = 1u << d;
      out.groups = {{cellsOf(colour[0]), 1u << d, -1}, {cellsOf(colour[1]), 1u << d, -1}};
      // Neither intersection is empty, because t was reached through the peers of both colours.
      out.cells = {u8((kTables.peerSet[t] & colour[0]).first()), u8((kTables.peerSet[t] & colour[1]).first())};
      return true;
    }
  }
  return false;
}

}  // namespace solver::detail
